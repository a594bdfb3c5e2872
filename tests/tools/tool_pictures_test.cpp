// The tools show the unit's drawing in their product-picture places, as the wizard does.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

// The unit's drawing as drawn into a picture of `size` pixels.
QImage unitDrawing(QSize size) {
    // Drawn premultiplied on a transparent fill, so it matches the label's pixmap after that is
    // converted to the same format.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/unit.svg"));
    // The drawing keeps its proportions inside size, and any area outside it stays transparent.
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
        // The reference is rendered at the shown pixmap's own size, so the check holds whatever
        // size the label's picture has.
        EXPECT_EQ(shown, unitDrawing(shown.size())) << name;
        QImage blank(shown.size(), shown.format());
        blank.fill(Qt::transparent);
        // Two blank pictures would pass the equality above, so an all-transparent picture is
        // rejected separately.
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
