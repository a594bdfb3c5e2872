// How the tools look: the unit's drawing in their product-picture places, as the wizard shows
// it, and controls that stay together when a window is enlarged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <functional>
#include <string_view>

#include "frame/hands.h"
#include "frame/help_window.h"
#include "frame/languages.h"
#include "link/commands.h"
#include "tests/support/text_fit.h"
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

// The keys of a tool: it opens with them on no control that changes the unit (ktchannel on its
// channel choice, ktgain on none), so a stray key acts on nothing; Space or Enter presses the
// button the technician went to, never the support file by surprise.
template <typename Window>
std::unique_ptr<Window> startWithKeys(ToolRig& t, int& saves, int activeChannel = 0) {
    t.unitStarts(activeChannel, {200, 0, 0, 0}, 100);
    t.env.saveSupportFile = [&saves](QWidget*) { ++saves; };
    // Active before the unit has been read, as a window manager makes it.
    auto window = std::make_unique<Window>(t.env);
    window->showCentred();
    QApplication::setActiveWindow(window.get());
    window->load();
    t.loadEnd = t.link.trace().size();
    return window;
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Tab until the named control has the keys (at most once round the window).
void tabTo(const char* name) {
    for (int i = 0; i < 12 && focusName() != name; ++i) hands::press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), name);
}

TEST(ToolKeys, KtchannelOpensOnTheChannelChoiceAndEnterPressesAFocusedFinish) {
    ToolRig t;
    int saves = 0;
    auto window = startWithKeys<ChannelWindow>(t, saves, 1);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(*window, "Option2"));
    for (Qt::Key stray : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) hands::press(stray);
    EXPECT_EQ(t.sinceLoad(), "") << "a stray key changed the unit";
    EXPECT_FALSE(window->completed());

    hands::press(Qt::Key_Down);  // the arrows choose the channel
    EXPECT_TRUE(control<QRadioButton>(*window, "Option3")->isChecked());
    tabTo("Command1");
    hands::press(Qt::Key_Return);  // FINISH
    EXPECT_TRUE(window->completed());
    EXPECT_EQ(t.unit.working().activeChannel, 2);
    EXPECT_EQ(saves, 0);
}

// A unit whose starting channel cannot be chosen (one channel, channel 3 active): the keys go
// to the first channel that can.
TEST(ToolKeys, KtchannelStartsOnAChoosableChannel) {
    ToolRig t;
    t.writeFile("banks.ini", QByteArray("1\r\n"));
    int saves = 0;
    auto window = startWithKeys<ChannelWindow>(t, saves, 2);
    ASSERT_TRUE(control<QRadioButton>(*window, "Option3")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(*window, "Option1"));
}

TEST(ToolKeys, KtgainOpensWithTheKeysOnNoControlAndEnterPressesAFocusedAccept) {
    ToolRig t;
    int saves = 0;
    auto window = startWithKeys<GainWindow>(t, saves);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == window.get() || !focus) << focusName().toStdString();
    for (Qt::Key stray : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Plus, Qt::Key_Minus})
        hands::press(stray);
    EXPECT_EQ(t.sinceLoad(), "") << "a stray key changed the unit";

    tabTo("Command1");            // "+"
    hands::press(Qt::Key_Space);  // a gain step is written, with the buttons disabled meanwhile
    const int raisedOnce = t.unit.loaded(cmd::SET_GIMBAL_GAIN);
    EXPECT_EQ(raisedOnce, 110);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1") << "the keys stay on +";
    hands::press(Qt::Key_Return);
    EXPECT_EQ(t.unit.loaded(cmd::SET_GIMBAL_GAIN), 121);
    tabTo("Command3");  // Accept
    hands::press(Qt::Key_Enter);
    EXPECT_TRUE(window->completed());
    EXPECT_EQ(t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 121);
    EXPECT_EQ(saves, 0);
}

// F1 opens the help at the tool's own section, also while the unit is being read.
TEST(ToolKeys, F1OpensTheHelpAtTheToolsSection) {
    for (const char* section : {"ktchannel", "ktgain"}) {
        ToolRig t;
        t.env.programFolder = t.base.folder();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), t.base.folder() + "/kthelp.html"));
        int saves = 0;
        std::unique_ptr<ToolWindow> window;
        if (std::string_view(section) == "ktchannel") {
            window = startWithKeys<ChannelWindow>(t, saves);
        } else {
            window = startWithKeys<GainWindow>(t, saves);
        }
        hands::press(Qt::Key_F1);
        EXPECT_EQ(openHelpSection(), section);
        EXPECT_EQ(t.sinceLoad(), "");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "HelpWindow") w->close();
    }
}

// Both tools in every language shipped: no text cut, no window larger than a small boat
// laptop's 1024 x 600 screen.
template <typename Window>
void expectToolFits(const std::function<void(QWidget&)>& use = {}) {
    ToolRig t;
    t.unitStarts(0, {200, 38, 0, 0}, 55);
    auto window = t.start<Window>();
    if (use) use(*window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(cutTexts(*window), QStringList()) << window->metaObject()->className();
    EXPECT_LE(window->frameGeometry().width(), 1024);
    EXPECT_LE(window->frameGeometry().height(), 600);
}

TEST(ToolLook, BothToolsFitInEveryLanguage) {
    for (const Language& language : shippedLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        speak(language.code);
        expectToolFits<ChannelWindow>();
        expectToolFits<GainWindow>([](QWidget& gain) { click(gain, QStringLiteral("Command1")); });
    }
    speak(QStringLiteral("en"));
}
