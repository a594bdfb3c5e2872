#include "wizard/installation_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "charts/charts_module.h"
#include "link/file_owner.h"
#include "link/numbers.h"
#include "link/settings_files.h"

namespace kt {

namespace {

// On paper: sections start where they fall and long tables run on to the next page (their
// heading row repeated) rather than leaving the page before them half empty; a heading stays
// with what follows it, and a plot, a table row and a short table are never cut.
const QString kStyle = QStringLiteral(
    "@page { size: A4; margin: 15mm; }\n"
    "body { font-family: sans-serif; font-size: 11pt; color: #000; max-width: 180mm; "
    "margin: 1em auto; }\n"
    "h1 { font-size: 18pt; margin-bottom: 0.2em; }\n"
    "h2 { font-size: 13pt; border-bottom: 1px solid #888; margin-top: 1.2em; "
    "page-break-after: avoid; break-after: avoid; }\n"
    "figure, tr, table.short { page-break-inside: avoid; break-inside: avoid; }\n"
    "table { border-collapse: collapse; margin: 0.4em 0; }\n"
    "thead { display: table-header-group; }\n"
    "th, td { border: 1px solid #aaa; padding: 2px 8px; text-align: left; "
    "vertical-align: top; }\n"
    "th { background: #eee; }\n"
    "td.number { text-align: right; }\n"
    "figure { margin: 0.6em 0; }\n"
    "figcaption { font-size: 10pt; color: #333; }\n"
    "img { width: 100%; height: auto; }\n"
    ".not-run { font-style: italic; color: #555; }\n"
    ".practice { border: 2px solid #c60; padding: 4px 8px; font-weight: bold; }\n"
    "@media print { body { margin: 0; max-width: none; } "
    "th { -webkit-print-color-adjust: exact; print-color-adjust: exact; } }\n");

// Text from the unit, the database or the technician, safe inside HTML. Control characters
// a garbled reply may carry are shown as replacement marks.
QString text(const QString& raw) {
    QString shown = raw;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    }
    return shown.toHtmlEscaped();
}

QString number(double value) {
    return formatGeneral(value);
}
QString number(const std::optional<int>& value) {
    return value ? QString::number(*value) : QStringLiteral("none");
}
QString clockTime(const QDateTime& when) {
    return when.toString(QStringLiteral("HH:mm:ss"));
}
QString yesNo(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

// Rows of label and value (the value already HTML).
using Rows = std::vector<std::pair<QString, QString>>;
QString table(const Rows& rows) {
    QString html = QStringLiteral("<table class=\"short\">\n");
    for (const auto& [label, value] : rows)
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(label, value);
    return html + QStringLiteral("</table>\n");
}

QString section(const QString& title, const QString& body) {
    return QStringLiteral("<section>\n<h2>%1</h2>\n%2</section>\n").arg(title, body);
}

QString notRun(const QString& title, const QString& why) {
    const QString words =
        why.isEmpty() ? QStringLiteral("Not run.") : QStringLiteral("Not run. ") + why;
    return section(title, QStringLiteral("<p class=\"not-run\">%1</p>\n").arg(words));
}

// A plot as an SVG picture inside the page: the report stays one file and prints sharp.
QString figure(const QByteArray& svg, const QString& caption) {
    return QStringLiteral(
               "<figure><img alt=\"%1\" src=\"data:image/svg+xml;base64,%2\">"
               "<figcaption>%1</figcaption></figure>\n")
        .arg(caption, QString::fromLatin1(svg.toBase64()));
}

// The tuning plots, or why there are none.
QString tuningFigures(const TuningRecord& t) {
    const auto plotted = [&t](int filter) {
        return std::any_of(t.responses.begin(), t.responses.end(),
                           [filter](const ResponseTrace& x) { return x.filter == filter; });
    };
    if (!t.sweeps[0] && !t.sweeps[1] && !plotted(1) && !plotted(2)) return QString();
    QString whyNot;
    const ChartsModule* module = charts(&whyNot);
    if (!module) {
        return QStringLiteral("<p class=\"not-run\">The plots cannot be drawn: %1</p>\n")
            .arg(whyNot.toHtmlEscaped());
    }
    QString figures;
    if (t.sweeps[0] || t.sweeps[1])
        figures += figure(module->sweepChartSvg(t.sweeps), QStringLiteral("Tune-pot sweeps"));
    for (int filter : {1, 2}) {
        if (plotted(filter)) {
            figures += figure(module->responseChartSvg(filter, t.responses),
                              QStringLiteral("Filter %1 response").arg(filter));
        }
    }
    return figures;
}

QString programSection(const ProgramRecord& p) {
    const QString version = p.version.isEmpty() ? QStringLiteral("not known") : text(p.version);
    const QString name = p.name.isEmpty() ? QStringLiteral("not known") : text(p.name);
    return section(QStringLiteral("Program"),
                   table({{QStringLiteral("Program"), QStringLiteral("Tavrin KT set-up wizard")},
                          {QStringLiteral("Variant"),
                           QStringLiteral("%1 (a %2 ms pause in each amplitude reading)")
                               .arg(name)
                               .arg(p.amplitudeSettleMs)},
                          {QStringLiteral("Version"), version}}));
}

QString unitSection(const InstallationRecord& r) {
    if (!r.unit) return notRun(QStringLiteral("Unit"), QStringLiteral("The unit was not found."));
    const UnitRecord& u = *r.unit;
    return section(
        QStringLiteral("Unit"),
        table({{QStringLiteral("Serial number"), text(u.serialNumber)},
               {QStringLiteral("System type"),
                u.systemType.isEmpty() ? QStringLiteral("not known") : text(u.systemType)},
               {QStringLiteral("Version"), text(u.version)}}));
}

QString portsSection(const InstallationRecord& r) {
    if (!r.ports) {
        return notRun(QStringLiteral("Ports"),
                      QStringLiteral("The port settings files were not written."));
    }
    const PortsRecord& p = *r.ports;
    const QString gps =
        QStringLiteral("COM%1").arg(p.gpsPort) +
        (p.gpsFound ? QString() : QStringLiteral(" (no GPS found; this port was written)"));
    return section(QStringLiteral("Ports"),
                   table({{QStringLiteral("Tavrin KT"), QStringLiteral("COM%1").arg(p.devicePort)},
                          {QStringLiteral("GPS"), gps}}));
}

QString channelSection(const InstallationRecord& r) {
    if (!r.channel) {
        return notRun(QStringLiteral("Channel"), QStringLiteral("No channel was chosen."));
    }
    const ChannelRecord& c = *r.channel;
    return section(QStringLiteral("Channel"),
                   table({{QStringLiteral("Channel"), QString::number(c.channel)},
                          {QStringLiteral("Frequency held before"),
                           c.storedFrequency ? QStringLiteral("%1 kHz").arg(c.storedFrequency)
                                             : QStringLiteral("none")},
                          {QStringLiteral("Chosen for"),
                           c.straightToCalibration ? QStringLiteral("calibration only")
                                                   : QStringLiteral("settings and tuning")}}));
}

// One row of measured values: how many readings, the lowest, the average and the highest.
QString measurementRow(const QString& what, const std::vector<double>& values, int decimals) {
    QString html = QStringLiteral("<tr><td>%1</td><td class=\"number\">%2</td>")
                       .arg(what)
                       .arg(values.size());
    if (values.empty()) return html + QStringLiteral("<td colspan=\"3\">no reading</td></tr>\n");
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const double average = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    for (double v : {*lowest, average, *highest})
        html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatDecimals(v, decimals));
    return html + QStringLiteral("</tr>\n");
}

QString measurementsTable(const SelfTestMeasurements& m) {
    QString html = QStringLiteral(
        "<table class=\"short\">\n<tr><th>Measured</th><th>Readings</th><th>Lowest</th>"
        "<th>Average</th><th>Highest</th></tr>\n");
    html += measurementRow(QStringLiteral("Input current (mA)"), m.currentMilliamps, 1) +
            measurementRow(QStringLiteral("V1 (V)"), m.v1Volts, 2) +
            measurementRow(QStringLiteral("V2 (V)"), m.v2Volts, 2) +
            measurementRow(QStringLiteral("Temperature (\u00b0C)"), m.temperatureCelsius, 1) +
            measurementRow(QStringLiteral("Vcc (V)"), m.vccVolts, 2);
    html += QStringLiteral("</table>\n");
    if (m.unreadable > 0) {
        html += QStringLiteral("<p>%1 measurement %2 no reading; the log shows what the unit "
                               "sent.</p>\n")
                    .arg(m.unreadable)
                    .arg(m.unreadable == 1 ? QStringLiteral("reply was")
                                           : QStringLiteral("replies were"));
    }
    return html;
}

QString selfTestSection(const InstallationRecord& r) {
    if (!r.selfTest) {
        return notRun(QStringLiteral("Self test"),
                      QStringLiteral("A unit that already has a channel set up is not "
                                     "self-tested."));
    }
    const SelfTestRecord& test = *r.selfTest;
    QString body = table(
        {{QStringLiteral("Result"),
          test.passed ? QStringLiteral("passed") : QStringLiteral("not passed")},
         {QStringLiteral("Details"), text(test.outcome)}});
    if (!test.measured.empty()) body += measurementsTable(test.measured);
    return section(QStringLiteral("Self test"), body);
}

QString settingsSection(const InstallationRecord& r) {
    if (!r.settings) {
        return notRun(QStringLiteral("Customer settings"),
                      QStringLiteral("No customer settings were entered."));
    }
    const SettingsRecord& s = *r.settings;
    return section(
        QStringLiteral("Customer settings"),
        table({{QStringLiteral("Echosounder frequency"), QStringLiteral("%1 kHz").arg(s.frequency)},
               {QStringLiteral("Minimum depth"), text(s.minDepth + u' ' + s.depthUnit)},
               {QStringLiteral("Maximum depth"), s.maxDepth.isEmpty()
                                                     ? QStringLiteral("not entered")
                                                     : text(s.maxDepth + u' ' + s.depthUnit)},
               {QStringLiteral("Power"), text(s.power)},
               {QStringLiteral("Transducer beam"), text(s.transducer)},
               {QStringLiteral("Procedure number"), QString::number(s.procedureNo)}}));
}

QString registersTable(const std::vector<RegisterLoad>& loads) {
    static const QString kTitles[] = {QStringLiteral("Starting load"),
                                      QStringLiteral("Final load")};
    QString html = QStringLiteral("<table>\n<thead><tr><th>Register</th>");
    const std::size_t columns = std::min<std::size_t>(loads.size(), 2);
    for (std::size_t c = 0; c < columns; ++c) html += QStringLiteral("<th>%1</th>").arg(kTitles[c]);
    html += QStringLiteral("</tr></thead>\n");
    for (std::size_t row = 0; row < loads[0].size(); ++row) {
        html += QStringLiteral("<tr><td>%1</td>").arg(text(loads[0][row].name));
        for (std::size_t c = 0; c < columns; ++c) {
            const Field value = row < loads[c].size() ? loads[c][row].value : std::nullopt;
            html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatGeneral(value));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString registersSection(const InstallationRecord& r) {
    if (!r.tuning || r.tuning->loads.empty()) {
        return notRun(QStringLiteral("Registers loaded"),
                      QStringLiteral("No registers were loaded by the tuning."));
    }
    return section(QStringLiteral("Registers loaded"), registersTable(r.tuning->loads));
}

QString databaseQ(double q) {
    return QStringLiteral("%1 (%2 to %3)")
        .arg(number(q), formatDecimals(q - q * 0.1, 2), formatDecimals(q + q * 0.1, 2));
}

QString responseRow(const ResponseTrace& t) {
    QString html = QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(t.filter).arg(t.sweep);
    if (!t.checked || !t.usable) {
        return html + QStringLiteral(
                          "<td colspan=\"5\">no usable Q from this sweep</td>"
                          "<td>%1</td><td>no</td></tr>\n")
                          .arg(databaseQ(t.databaseQ));
    }
    for (double v : {t.calQ, t.lowerEdge, t.centre, t.upperEdge, t.peak})
        html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatDecimals(v, 2));
    return html + QStringLiteral("<td>%1</td><td>%2</td></tr>\n")
                      .arg(databaseQ(t.databaseQ), yesNo(t.matched));
}

QString tuningSection(const InstallationRecord& r) {
    if (!r.tuning) {
        return notRun(QStringLiteral("Filter tuning"),
                      QStringLiteral("The filters were not tuned in this run."));
    }
    const TuningRecord& t = *r.tuning;
    QString body =
        table({{QStringLiteral("Outcome"),
                t.stored ? QStringLiteral("stored in the unit")
                         : QStringLiteral("stopped, nothing stored: ") + text(t.stopped)}});
    body += QStringLiteral(
                "<table class=\"short\">\n<tr><th>Filter</th><th>Best tune pot</th><th>Final Q pot</th></tr>\n"
                "<tr><td>1</td><td class=\"number\">%1</td><td class=\"number\">%2</td></tr>\n"
                "<tr><td>2</td><td class=\"number\">%3</td><td class=\"number\">%4</td></tr>\n"
                "</table>\n")
                .arg(number(t.BestPot1), number(t.FinalQ1), number(t.BestPot2), number(t.FinalQ2));
    if (!t.responses.empty()) {
        body += QStringLiteral(
            "<table class=\"short\">\n<tr><th>Filter</th><th>Sweep</th><th>Measured Q</th>"
            "<th>Lower edge (kHz)</th><th>Centre (kHz)</th><th>Upper edge (kHz)</th>"
            "<th>Peak (V)</th><th>Database Q</th><th>Match</th></tr>\n");
        for (const ResponseTrace& trace : t.responses) body += responseRow(trace);
        body += QStringLiteral("</table>\n");
    }
    body += tuningFigures(t);
    return section(QStringLiteral("Filter tuning"), body);
}

// The harbour test reads the gain the unit holds at that moment: before a calibration that is
// the stored one, after it the calibrated one. Its place beside the calibration says which.
QString harbourWhen(const InstallationRecord& r) {
    const QString at = clockTime(r.harbour->ran);
    if (!r.calibration) return at;
    return r.harbour->ran <= r.calibration->ran
               ? at + QStringLiteral(", before the calibration at sea")
               : at + QStringLiteral(", after the calibration at sea");
}

QString harbourSection(const InstallationRecord& r) {
    if (!r.harbour) return notRun(QStringLiteral("Harbour test"), QString());
    const HarbourRecord& h = *r.harbour;
    const std::pair<QString, QString> when{QStringLiteral("Run at"), harbourWhen(r)};
    if (!h.savedGimbalGain) {
        return section(QStringLiteral("Harbour test"),
                       table({{QStringLiteral("Result"),
                               QStringLiteral("not passed: the unit did not give its gain")},
                              when}));
    }
    return section(QStringLiteral("Harbour test"),
                   table({{QStringLiteral("Result"),
                           h.passed ? QStringLiteral("passed") : QStringLiteral("not passed")},
                          when,
                          {QStringLiteral("Data lines heard"), QString::number(h.dataLines)},
                          {QStringLiteral("Gain of the unit before and after"),
                           QString::number(*h.savedGimbalGain)}}));
}

QString calibrationSection(const InstallationRecord& r) {
    if (!r.calibration) return notRun(QStringLiteral("Calibration at sea"), QString());
    const CalibrationRecord& c = *r.calibration;
    return section(QStringLiteral("Calibration at sea"),
                   table({{QStringLiteral("Run at"), clockTime(c.ran)},
                          {QStringLiteral("Gimbal gain"), number(c.finalGimbalGain)},
                          {QStringLiteral("TxIC"), QString::number(c.TxIC)},
                          {QStringLiteral("Last TXP read"), number(c.TXP)},
                          {QStringLiteral("TXP tries"), QString::number(c.tries)},
                          {QStringLiteral("Stored in the unit"),
                           c.stored ? QStringLiteral("yes (Finish)")
                                    : QStringLiteral("not yet: Finish stores it")}}));
}

QString fileSafe(const QString& serialNumber) {
    QString safe;
    for (QChar c : serialNumber) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-')
            safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

}  // namespace

QString renderReport(const InstallationRecord& record) {
    const QString serial = record.unit ? record.unit->serialNumber : QString();
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Tavrin KT installation report %1</title>\n<style>\n%2</style>\n"
                       "</head>\n<body>\n<h1>Tavrin KT installation report</h1>\n")
                       .arg(text(serial), kStyle);
    html += QStringLiteral("<p>Made %1</p>\n")
                .arg(record.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!record.practiceNote.isEmpty())
        html += QStringLiteral("<p class=\"practice\">%1</p>\n").arg(text(record.practiceNote));
    html += programSection(record.program) + unitSection(record) + portsSection(record) + channelSection(record) +
            selfTestSection(record) + settingsSection(record) + registersSection(record) +
            tuningSection(record) + harbourSection(record) + calibrationSection(record);
    return html + QStringLiteral("</body>\n</html>\n");
}

QString reportFileName(const QString& serialNumber, const QDateTime& when) {
    return QStringLiteral("report-%1-%2.html")
        .arg(fileSafe(serialNumber), when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

// Created empty and exclusively, so two runs saving in the same minute never both take it.
// Where the folder cannot be written the name is returned all the same: writing the report
// then tells why.
QString newReportPath(const QString& folder, const QString& serialNumber, const QDateTime& when) {
    const QDir dir(folder);
    const QString name = reportFileName(serialNumber, when);
    const QString stem = name.chopped(int(QStringLiteral(".html").size()));
    QString path = dir.filePath(name);
    for (int suffix = 2;; ++suffix) {
        noteFileWrite(path);
        QFile reserved(path);
        if (reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            giveToSudoCaller(reserved);
            break;
        }
        if (!QFileInfo::exists(path)) break;
        path = dir.filePath(QStringLiteral("%1-%2.html").arg(stem).arg(suffix));
    }
    return QDir::toNativeSeparators(path);
}

WrittenReport writeReport(const InstallationRecord& record, const QString& path) {
    return writeReportPage(renderReport(record), path);
}

WrittenReport writeReportPage(const QString& page, const QString& path) {
    WrittenReport written;
    written.path = path;
    if (!writeFileAtomically(written.path, page.toUtf8(), &written.error) &&
        written.error.isEmpty())
        written.error =
            QCoreApplication::translate("InstallationReport", "the file could not be saved");
    return written;
}

}  // namespace kt
