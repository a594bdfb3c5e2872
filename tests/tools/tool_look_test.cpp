// How the tools look: the unit's drawing in their product-picture places, as the wizard shows
// it, and controls that stay together when a window is enlarged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "app/hands.h"
#include "link/commands.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

// The unit's drawing as drawn into a picture of `size` pixels.
QImage unitDrawing(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/unit.svg"));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

void expectUnitDrawings(QWidget& window) {
    for (const char* name : {"Image1", "Image2"}) {
        auto* image = control<QLabel>(window, name);
        ASSERT_NE(image, nullptr);
        const QPixmap pixmap = image->pixmap();
        ASSERT_FALSE(pixmap.isNull()) << name;
        EXPECT_TRUE(image->text().isEmpty()) << name << " still shows words";
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, unitDrawing(shown.size())) << name;
        QImage blank(shown.size(), shown.format());
        blank.fill(Qt::transparent);
        EXPECT_NE(shown, blank) << name;
    }
}

}  // namespace

template <typename Window>
void expectToolShowsTheUnit() {
    ToolRig t;
    t.unitStarts(0, {200, 0, 0, 0}, 100);
    expectUnitDrawings(*t.start<Window>());
}

TEST(ToolPictures, BothToolsShowTheUnitsDrawing) {
    expectToolShowsTheUnit<ChannelWindow>();
    expectToolShowsTheUnit<GainWindow>();
}

// Enlarged, ktchannel keeps each channel's option, frequency and kHz side by side.
TEST(ToolLook, AnEnlargedWindowKeepsItsControlsTogether) {
    ToolRig t;
    t.unitStarts(0, {200, 0, 0, 50});
    auto window = t.start<ChannelWindow>();
    const auto offset = [&](const char* from, const char* to) {
        QApplication::processEvents();
        return control<QWidget>(*window, to)->mapTo(window.get(), QPoint(0, 0)) -
               control<QWidget>(*window, from)->mapTo(window.get(), QPoint(0, 0));
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"Option1", "Text1"}, {"Text1", "Label2"}, {"Option1", "Option4"}, {"Image1", "Option1"}};
    std::vector<QPoint> before;
    for (const auto& [from, to] : pairs) before.push_back(offset(from, to));
    window->resize(window->size() * 2);
    for (std::size_t k = 0; k < std::size(pairs); ++k) {
        EXPECT_LE((offset(pairs[k].first, pairs[k].second) - before[k]).manhattanLength(), 3)
            << pairs[k].first << " to " << pairs[k].second;
    }
}

// Each tool's "Save support file..." hands its window to the program's saver and sends
// nothing to the unit.
template <typename Window>
void expectSupportFileButton() {
    ToolRig t;
    t.unitStarts(0, {200, 0, 0, 0}, 100);
    std::vector<QWidget*> asked;
    t.env.saveSupportFile = [&](QWidget* parent) { asked.push_back(parent); };
    auto window = t.start<Window>();
    auto* button = control<QAbstractButton>(*window, "SaveSupportFile");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Save support file...");
    hands::click(button);
    EXPECT_EQ(asked, std::vector<QWidget*>{window.get()});
    EXPECT_EQ(t.sinceLoad(), "");
}

TEST(ToolSupportFile, BothToolsHaveTheButton) {
    expectSupportFileButton<ChannelWindow>();
    expectSupportFileButton<GainWindow>();
}

// The button is the only control enabled while the unit is read or written; once the work is
// done, Space and Enter go back to the tool's own work and never open a save dialog.
template <typename Window>
std::unique_ptr<Window> startWithKeys(ToolRig& t, int& saves) {
    t.unitStarts(0, {200, 0, 0, 0}, 100);
    t.env.saveSupportFile = [&saves](QWidget*) { ++saves; };
    auto window = t.start<Window>();
    QWidget* focus = window->focusWidget();  // where the keys go when the window comes up
    EXPECT_NE(focus, nullptr);
    EXPECT_NE(control<QWidget>(*window, "SaveSupportFile"), focus);
    QApplication::setActiveWindow(window.get());
    return window;
}

TEST(ToolSupportFile, TheKeysGoToTheToolsWorkNotToTheSupportFile) {
    {
        ToolRig t;
        int saves = 0;
        auto window = startWithKeys<ChannelWindow>(t, saves);
        hands::press(Qt::Key_Space);  // OK: the channel stays and the tool ends
        EXPECT_EQ(saves, 0);
        EXPECT_TRUE(window->completed());
    }
    ToolRig t;
    int saves = 0;
    auto window = startWithKeys<GainWindow>(t, saves);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), "Command1");  // "+"
    hands::press(Qt::Key_Space);  // a gain step is written, with the buttons disabled meanwhile
    const int raisedOnce = t.unit.loaded(cmd::SET_GIMBAL_GAIN);
    EXPECT_GT(raisedOnce, 100);
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the keys stayed with the support button";
    hands::press(Qt::Key_Space);
    EXPECT_GT(t.unit.loaded(cmd::SET_GIMBAL_GAIN), raisedOnce);
    EXPECT_EQ(saves, 0);
}
