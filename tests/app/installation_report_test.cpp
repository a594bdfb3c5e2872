// The installation report: the page it renders from a record, its file name, its writing,
// and the wizard keeping and writing it through a whole installation on the simulated unit.

#include "wizard/installation_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <map>

#include "charts/charts.h"
#include "charts/charts_module.h"
#include "frame/hands.h"
#include "link/commands.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/charts_module_scope.h"
#include "tests/support/marked_translation.h"
#include "tests/support/speaking.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the section under the heading `title`.
QString sectionOf(const QString& html, const QString& title) {
    const int start = html.indexOf(QStringLiteral("<h2>%1</h2>").arg(title));
    if (start < 0) return QStringLiteral("<no section %1>").arg(title);
    return html.mid(start, html.indexOf(QStringLiteral("</section>"), start) - start);
}

// The SVG pictures embedded in the page.
std::vector<QByteArray> embeddedImages(const QString& html) {
    static const QRegularExpression image(
        QStringLiteral("<img [^>]*src=\"data:image/svg\\+xml;base64,([A-Za-z0-9+/=]+)\""));
    std::vector<QByteArray> images;
    for (auto it = image.globalMatch(html); it.hasNext();)
        images.push_back(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
    return images;
}

// A picture drawn at the size it was made for.
QImage drawn(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(kReportChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Pixels above the legend where blue stands out (filter 1's colour, also where it is
// smoothed into white), not grey, orange or a mix of blue and orange.
int plottedBluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height() * 8 / 10; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qBlue(p) - qRed(p) >= 60;
        }
    }
    return count;
}

ResponseTrace response(int filter, int sweep, double calQ, bool matched) {
    ResponseTrace r;
    r.filter = filter;
    r.sweep = sweep;
    r.fromKHz = 100;
    r.toKHz = 400;
    for (double f = 100; f < 400; f *= 1.05)
        r.points.push_back({f, 1.5 / (1 + std::abs(f - 200) / 20)});
    r.checked = r.usable = true;
    r.peak = 1.5;
    r.centre = 200;
    r.threshold = 1.06;
    r.lowerEdge = 188.5;
    r.upperEdge = 212.25;
    r.calQ = calQ;
    r.databaseQ = 8;
    r.matched = matched;
    return r;
}

InstallationRecord filledRecord() {
    InstallationRecord r;
    r.written = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22));
    r.program = ProgramRecord{QStringLiteral("TavrinKT50ms"), QStringLiteral("1.22"), 50};
    r.unit = UnitRecord{QStringLiteral("KT0804<&>"), QStringLiteral("4 Channel Survey System"),
                        QStringLiteral("V2.1&<b>\x01")};
    r.ports = PortsRecord{3, 1, true};
    r.channel = ChannelRecord{2, 0, false};
    r.selfTest = SelfTestRecord{true,
                                QStringLiteral("the unit answered the measurements"),
                                {{12.1, 13.4, 12.7}, {2.82, 2.84}, {2.78, 2.78}, {31.6, 31.8}, {}, 2}};
    r.settings = SettingsRecord{200,
                                QStringLiteral("3"),
                                QStringLiteral("60"),
                                QStringLiteral("Metres"),
                                QStringLiteral("up to 3 KW"),
                                QStringLiteral("Narrow"),
                                111};
    TuningRecord t;
    t.stored = true;
    t.BestPot1 = 97;
    t.BestPot2 = 103;
    t.FinalQ1 = 41;
    t.FinalQ2 = 44;
    t.loads = {
        {{QStringLiteral("E1 Integration constant"), 1200}, {QStringLiteral("RF1 Tune1"), 100}},
        {{QStringLiteral("E1 Integration constant"), 1200}, {QStringLiteral("RF1 Tune1"), 97}}};
    for (int filter : {1, 2}) {
        SweepTrace sweep{140, 60, {}, PlotPoint{filter == 1 ? 97.0 : 103.0, 3000}};
        for (int pot = 140; pot >= 60; --pot)
            sweep.readings.push_back({double(pot), 3000.0 - std::abs(pot - 100) * 20});
        t.sweeps[filter - 1] = sweep;
    }
    t.responses = {response(1, 1, 8.42, true), response(2, 1, 6.5, false),
                   response(2, 2, 7.9, true)};
    r.tuning = t;
    r.harbour = HarbourRecord{true, 9, 120, QDateTime(QDate(2024, 5, 1), QTime(13, 40, 5))};
    r.calibration = CalibrationRecord{37.5, 612,  2050,
                                      4,    true, QDateTime(QDate(2024, 5, 1), QTime(13, 58, 41))};
    return r;
}

}  // namespace

TEST(InstallationReport, FilledRecordShowsEveryResult) {
    const QString html = renderReport(filledRecord());
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("Made 2024-05-01 14:03:22"));
    struct Expect {
        const char* section;
        std::vector<const char*> contains;
    };
    const Expect expected[] = {
        {"Program", {"Tavrin KT set-up wizard", "TavrinKT50ms (a 50 ms pause", "<td>1.22</td>"}},
        {"Unit", {"KT0804&lt;&amp;&gt;", "4 Channel Survey System", "V2.1&amp;&lt;b&gt;"}},
        {"Ports", {"<td>COM3</td>", "<td>COM1</td>"}},
        {"Channel", {"<td>2</td>", "settings and tuning"}},
        {"Self test",
         {"passed",
          // readings, lowest, average, highest
          "<td>Input current (mA)</td><td class=\"number\">3</td><td class=\"number\">12.1</td>"
          "<td class=\"number\">12.7</td><td class=\"number\">13.4</td>",
          "<td>V1 (V)</td><td class=\"number\">2</td><td class=\"number\">2.82</td>"
          "<td class=\"number\">2.83</td><td class=\"number\">2.84</td>",
          "<td>V2 (V)</td><td class=\"number\">2</td><td class=\"number\">2.78</td>",
          "<td>Temperature (\u00b0C)</td><td class=\"number\">2</td><td class=\"number\">31.6</td>"
          "<td class=\"number\">31.7</td><td class=\"number\">31.8</td>",
          "<td>Vcc (V)</td><td class=\"number\">0</td><td colspan=\"3\">no reading</td>",
          "2 measurement replies were no reading"}},
        {"Customer settings",
         {"200 kHz", "3 Metres", "60 Metres", "up to 3 KW", "Narrow", "<td>111</td>"}},
        {"Registers loaded",
         {"Starting load", "Final load",
          "<td>E1 Integration constant</td><td class=\"number\">1200</td>"
          "<td class=\"number\">1200</td>",
          "<td>RF1 Tune1</td><td class=\"number\">100</td><td class=\"number\">97</td>"}},
        {"Filter tuning",
         {"stored in the unit",
          "<td>1</td><td class=\"number\">97</td><td class=\"number\">41</td>",
          "<td>2</td><td class=\"number\">103</td><td class=\"number\">44</td>", "8.42", "188.5",
          "212.25", "8 (7.2 to 8.8)", "<td>no</td>", "<td>yes</td>"}},
        {"Harbour test", {"passed", "<td>9</td>", "<td>120</td>"}},
        {"Calibration at sea", {"37.5", "<td>612</td>", "<td>2050</td>", "yes (Finish)"}},
    };
    for (const Expect& e : expected) {
        const QString section = sectionOf(html, e.section);
        EXPECT_FALSE(section.contains("Not run")) << e.section;
        for (const char* text : e.contains)
            EXPECT_TRUE(section.contains(QString::fromUtf8(text)))
                << e.section << ": " << text << "\n"
                << section.left(3000).toStdString();
    }
    // Text from the unit never reaches the page as markup, nor as control characters.
    EXPECT_FALSE(html.contains("KT0804<&>"));
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_FALSE(html.contains(QChar(0x01)));
    EXPECT_TRUE(sectionOf(html, "Unit").contains(QStringLiteral("V2.1&amp;&lt;b&gt;\uFFFD")));
}

TEST(InstallationReport, PlotsAreEmbeddedVectorPicturesAndNothingIsFetched) {
    const QString html = renderReport(filledRecord());
    // The sweeps of both filters, then one response plot per filter.
    const std::vector<QByteArray> images = embeddedImages(html);
    ASSERT_EQ(images.size(), 3u);
    for (const QByteArray& svg : images) {
        ASSERT_TRUE(QSvgRenderer(svg).isValid());
        EXPECT_EQ(QSvgRenderer(svg).viewBoxF(), QRectF(QPointF(0, 0), kReportChartSize));
        // Lines and words, no picture of pixels inside: sharp at any print size.
        EXPECT_TRUE(svg.contains("<polyline") || svg.contains("<path"));
        EXPECT_TRUE(svg.contains("<text"));
        EXPECT_FALSE(svg.contains("<image"));
        // Drawn, not blank: a chart leaves many colours.
        const QImage image = drawn(svg);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 10);
    }
    static const QRegularExpression external(
        QStringLiteral("(src|href)=\"(?!data:)|<script|<link|@import|url\\("));
    EXPECT_FALSE(external.match(html).hasMatch()) << external.match(html).captured(0).toStdString();
    // Printing: A4 pages; plots and rows are never cut, and the long register table runs on
    // with its heading row repeated instead of leaving a page half empty before it.
    EXPECT_TRUE(html.contains("@page { size: A4"));
    EXPECT_TRUE(html.contains("figure, tr, table.short { page-break-inside: avoid"));
    EXPECT_TRUE(sectionOf(html, "Registers loaded").contains("<table>\n<thead><tr>"));
}

// Where a word of a picture sits across it: the left of each text, by its words.
std::map<QString, double> textPositions(const QByteArray& svg) {
    static const QRegularExpression placed(
        QStringLiteral("transform=\"matrix\\(1,0,0,1,([0-9.]+),[0-9.]+\\)\"[^<]*<text[^>]*>([^<]+)</text>"));
    std::map<QString, double> positions;
    for (auto it = placed.globalMatch(QString::fromUtf8(svg)); it.hasNext();) {
        const auto match = it.next();
        positions[match.captured(2)] = match.captured(1).toDouble();
    }
    return positions;
}

// The picture as librsvg draws it (a browser's or a desktop's viewer, not Qt's), at the size it
// was made for; empty where rsvg-convert is not installed.
QImage drawnByRsvg(const QByteArray& svg) {
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty()) return {};
    QProcess convert;
    convert.start(rsvg, {QStringLiteral("--format=png"), QStringLiteral("--background-color=white"),
                         QStringLiteral("--width=%1").arg(kReportChartSize.width()),
                         QStringLiteral("--height=%1").arg(kReportChartSize.height())});
    convert.write(svg);
    convert.closeWriteChannel();
    if (!convert.waitForFinished(30000) || convert.exitCode() != 0) return {};
    return QImage::fromData(convert.readAllStandardOutput(), "PNG");
}

// The leftmost column with ink (a dark pixel), -1 for none: in the report's plots the letters
// of the side title.
int firstInkedColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160) return x;
    return -1;
}

// The side title is turned on its side at the picture's left edge: drawn by Qt or by librsvg,
// none of its letters is cut there.
TEST(InstallationReport, SideTitlesAreWholeAtTheLeftEdge) {
    const std::vector<QByteArray> images = embeddedImages(renderReport(filledRecord()));
    ASSERT_EQ(images.size(), 3u);
    const bool haveRsvg = !QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty();
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i + 1));
        // Ink from a little way in (the title's first letters are not cut), and near the
        // edge (the title is there).
        const int nearTheEdge = kReportChartSize.width() / 10;
        const int byQt = firstInkedColumn(drawn(images[i]));
        EXPECT_GE(byQt, 2);
        EXPECT_LT(byQt, nearTheEdge);
        if (!haveRsvg) continue;
        const QImage byRsvg = drawnByRsvg(images[i]);
        ASSERT_FALSE(byRsvg.isNull()) << "rsvg-convert drew nothing";
        EXPECT_GE(firstInkedColumn(byRsvg), 2);
        EXPECT_LT(firstInkedColumn(byRsvg), nearTheEdge);
    }
}

// As on the tuning page: the response over a logarithmic frequency axis, so 200 kHz lies
// midway between 100 and 400 kHz; the sweeps so that filter 1 shows where filter 2 lies on it.
TEST(InstallationReport, PlotsLookAsOnTheTuningPage) {
    const InstallationRecord record = filledRecord();
    const std::vector<QByteArray> images = embeddedImages(renderReport(record));
    ASSERT_EQ(images.size(), 3u);
    const std::map<QString, double> at = textPositions(images[1]);
    for (const char* label : {"100", "150", "200", "300", "400"})
        ASSERT_TRUE(at.count(label)) << label << "\n" << images[1].left(2000).toStdString();
    const double decades = at.at("400") - at.at("100");
    EXPECT_NEAR(at.at("200") - at.at("100"), decades / 2, 2);
    EXPECT_NEAR(at.at("150") - at.at("100"), decades * std::log(1.5) / std::log(4), 2);
    EXPECT_TRUE(images[1].contains("Test frequency (kHz), logarithmic"));
    // Every side title whole, not cut short.
    EXPECT_TRUE(images[0].contains(">RF amplitude</text>"));
    for (int i : {1, 2}) EXPECT_TRUE(images[i].contains(">Amplitude (V)</text>")) << i;

    // Both filters' sweeps on exactly the same curve: filter 1's blue stays visible along it.
    std::array<std::optional<SweepTrace>, 2> together = record.tuning->sweeps;
    together[1]->readings = together[0]->readings;
    for (auto& sweep : together) sweep->best.reset();
    std::array<std::optional<SweepTrace>, 2> alone = together;
    alone[1].reset();
    const int shownAlone = plottedBluePixels(drawn(builtInCharts().sweepChartSvg(alone)));
    const int shownUnder = plottedBluePixels(drawn(builtInCharts().sweepChartSvg(together)));
    ASSERT_GT(shownAlone, 500);
    // Drawn over it with the same pen, filter 2 would leave none.
    EXPECT_GT(shownUnder, shownAlone / 3) << shownUnder << " of " << shownAlone;
}

// The programs draw the plots with the module beside them: the same pictures as the charts
// linked into the tests. Without it the report says why there are none, and nothing else
// changes.
TEST(InstallationReport, PlotsComeFromTheChartsModuleOrTheReportSaysWhyNot) {
    const QString linkedIn = renderReport(filledRecord());
    QString fromModule, withoutModule;
    {
        ChartsModuleFrom module(QStringLiteral(KT_CHARTS_MODULE));
        fromModule = renderReport(filledRecord());
    }
    {
        ChartsModuleFrom broken(kNoChartsModule);
        withoutModule = renderReport(filledRecord());
    }
    EXPECT_EQ(fromModule, linkedIn);
    EXPECT_TRUE(embeddedImages(withoutModule).empty());
    const QString tuning = sectionOf(withoutModule, "Filter tuning");
    EXPECT_TRUE(
        tuning.contains("<p class=\"not-run\">The plots cannot be drawn: the file "
                        "/nonexistent/libktcharts.so could not be loaded ("))
        << tuning.toStdString();
    static const QRegularExpression figures(QStringLiteral("<figure>.*?</figure>\n"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression note(QStringLiteral("<p class=\"not-run\">The plots[^\n]*\n"));
    EXPECT_EQ(QString(withoutModule).remove(note), QString(linkedIn).remove(figures));
}

TEST(InstallationReport, SectionsNotReachedSayNotRun) {
    // The configured-unit path straight to calibration, report saved before calibrating.
    InstallationRecord r = filledRecord();
    r.channel = ChannelRecord{1, 200, true};
    r.selfTest.reset();
    r.settings.reset();
    r.tuning.reset();
    r.calibration.reset();
    const QString html = renderReport(r);
    for (const char* title : {"Self test", "Customer settings", "Registers loaded", "Filter tuning",
                              "Calibration at sea"})
        EXPECT_TRUE(sectionOf(html, title).contains("Not run")) << title;
    for (const char* title : {"Unit", "Ports", "Channel", "Harbour test"})
        EXPECT_FALSE(sectionOf(html, title).contains("Not run")) << title;
    EXPECT_TRUE(sectionOf(html, "Channel").contains("calibration only"));
    EXPECT_TRUE(embeddedImages(html).empty());

    // Nothing at all: every section is there and says so.
    const QString empty = renderReport(InstallationRecord{});
    for (const char* title :
         {"Unit", "Ports", "Channel", "Self test", "Customer settings", "Registers loaded",
          "Filter tuning", "Harbour test", "Calibration at sea"})
        EXPECT_TRUE(sectionOf(empty, title).contains("Not run")) << title;
    EXPECT_TRUE(sectionOf(empty, "Program").contains("<th>Version</th><td>not known</td>"));
}

TEST(InstallationReport, StoppedTuningAndFailedRunsAreToldAsSuch) {
    InstallationRecord r = filledRecord();
    r.tuning->stored = false;
    r.tuning->stopped = QStringLiteral("no reply <from> unit");
    r.tuning->responses.back().usable = false;
    r.tuning->BestPot2.reset();
    r.harbour = HarbourRecord{false, 0, std::nullopt, {}};
    r.calibration->stored = false;
    r.ports->gpsFound = false;
    r.ports->gpsPort = 2;
    r.selfTest = SelfTestRecord{false,
                                QStringLiteral("no measurement reply of the unit was a reading"),
                                {{}, {}, {}, {}, {}, 41}};
    const QString html = renderReport(r);
    const QString tuning = sectionOf(html, "Filter tuning");
    EXPECT_TRUE(tuning.contains("stopped, nothing stored: no reply &lt;from&gt; unit"));
    EXPECT_TRUE(tuning.contains("no usable Q from this sweep"));
    EXPECT_TRUE(tuning.contains("<td>2</td><td class=\"number\">none</td>"));
    EXPECT_TRUE(sectionOf(html, "Harbour test").contains("the unit did not give its gain"));
    EXPECT_TRUE(sectionOf(html, "Calibration at sea").contains("not yet"));
    EXPECT_TRUE(sectionOf(html, "Ports").contains("COM2 (no GPS found"));
    const QString selfTest = sectionOf(html, "Self test");
    EXPECT_TRUE(selfTest.contains("not passed"));
    EXPECT_EQ(selfTest.count("<td colspan=\"3\">no reading</td>"), 5);
    EXPECT_TRUE(selfTest.contains("41 measurement replies were no reading"));
}

// The report is written in the language the windows speak and names it; what the unit, the
// database and the clock gave stays as given. Switching back leaves the English as it was.
TEST(InstallationReport, WrittenInTheLanguageSpoken) {
    InstallationRecord r = filledRecord();
    r.selfTest->measured.unreadable = 1;
    const QString english = renderReport(r);
    EXPECT_TRUE(english.contains("<html lang=\"en\">"));
    EXPECT_TRUE(
        sectionOf(english, "Program").contains("<tr><th>Language</th><td>English</td></tr>"));
    EXPECT_TRUE(sectionOf(english, "Self test")
                    .contains("<p>1 measurement reply was no reading; the log shows what the "
                              "unit sent.</p>"));
    QString german;
    {
        const test::Speaking speaking(QStringLiteral("de"));
        german = renderReport(r);
    }
    EXPECT_EQ(renderReport(r), english);
    EXPECT_TRUE(german.contains("<html lang=\"de\">"));
    EXPECT_TRUE(german.contains("<h1>Tavrin KT Installationsbericht</h1>"));
    EXPECT_TRUE(german.contains("<p>Erstellt 2024-05-01 14:03:22</p>"));
    EXPECT_TRUE(
        sectionOf(german, "Programm").contains("<tr><th>Sprache</th><td>Deutsch</td></tr>"));
    const struct {
        const char* section;
        const char* contains;
    } expected[] = {
        {"Gerät", "<th>Seriennummer</th><td>KT0804&lt;&amp;&gt;</td>"},
        {"Gerät", "<td>4-Kanal-Vermessungssystem</td>"},
        {"Anschlüsse", "<td>COM3</td>"},
        {"Selbsttest", "<p>1 Messantwort war kein Messwert;"},
        {"Selbsttest",
         "<td>Vcc (V)</td><td class=\"number\">0</td><td colspan=\"3\">kein Messwert</td>"},
        {"Kundeneinstellungen", "<th>Echolot-Frequenz</th><td>200 kHz</td>"},
        {"Kundeneinstellungen", "<td>60 Meter</td>"},
        {"Filterabstimmung", "8 (7.2 bis 8.8)"},
        {"Hafentest", "<td>bestanden</td>"},
        {"Kalibrierung auf See", "<td>ja (Abschluss)</td>"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(
            sectionOf(german, QString::fromUtf8(e.section)).contains(QString::fromUtf8(e.contains)))
            << e.section << ": " << e.contains;
    }
    EXPECT_FALSE(german.contains("Not run"));
}

// What a page chose the record keeps in English; the report shows it in its language, while
// what the unit and the database gave stays as given.
TEST(InstallationReport, ChosenWordsInTheLanguageSpoken) {
    InstallationRecord r = filledRecord();
    r.selfTest->outcome = Phrase(QStringLiteral("not started: no value"),
                                 QStringLiteral("nicht begonnen: kein Wert"));
    const MarkedTranslation translation(
        {QStringLiteral("InstallationReport"), QStringLiteral("Form3"), QStringLiteral("Form6")});
    const QString html = renderReport(r);
    const QString marked = MarkedTranslation::marked({});
    const struct {
        const char* section;
        QString contains;
    } expected[] = {
        {"Unit", "<td>" + MarkedTranslation::marked("4 Channel Survey System") + "</td>"},
        {"Unit", "<td>KT0804&lt;&amp;&gt;</td>"},
        {"Unit", "<td>V2.1&amp;&lt;b&gt;\uFFFD</td>"},
        {"Self test", "<td>nicht begonnen: kein Wert</td>"},
        {"Customer settings", "<td>3 " + MarkedTranslation::marked("Metres") + "</td>"},
        {"Customer settings", "<td>60 " + MarkedTranslation::marked("Metres") + "</td>"},
        {"Customer settings", "<td>" + MarkedTranslation::marked("up to 3 KW") + "</td>"},
        {"Customer settings", "<td>" + MarkedTranslation::marked("Narrow") + "</td>"},
        {"Registers loaded", "<td>RF1 Tune1</td>"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(sectionOf(html, marked + QString::fromUtf8(e.section)).contains(e.contains))
            << e.section << ": " << e.contains.toStdString();
    }
}

TEST(InstallationReport, FileNameKeepsOnlyLettersDigitsAndDashes) {
    const QDateTime when(QDate(2024, 5, 1), QTime(9, 7, 59));
    const std::pair<QString, QString> cases[] = {
        {"KT080421", "report-KT080421-2024-05-01-0907.html"},
        {"KT08-04", "report-KT08-04-2024-05-01-0907.html"},
        {"../KT 08/04\\:*?", "report-KT0804-2024-05-01-0907.html"},
        {QString::fromLatin1("KT\xe9\x01\x7f"
                             "1"),
         "report-KT1-2024-05-01-0907.html"},
        {"", "report-unknown-2024-05-01-0907.html"},
        {"<>", "report-unknown-2024-05-01-0907.html"},
    };
    for (const auto& [serial, name] : cases)
        EXPECT_EQ(reportFileName(serial, when), name) << serial.toStdString();
    EXPECT_EQ(reportFileName("KT1", QDateTime(QDate(2024, 12, 31), QTime(23, 59))),
              "report-KT1-2024-12-31-2359.html");
}

// Each call is a run saving its first report: two runs in the same minute (two wizards at
// once, for the same unit) each get a file of their own, since the name is taken at once.
TEST(InstallationReport, EachNewRunTakesANameOfItsOwnEvenInTheSameMinute) {
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 12, 13), QTime(10, 42, 5));
    const auto reserve = [&](const QDateTime& at) {
        return QFileInfo(newReportPath(dir.path(), "KT0421", at)).fileName();
    };
    EXPECT_EQ(reserve(when), "report-KT0421-2026-12-13-1042.html");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("report-KT0421-2026-12-13-1042.html")))
        << "the name is held before the report is written";
    EXPECT_EQ(reserve(when.addSecs(30)), "report-KT0421-2026-12-13-1042-2.html");
    // Any kind of entry takes the name: a folder of that name is not replaced either.
    ASSERT_TRUE(QDir(dir.path()).mkdir("report-KT0421-2026-12-13-1042-3.html"));
    EXPECT_EQ(reserve(when), "report-KT0421-2026-12-13-1042-4.html");
    EXPECT_EQ(reserve(when.addSecs(60)), "report-KT0421-2026-12-13-1043.html");
}

TEST(InstallationReport, WritesTheWholePageOrNothing) {
    QTemporaryDir dir;
    const InstallationRecord record = filledRecord();
    const QString path = dir.path() + "/report-KT0804-2024-05-01-1403.html";
    const WrittenReport written = writeReport(record, path);
    EXPECT_EQ(written.error, "");
    EXPECT_EQ(written.path, path);
    EXPECT_EQ(read(written.path), renderReport(record));

    // A folder that is not there: the error names why, and no file appears.
    const WrittenReport failed = writeReport(record, dir.path() + "/missing/report.html");
    EXPECT_NE(failed.error, "");
    EXPECT_EQ(failed.path, dir.path() + "/missing/report.html");
    EXPECT_FALSE(QFile::exists(failed.path));
}

// --- The wizard keeping the record and writing the report ---

namespace {

struct ReportRun : ::testing::Test {
    ReportRun() {
        rig.ports.attach(3, rig.unit);
        matchSimulatedFilters(rig.tuning);
    }
    QStringList reportsInFolder() const {
        return QDir(rig.folder()).entryList({"report-*"}, QDir::AllEntries | QDir::Hidden);
    }
    QString reportPath() const { return QDir::fromNativeSeparators(rig.wizard->reportPath()); }
    // The file name on a line of its own and the folder on another: a long path is never
    // broken inside the name.
    bool namesTheReport(const QString& text) const {
        const QFileInfo report(reportPath());
        const QStringList lines = text.split(u'\n');
        return lines.contains(report.fileName()) &&
               lines.contains(QDir::toNativeSeparators(report.path()));
    }
    // What the unit and its port are like while a box waits for the technician.
    struct AtBox {
        bool released;
        bool portOpen;
        int storedGain;
    };
    void watchBoxes() {
        rig.messages.whileOpen = [this](const RecordedMessages::Shown&) {
            const auto& stored = rig.unit.stored().registers;
            const auto gain = stored.find(cmd::SET_GIMBAL_GAIN);
            boxes.push_back(
                {rig.unit.released(), rig.link.isOpen(), gain == stored.end() ? -1 : gain->second});
        };
    }
    std::vector<AtBox> boxes;
    // The report's own "Made" time names its file.
    static QString expectedName(const QString& html) {
        const auto made = QRegularExpression("<p>Made ([0-9: -]+)</p>").match(html);
        return reportFileName("KT0421",
                              QDateTime::fromString(made.captured(1), "yyyy-MM-dd HH:mm:ss"));
    }

    void detectAndChooseChannel1() {
        rig.show(PageId::Form3);
        rig.advance(Ms(2000));
        rig.click("Command3");
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form4);
        rig.advance(Ms(100));
    }

    // Detection, channel 1 of a new unit, self test, 200 kHz / 3 m / narrow / 3 kW, tuning.
    void runUpToCommissioning() {
        ASSERT_NO_FATAL_FAILURE(detectAndChooseChannel1());
        rig.click("Command1");
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form5);
        rig.advance(Ms(100));
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form6);
        QApplication::setActiveWindow(rig.page());
        ASSERT_TRUE(hands::pick(rig.control<QComboBox>("Combo1"), "200"));
        hands::click(rig.control<QLineEdit>("Text2"));
        hands::type("3");
        rig.click("Option8");
        rig.click("Option6");
        rig.click("Command3");
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form7);
        rig.advance(Ms(2000));
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form8);
    }

    WizardRig rig;
};

}  // namespace

// Before Finish the support file takes the report as it stands; no report file is written.
TEST_F(ReportRun, TheReportSoFarTellsWhatIsDoneAndWritesNoFile) {
    ASSERT_NO_FATAL_FAILURE(detectAndChooseChannel1());
    const QString html = rig.wizard->reportSoFar();
    EXPECT_TRUE(sectionOf(html, "Unit").contains("<td>KT0421</td>")) << html.toStdString();
    EXPECT_TRUE(sectionOf(html, "Ports").contains("COM3"));
    EXPECT_TRUE(sectionOf(html, "Filter tuning").contains("Not run"));
    EXPECT_TRUE(QDir(rig.folder()).entryList({"report-*.html"}, QDir::Files).isEmpty());
    EXPECT_TRUE(rig.wizard->reportPath().isEmpty());
}

TEST_F(ReportRun, FinishWritesTheReportBesideTheLogAndSaysWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.click("Command1");  // harbour test
    rig.click("Command2");  // calibration at sea
    const std::vector<QString> logBefore = rig.logMessages();
    rig.messages.shown.clear();
    rig.click("Command5");
    EXPECT_TRUE(rig.wizard->ended());

    const QString html = read(reportPath());
    ASSERT_FALSE(html.isEmpty());
    EXPECT_EQ(QFileInfo(reportPath()).path(), rig.folder());
    EXPECT_EQ(QFileInfo(reportPath()).fileName(), expectedName(html));
    for (const char* title :
         {"Unit", "Ports", "Channel", "Self test", "Customer settings", "Registers loaded",
          "Filter tuning", "Harbour test", "Calibration at sea"})
        EXPECT_FALSE(sectionOf(html, title).contains("Not run")) << title;
    EXPECT_TRUE(sectionOf(html, "Unit").contains("<td>KT0421</td>"));
    // The program as it names itself, with the pause this wizard was made with.
    EXPECT_TRUE(sectionOf(html, "Program")
                    .contains(QStringLiteral("<td>%1 (a 20 ms pause in each amplitude reading)</td>")
                                  .arg(QCoreApplication::applicationName())))
        << sectionOf(html, "Program").toStdString();
    EXPECT_TRUE(sectionOf(html, "Self test")
                    .contains("<tr><td>Vcc (V)</td><td class=\"number\">11</td>"));
    EXPECT_TRUE(sectionOf(html, "Ports").contains("COM3"));
    EXPECT_TRUE(sectionOf(html, "Customer settings")
                    .contains(QStringLiteral("<td>%1</td>").arg(rig.wizard->state().ProcedureNo)));
    EXPECT_TRUE(sectionOf(html, "Filter tuning").contains("stored in the unit"));
    EXPECT_TRUE(sectionOf(html, "Calibration at sea").contains("yes (Finish)"));
    EXPECT_EQ(embeddedImages(html).size(), 3u);
    // Both register loads, the final one with the tuned pots.
    const QString registers = sectionOf(html, "Registers loaded");
    EXPECT_TRUE(registers.contains("Final load"));
    EXPECT_TRUE(registers.contains("<td>RF1 Tune1</td>"));
    // Values as the unit took them: whole numbers (170 / 1.5 for the 3 kW class).
    EXPECT_TRUE(registers.contains(
        "<td>RF gain</td><td class=\"number\">255</td><td class=\"number\">113</td>"));

    // The last box, after everything was stored, names the file.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].title, "Tavrin KT");
    EXPECT_TRUE(rig.messages.shown[0].text.startsWith("The installation is complete."));
    EXPECT_TRUE(namesTheReport(rig.messages.shown[0].text))
        << rig.messages.shown[0].text.toStdString();

    // The log is the log: the report adds nothing to it.
    const std::vector<QString> logAfter = rig.logMessages();
    for (std::size_t i = logBefore.size(); i < logAfter.size(); ++i)
        EXPECT_FALSE(logAfter[i].contains("report", Qt::CaseInsensitive))
            << logAfter[i].toStdString();
    EXPECT_EQ(reportsInFolder(), QStringList{QFileInfo(reportPath()).fileName()});
}

// The last box comes once the unit is let go and its port closed: nothing on the line waits
// for the technician. Its buttons open the report and its folder, and it stays until OK.
TEST_F(ReportRun, TheLastBoxComesAfterTheUnitIsLetGoAndOpensTheReportAndItsFolder) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.press("Command2");
    std::vector<QUrl> opened;
    rig.wizard->env().openUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    watchBoxes();
    rig.messages.shown.clear();
    rig.messages.presses = {0, 1};  // "Open report", "Show folder", then OK
    rig.press("Command5");

    ASSERT_TRUE(rig.wizard->ended());
    ASSERT_EQ(rig.messages.shown.size(), 3u);
    ASSERT_EQ(boxes.size(), 3u);
    for (const AtBox& box : boxes) {
        EXPECT_TRUE(box.released);
        EXPECT_FALSE(box.portOpen);
        EXPECT_EQ(box.storedGain, rig.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN));
    }
    for (const QStringList& buttons : rig.messages.offered)
        EXPECT_EQ(buttons, QStringList({"Open report", "Show folder"}));
    const QFileInfo report(reportPath());
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(report.filePath()),
                                         QUrl::fromLocalFile(report.path())}));
    EXPECT_TRUE(namesTheReport(rig.messages.shown[0].text))
        << rig.messages.shown[0].text.toStdString();
}

// Where nothing opens the report or its folder (no opener installed, none for the file), the
// box says so and gives the whole path to copy; the last box then comes back.
TEST_F(ReportRun, WhereNothingOpensTheReportTheBoxGivesItsPath) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.wizard->env().openUrl = [](const QUrl&) { return false; };
    rig.messages.shown.clear();
    rig.messages.presses = {0, 1};  // "Open report", "Show folder", then OK
    rig.press("Command5");
    ASSERT_TRUE(rig.wizard->ended());
    const QFileInfo report(reportPath());
    const std::vector<QString> texts = rig.messages.texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1],
              "The report could not be opened: no program on this computer opened it. "
              "Its path, to copy into a web browser:\n" +
                  QDir::toNativeSeparators(report.filePath()));
    EXPECT_EQ(texts[3],
              "The folder could not be shown: no file manager on this computer opened "
              "it. Its path, to copy into a file manager:\n" +
                  QDir::toNativeSeparators(report.path()));
    EXPECT_EQ(texts[4], texts[0]);  // the last box again, until OK
    EXPECT_EQ(rig.messages.offered.size(), 3u);
}

TEST_F(ReportRun, SaveReportButtonWritesWhatHasBeenDoneSoFarIntoThisRunsOwnFile) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.click("Command1");  // harbour test, no calibration yet
    rig.messages.shown.clear();
    rig.click("Command6");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
    EXPECT_FALSE(rig.wizard->ended());
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    const QString saved = reportPath();
    EXPECT_TRUE(rig.messages.shown[0].text.contains(QDir::toNativeSeparators(saved)));

    const QString html = read(saved);
    EXPECT_TRUE(sectionOf(html, "Harbour test").contains("passed"));
    EXPECT_TRUE(sectionOf(html, "Calibration at sea").contains("Not run"));
    EXPECT_FALSE(sectionOf(html, "Filter tuning").contains("Not run"));

    // Minutes later, calibrating and finishing bring the same file up to date.
    rig.advance(Ms(5 * 60 * 1000));
    rig.click("Command2");
    rig.click("Command5");
    EXPECT_EQ(reportPath(), saved);
    EXPECT_FALSE(sectionOf(read(saved), "Calibration at sea").contains("Not run"));
    EXPECT_EQ(reportsInFolder(), QStringList{QFileInfo(saved).fileName()});
}

// Two wizards at once (two technicians, one laptop) saving in the same minute for the same
// unit: each keeps a file of its own, and later saves of a run replace only its own.
TEST_F(ReportRun, TwoWizardsSavingInTheSameMinuteKeepTheirOwnFiles) {
    Wizard other(rig.wizard->env());
    rig.wizard->installation().unit = other.installation().unit = UnitRecord{};
    // The inline runner writes at once: the failure text, empty when written.
    auto save = [](Wizard& wizard) {
        QString failure = QStringLiteral("not written");
        wizard.writeReport([&failure](const std::optional<Phrase>& text) {
            failure = text ? text->english() : QString();
        });
        return failure;
    };
    ASSERT_EQ(save(*rig.wizard), QString());
    ASSERT_EQ(save(other), QString());
    const QString first = rig.wizard->reportPath();
    EXPECT_NE(first, other.reportPath());
    ASSERT_EQ(save(*rig.wizard), QString());
    EXPECT_EQ(rig.wizard->reportPath(), first);
    EXPECT_EQ(reportsInFolder().size(), 2);
}

// A recalibration later the same day is a second run: its report goes beside the first, which
// stays as it was.
TEST_F(ReportRun, TwoRunsWriteTwoReportsAndTheFirstStaysAsItWas) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.click("Command1");
    rig.click("Command2");
    rig.click("Command5");
    const QString first = reportPath();
    const QString firstHtml = read(first);
    ASSERT_FALSE(firstHtml.isEmpty());

    rig.newRun();
    rig.unit.powerCycle();
    ASSERT_NO_FATAL_FAILURE(detectAndChooseChannel1());
    rig.click("Command5");  // GO TO CALIBRATION of channel 1, tuned in the first run
    ASSERT_EQ(rig.wizard->currentId(), PageId::Form8);
    rig.click("Command2");
    rig.click("Command5");
    ASSERT_TRUE(rig.wizard->ended());

    const QString second = reportPath();
    EXPECT_NE(second, first);
    EXPECT_TRUE(QFileInfo(second).fileName().startsWith("report-KT0421-"));
    EXPECT_EQ(read(first), firstHtml);
    EXPECT_TRUE(sectionOf(read(second), "Channel").contains("calibration only"));
    EXPECT_EQ(reportsInFolder().size(), 2);
}

// Straight to calibration on a unit that runs with gain 120: the harbour test reports the
// gain the unit had around it, the stored one before a calibration, the calibrated one after,
// and says which of the two it was, since both sections look alike otherwise.
TEST(ReportOfGoToCalibration, TheHarbourTestReportsTheGainAroundIt) {
    struct Case {
        const char* name;
        std::vector<const char*> presses;
        const char* harbourGain;
        const char* order;
    };
    const Case cases[] = {
        {"harbour test first", {"Command1", "Command2"}, "120", "before the calibration at sea"},
        {"calibration first", {"Command2", "Command1"}, "63", "after the calibration at sea"},
    };
    for (const Case& c : cases) {
        WizardRig rig;
        rig.ports.attach(3, rig.unit);
        rig.unit.storedForSetup().frequency[0] = 200;
        rig.unit.storedForSetup().registers[cmd::SET_GIMBAL_GAIN] = 120;
        rig.unit.powerCycle();
        rig.show(PageId::Form3);
        rig.advance(Ms(2000));
        rig.press("Command3");
        rig.advance(Ms(100));
        rig.press("Command5");  // GO TO CALIBRATION of channel 1
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form8) << c.name;
        for (const char* button : c.presses) rig.press(button);
        rig.press("Command5");  // Finish
        ASSERT_TRUE(rig.wizard->ended()) << c.name;

        const QString html = read(QDir::fromNativeSeparators(rig.wizard->reportPath()));
        EXPECT_TRUE(
            sectionOf(html, "Harbour test")
                .contains(QStringLiteral("<th>Gain of the unit before and after</th><td>%1</td>")
                              .arg(c.harbourGain)))
            << c.name << ": " << sectionOf(html, "Harbour test").toStdString();
        EXPECT_TRUE(sectionOf(html, "Harbour test").contains(c.order)) << c.name;
        EXPECT_TRUE(sectionOf(html, "Calibration at sea").contains("<td>63</td>")) << c.name;
        EXPECT_EQ(rig.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 63) << c.name;
    }
}

TEST_F(ReportRun, ConfiguredUnitStraightToCalibrationSaysWhatWasNotRun) {
    rig.unit.storedForSetup().frequency[0] = 200;
    rig.unit.powerCycle();
    ASSERT_NO_FATAL_FAILURE(detectAndChooseChannel1());
    rig.click("Command5");  // channel 1's calibration button
    ASSERT_EQ(rig.wizard->currentId(), PageId::Form8);
    rig.messages.shown.clear();
    rig.click("Command5");  // Finish without calibrating
    EXPECT_TRUE(rig.wizard->ended());

    const QString html = read(reportPath());
    EXPECT_TRUE(sectionOf(html, "Channel").contains("calibration only"));
    for (const char* title :
         {"Self test", "Customer settings", "Filter tuning", "Harbour test", "Calibration at sea"})
        EXPECT_TRUE(sectionOf(html, title).contains("Not run")) << title;
    // The last box does not call this a completed installation.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].text.startsWith("The wizard ends without a calibration"));
    EXPECT_TRUE(namesTheReport(rig.messages.shown[0].text))
        << rig.messages.shown[0].text.toStdString();
}

TEST_F(ReportRun, AnUnwritableDataFolderIsToldAndFinishStillEnds) {
    ASSERT_NO_FATAL_FAILURE(runUpToCommissioning());
    rig.click("Command2");
    // The folder has gone (a USB stick pulled): no account can write there.
    const QString gone = rig.folder() + "/gone";
    rig.wizard->env().dataFolder = gone;
    rig.messages.shown.clear();
    watchBoxes();
    rig.press("Command5");

    EXPECT_TRUE(rig.wizard->ended());
    ASSERT_EQ(rig.messages.shown.size(), 2u);
    ASSERT_EQ(boxes.size(), 2u);
    for (const AtBox& box : boxes) {  // both boxes come after the unit is let go
        EXPECT_TRUE(box.released);
        EXPECT_FALSE(box.portOpen);
    }
    EXPECT_TRUE(rig.messages.offered.empty()) << "no report to open";
    EXPECT_TRUE(rig.messages.shown[0].text.contains(QDir::toNativeSeparators(gone)));
    EXPECT_TRUE(rig.messages.shown[0].text.contains("cannot be written"))
        << rig.messages.shown[0].text.toStdString();
    EXPECT_TRUE(rig.messages.shown[1].text.startsWith("The installation is complete."));
    EXPECT_TRUE(rig.messages.shown[1].text.contains("could not be saved"));
    EXPECT_TRUE(rig.messages.shown[1].text.contains(QDir::toNativeSeparators(rig.log->path())));
    EXPECT_EQ(rig.wizard->reportPath(), "");
    // No half-written report and no temporary file left behind.
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(reportsInFolder().isEmpty());
    EXPECT_EQ(QDir(rig.folder()).entryList(QDir::Files | QDir::Hidden).filter(".html").size(), 0);
}
