// The pages' drawings: compiled in, valid, drawn into their places, and free of glyphs that
// need a particular font.

#include "frame/pictures/pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

// Lists every entry of the compiled-in ":/pictures" resource folder by base name, so
// "connection.svg" comes back as "connection". An empty list means no drawings were compiled in.
QStringList pictureNames() {
    QStringList names;
    for (QDirIterator it(":/pictures"); it.hasNext();) names << QFileInfo(it.next()).baseName();
    return names;
}

// Reads a drawing's SVG source from the resources. An unknown name or a file that fails to open
// gives an empty string, which the character loop then passes as having nothing to check.
QString source(const QString& name) {
    QFile file(":/pictures/" + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The words written in a drawing.
QStringList textsOf(const QString& svg) {
    QStringList texts;
    // Captures only text that sits directly between a text element's tags. A text element holding
    // a child element is not matched. Static, so the pattern is compiled once for all calls.
    static const QRegularExpression text("<text[^>]*>([^<]*)</text>");
    for (auto it = text.globalMatch(svg); it.hasNext();) texts << it.next().captured(1);
    return texts;
}

}  // namespace

TEST(Pictures, EveryDrawingIsValidAndWritesOnlyPlainLetters) {
    const QStringList names = pictureNames();
    // A lower bound on the count keeps the loop from passing vacuously when the resource folder is
    // missing or nearly empty.
    ASSERT_GE(names.size(), 18);
    for (const QString& name : names) {
        EXPECT_TRUE(pictureIsValid(name)) << name.toStdString();
        const QString svg = source(name);
        // Symbols are drawn as lines; words use plain ASCII letters in the default sans font.
        for (QChar c : svg) EXPECT_LT(c.unicode(), 128) << name.toStdString();
        // Only checks that "sans-serif" appears somewhere in the source, not that each text
        // element names it.
        if (svg.contains("<text")) {
            EXPECT_TRUE(svg.contains("sans-serif")) << name.toStdString();
        }
    }
    EXPECT_FALSE(pictureIsValid("no-such-picture"));
}

TEST(Pictures, TheConnectionDrawingCarriesTheLegendsLetters) {
    WizardRig rig;
    rig.show(PageId::Form2);
    // Each letter shown by Form2's legend labels must appear word for word among the connection
    // drawing's texts, so the legend and the picture agree.
    const QStringList texts = textsOf(source("connection"));
    for (const char* letter : {"Label10", "Label12", "Label14", "Label16", "Label18", "Label20"}) {
        const QString shown = rig.control<QLabel>(letter)->text();
        EXPECT_TRUE(texts.contains(shown)) << letter << " " << shown.toStdString();
    }
    for (const char* part : {"PC", "GPS", "Echosounder", "Tavrin KT"})
        EXPECT_TRUE(texts.contains(part)) << part;
}

TEST(Pictures, EachPagesPicturesAreDrawn) {
    const std::pair<PageId, std::vector<const char*>> pages[] = {
        {PageId::Form1,
         {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image10",
          "Image11", "Image12", "Image13", "Image14"}},
        {PageId::Form2, {"Image1"}},
        {PageId::Form7, {"Image1"}},
        {PageId::Form8, {"Picture3", "Image16", "Image17"}}};
    for (const auto& [page, images] : pages) {
        // A fresh rig for each page, so nothing set while one page was shown carries over to the
        // next.
        WizardRig rig;
        // The unit is attached at the device port and the frequency set to 200 before the page is
        // shown, so each page opens with a device and a frequency in place.
        rig.ports.attach(rig.wizard->state().DevicePort, rig.unit);
        rig.wizard->state().EchoFrequency = 200;
        rig.show(page);
        for (const char* name : images) {
            auto* label = rig.control<QLabel>(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_FALSE(label->pixmap().isNull()) << pageName(page) << " " << name;
            // Every picture needs a tooltip as well as a pixmap.
            EXPECT_FALSE(label->toolTip().isEmpty()) << pageName(page) << " " << name;
        }
    }
}

// The warning blinks without moving the instructions under it.
TEST(Pictures, TheBlinkingWarningKeepsItsRoom) {
    WizardRig rig;
    rig.show(PageId::Form2);
    QWidget* page = rig.page();
    // Sized to its hint and shown, so the layout hands out real geometry to compare.
    page->resize(page->sizeHint());
    page->show();
    auto* warning = rig.control<QLabel>("Label9");
    auto* below = rig.control<QLabel>("Label3");
    // Lets the show and the first layout pass settle before the reference position is taken.
    QApplication::processEvents();
    const QRect before = below->geometry();
    // One second of the rig's clock hides the warning, and the next second shows it again.
    rig.advance(Ms(1000));
    ASSERT_TRUE(warning->isHidden());
    // Forces the layout to recompute now instead of on a posted event, so any change of room would
    // already show in Label3's geometry.
    page->layout()->activate();
    EXPECT_EQ(below->geometry(), before);
    rig.advance(Ms(1000));
    ASSERT_FALSE(warning->isHidden());
    page->layout()->activate();
    EXPECT_EQ(below->geometry(), before);
}

// The programs' icon, as their windows show it: drawn at every size asked for, not blank.
TEST(Pictures, EveryWindowShowsTheProgramIcon) {
    useProgramIcon();
    QWidget window;
    // The fresh widget has no icon of its own, so windowIcon falls back to the application-wide
    // icon.
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 48, 256}) {
        // Each side must be among the icon's own sizes.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
        const QImage drawn = icon.pixmap(side, side).toImage();
        // At 16 the probes are pixel (8, 8), which must be fully opaque, and pixel (0, 0), which
        // must be fully transparent.
        EXPECT_EQ(qAlpha(drawn.pixel(side / 2, side / 2)), 255) << side;  // the sea
        EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0) << side;                  // a rounded corner
    }
}
