/*
 * Builds the installation report as one HTML page, and reserves and writes the file that holds it.
 * renderReport writes a head with the embedded style sheet, then one section for each stage of the
 * record in a set order. Each section helper returns either a filled table or a "Not run" note
 * when its part of the record is absent. Text taken from the record is escaped through text() or
 * chosen(), while labels and headings are Qt translations in the InstallationReport context, so
 * the page appears in the spoken language. newReportPath first claims a unique file name, and
 * writeReport or writeReportPage then writes the finished page to that path as a whole.
 */
#include "wizard/installation_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <initializer_list>
#include <numeric>

#include "charts/charts_module.h"
#include "frame/languages.h"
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
    // Every UTF-16 unit of category Other_Control becomes U+FFFD before escaping, and that
    // includes tab, newline and carriage return. toHtmlEscaped then turns <, >, & and " into
    // entities, so the result fits in element text or a double-quoted attribute.
    QString shown = raw;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
    }
    return shown.toHtmlEscaped();
}

// Words a page chose, kept in English by the record and marked by the page in its own
// translation context: shown in the language the report is written in.
QString chosen(const char* pageContext, const QString& english) {
    // markedPhrase looks the English phrase up under the page's context, and shown() gives the
    // wording to display. That wording is then escaped like any other outside text.
    return text(markedPhrase(pageContext, english).shown());
}

QString number(double value) {
    return formatGeneral(value);
}
// An empty value is written as the translated word "none" instead of a number, so the cell is
// never blank.
QString number(const std::optional<int>& value) {
    return value ? QString::number(*value)
                 : QCoreApplication::translate("InstallationReport", "none");
}
// Gives the time of day only, to the second; the date appears once, at the top of the page.
QString clockTime(const QDateTime& when) {
    return when.toString(QStringLiteral("HH:mm:ss"));
}
QString yesNo(bool yes) {
    return yes ? QCoreApplication::translate("InstallationReport", "yes")
               : QCoreApplication::translate("InstallationReport", "no");
}

// Rows of label and value (the value already HTML).
using Rows = std::vector<std::pair<QString, QString>>;
// Labels go in as given, and values must already be HTML. The class "short" lets the style sheet
// keep the whole table on one printed page.
QString table(const Rows& rows) {
    QString html = QStringLiteral("<table class=\"short\">\n");
    for (const auto& [label, value] : rows)
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(label, value);
    return html + QStringLiteral("</table>\n");
}

// The multi-argument arg fills both markers in one pass, so a "%2" inside the title is never
// replaced by the body.
QString section(const QString& title, const QString& body) {
    return QStringLiteral("<section>\n<h2>%1</h2>\n%2</section>\n").arg(title, body);
}

// An empty reason gives just "Not run.", which is what the harbour and calibration sections pass.
// Otherwise the reason follows in the same italic paragraph.
QString notRun(const QString& title, const QString& why) {
    const QString words =
        why.isEmpty() ? QCoreApplication::translate("InstallationReport", "Not run.")
                      : QCoreApplication::translate("InstallationReport", "Not run. %1").arg(why);
    return section(title, QStringLiteral("<p class=\"not-run\">%1</p>\n").arg(words));
}

// A plot as an SVG picture inside the page: the report stays one file and prints sharp.
QString figure(const QByteArray& svg, const QString& caption) {
    // The SVG bytes are base64-encoded into a data URI, so no side file is needed. The caption
    // serves both as the image's alt text and as its visible caption.
    return QStringLiteral(
               "<figure><img alt=\"%1\" src=\"data:image/svg+xml;base64,%2\">"
               "<figcaption>%1</figcaption></figure>\n")
        .arg(caption, QString::fromLatin1(svg.toBase64()));
}

// The tuning plots, or why there are none.
QString tuningFigures(const TuningRecord& t) {
    // True when at least one response trace belongs to the given filter; that filter's chart is
    // drawn only then.
    const auto plotted = [&t](int filter) {
        return std::any_of(t.responses.begin(), t.responses.end(),
                           [filter](const ResponseTrace& x) { return x.filter == filter; });
    };
    // With no sweep data and no trace for filter 1 or 2, the empty string adds nothing to the
    // section, not even a note about the charts.
    if (!t.sweeps[0] && !t.sweeps[1] && !plotted(1) && !plotted(2)) return QString();
    QString whyNot;
    // charts() is asked for only when there is something to plot. If it returns null, whatever
    // text it left in whyNot is shown, escaped, in place of the figures.
    const ChartsModule* module = charts(&whyNot);
    if (!module) {
        return QStringLiteral("<p class=\"not-run\">%1</p>\n")
            .arg(QCoreApplication::translate("InstallationReport", "The plots cannot be drawn: %1")
                     .arg(whyNot)
                     .toHtmlEscaped());
    }
    QString figures;
    // One chart covers both sweeps and is drawn when either sweep is present; the pair is passed
    // whole.
    if (t.sweeps[0] || t.sweeps[1])
        figures += figure(module->sweepChartSvg(t.sweeps),
                          QCoreApplication::translate("InstallationReport", "Tune-pot sweeps"));
    // Only filters 1 and 2 are charted. Each call gets the filter number and the whole trace list.
    for (int filter : {1, 2}) {
        if (plotted(filter)) {
            figures +=
                figure(module->responseChartSvg(filter, t.responses),
                       QCoreApplication::translate("InstallationReport", "Filter %1 response")
                           .arg(filter));
        }
    }
    return figures;
}

// The language the report is written in, by its own name.
QString spokenLanguageName() {
    // Matches the current language code against the shipped list. A code that is not listed is
    // shown as the code itself.
    const QString code = spokenLanguage();
    for (const Language& language : shippedLanguages()) {
        if (language.code == code) return language.name;
    }
    return code;
}

QString programSection(const ProgramRecord& p) {
    // An empty version or variant name reads "not known" instead of leaving a blank cell.
    const QString version = p.version.isEmpty()
                                ? QCoreApplication::translate("InstallationReport", "not known")
                                : text(p.version);
    const QString name = p.name.isEmpty()
                             ? QCoreApplication::translate("InstallationReport", "not known")
                             : text(p.name);
    // The variant row also states the pause from amplitudeSettleMs. For example, 50 reads "(a 50
    // ms pause in each amplitude reading)".
    return section(
        QCoreApplication::translate("InstallationReport", "Program"),
        table({{QCoreApplication::translate("InstallationReport", "Program"),
                QCoreApplication::translate("InstallationReport", "Tavrin KT set-up wizard")},
               {QCoreApplication::translate("InstallationReport", "Variant"),
                QCoreApplication::translate("InstallationReport",
                                            "%1 (a %2 ms pause in each amplitude reading)")
                    .arg(name)
                    .arg(p.amplitudeSettleMs)},
               {QCoreApplication::translate("InstallationReport", "Version"), version},
               {QCoreApplication::translate("InstallationReport", "Language"),
                text(spokenLanguageName())}}));
}

QString unitSection(const InstallationRecord& r) {
    // Without a unit record the section says the unit was not found. renderReport reads the serial
    // from the same optional, so the page title then carries no serial.
    if (!r.unit)
        return notRun(QCoreApplication::translate("InstallationReport", "Unit"),
                      QCoreApplication::translate("InstallationReport", "The unit was not found."));
    const UnitRecord& u = *r.unit;
    // The system type is a phrase chosen on a page, so it is translated in that page's context.
    // The serial number and version come from the unit and are only escaped.
    return section(
        QCoreApplication::translate("InstallationReport", "Unit"),
        table({{QCoreApplication::translate("InstallationReport", "Serial number"),
                text(u.serialNumber)},
               {QCoreApplication::translate("InstallationReport", "System type"),
                u.systemType.isEmpty()
                    ? QCoreApplication::translate("InstallationReport", "not known")
                    : chosen("Form3", u.systemType)},
               {QCoreApplication::translate("InstallationReport", "Version"), text(u.version)}}));
}

QString portsSection(const InstallationRecord& r) {
    if (!r.ports) {
        return notRun(QCoreApplication::translate("InstallationReport", "Ports"),
                      QCoreApplication::translate("InstallationReport",
                                                  "The port settings files were not written."));
    }
    const PortsRecord& p = *r.ports;
    // The GPS port is listed in every case, since the settings file was written with it either
    // way. For example, gpsPort 3 with gpsFound false gives "COM3 (no GPS found; this port was
    // written)".
    const QString gps =
        p.gpsFound ? QStringLiteral("COM%1").arg(p.gpsPort)
                   : QCoreApplication::translate("InstallationReport",
                                                 "COM%1 (no GPS found; this port was written)")
                         .arg(p.gpsPort);
    return section(QCoreApplication::translate("InstallationReport", "Ports"),
                   table({{QCoreApplication::translate("InstallationReport", "Tavrin KT"),
                           QStringLiteral("COM%1").arg(p.devicePort)},
                          {QCoreApplication::translate("InstallationReport", "GPS"), gps}}));
}

QString channelSection(const InstallationRecord& r) {
    if (!r.channel) {
        return notRun(QCoreApplication::translate("InstallationReport", "Channel"),
                      QCoreApplication::translate("InstallationReport", "No channel was chosen."));
    }
    const ChannelRecord& c = *r.channel;
    // A stored frequency of zero counts as none held; any other value is shown in kHz.
    // straightToCalibration chooses between "calibration only" and "settings and tuning".
    return section(
        QCoreApplication::translate("InstallationReport", "Channel"),
        table({{QCoreApplication::translate("InstallationReport", "Channel"),
                QString::number(c.channel)},
               {QCoreApplication::translate("InstallationReport", "Frequency held before"),
                c.storedFrequency ? QStringLiteral("%1 kHz").arg(c.storedFrequency)
                                  : QCoreApplication::translate("InstallationReport", "none")},
               {QCoreApplication::translate("InstallationReport", "Chosen for"),
                c.straightToCalibration
                    ? QCoreApplication::translate("InstallationReport", "calibration only")
                    : QCoreApplication::translate("InstallationReport", "settings and tuning")}}));
}

// A row of table headings, each in the language spoken.
QString headingRow(std::initializer_list<const char*> headings) {
    // Callers mark each heading as an English literal with QT_TRANSLATE_NOOP, and it is translated
    // here at run time. The marker and this call must therefore use the same context.
    QString html = QStringLiteral("<tr>");
    for (const char* heading : headings) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(QCoreApplication::translate("InstallationReport", heading));
    }
    return html + QStringLiteral("</tr>\n");
}

// One row of measured values: how many readings, the lowest, the average and the highest.
QString measurementRow(const QString& what, const std::vector<double>& values, int decimals) {
    // The first two cells hold the label, as given, and the number of readings.
    QString html =
        QStringLiteral("<tr><td>%1</td><td class=\"number\">%2</td>").arg(what).arg(values.size());
    // With no readings, the three value columns merge into one "no reading" cell. Returning here
    // also keeps the average below from dividing by zero.
    if (values.empty())
        return html + QStringLiteral("<td colspan=\"3\">%1</td></tr>\n")
                          .arg(QCoreApplication::translate("InstallationReport", "no reading"));
    // One pass finds both extremes. For example, values {1, 2, 6} give count 3, lowest 1, average
    // 3 and highest 6, each written with the given number of decimals.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const double average = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    for (double v : {*lowest, average, *highest})
        html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatDecimals(v, decimals));
    return html + QStringLiteral("</tr>\n");
}

// English is spoken without a translation, where Qt has no plural forms: its singular is
// written here.
QString unreadableReplies(int count) {
    // Every other count, and every count in any other language, goes through Qt's %n plural
    // translation, whose English source is the plural wording.
    if (count == 1 && spokenLanguage() == QLatin1String("en"))
        return QStringLiteral(
            "1 measurement reply was no reading; the log shows what the unit sent.");
    return QCoreApplication::translate(
        "InstallationReport",
        "%n measurement replies were no reading; the log shows what the unit sent.", nullptr,
        count);
}

QString measurementsTable(const SelfTestMeasurements& m) {
    // The five headings match the five cells each measurementRow writes: label, count, lowest,
    // average, highest. The V1, V2 and Vcc labels below are literal and not translated.
    QString html = QStringLiteral("<table class=\"short\">\n") +
                   headingRow({QT_TRANSLATE_NOOP("InstallationReport", "Measured"),
                               QT_TRANSLATE_NOOP("InstallationReport", "Readings"),
                               QT_TRANSLATE_NOOP("InstallationReport", "Lowest"),
                               QT_TRANSLATE_NOOP("InstallationReport", "Average"),
                               QT_TRANSLATE_NOOP("InstallationReport", "Highest")});
    // The degree sign's escape ends its literal: Qt's lupdate would read the C as a hex digit.
    html += measurementRow(QCoreApplication::translate("InstallationReport", "Input current (mA)"),
                           m.currentMilliamps, 1) +
            measurementRow(QStringLiteral("V1 (V)"), m.v1Volts, 2) +
            measurementRow(QStringLiteral("V2 (V)"), m.v2Volts, 2) +
            measurementRow(QCoreApplication::translate("InstallationReport",
                                                       "Temperature (\u00b0"
                                                       "C)"),
                           m.temperatureCelsius, 1) +
            measurementRow(QStringLiteral("Vcc (V)"), m.vccVolts, 2);
    html += QStringLiteral("</table>\n");
    // The note about unreadable replies follows the table only when at least one reply could not
    // be read.
    if (m.unreadable > 0) {
        html += QStringLiteral("<p>%1</p>\n").arg(unreadableReplies(m.unreadable));
    }
    return html;
}

QString selfTestSection(const InstallationRecord& r) {
    // A missing self-test record is always explained as the case of a unit that already had a
    // channel set up.
    if (!r.selfTest) {
        return notRun(QCoreApplication::translate("InstallationReport", "Self test"),
                      QCoreApplication::translate(
                          "InstallationReport",
                          "A unit that already has a channel set up is not self-tested."));
    }
    const SelfTestRecord& test = *r.selfTest;
    // Result and details come first; the details are the record's outcome phrase, escaped.
    QString body =
        table({{QCoreApplication::translate("InstallationReport", "Result"),
                test.passed ? QCoreApplication::translate("InstallationReport", "passed")
                            : QCoreApplication::translate("InstallationReport", "not passed")},
               {QCoreApplication::translate("InstallationReport", "Details"),
                text(test.outcome.shown())}});
    // The measurement table is added only when some measurements were kept.
    if (!test.measured.empty()) body += measurementsTable(test.measured);
    return section(QCoreApplication::translate("InstallationReport", "Self test"), body);
}

QString settingsSection(const InstallationRecord& r) {
    if (!r.settings) {
        return notRun(QCoreApplication::translate("InstallationReport", "Customer settings"),
                      QCoreApplication::translate("InstallationReport",
                                                  "No customer settings were entered."));
    }
    const SettingsRecord& s = *r.settings;
    // The depth unit is translated once in the Form6 context and appended after a space to each
    // depth shown.
    const QString unit = chosen("Form6", s.depthUnit);
    // The maximum depth may be left blank and then reads "not entered". The minimum depth is shown
    // as entered, even when empty.
    return section(
        QCoreApplication::translate("InstallationReport", "Customer settings"),
        table(
            {{QCoreApplication::translate("InstallationReport", "Echosounder frequency"),
              QStringLiteral("%1 kHz").arg(s.frequency)},
             {QCoreApplication::translate("InstallationReport", "Minimum depth"),
              text(s.minDepth) + u' ' + unit},
             {QCoreApplication::translate("InstallationReport", "Maximum depth"),
              s.maxDepth.isEmpty()
                  ? QCoreApplication::translate("InstallationReport", "not entered")
                  : text(s.maxDepth) + u' ' + unit},
             {QCoreApplication::translate("InstallationReport", "Power"), chosen("Form6", s.power)},
             {QCoreApplication::translate("InstallationReport", "Transducer beam"),
              chosen("Form6", s.transducer)},
             {QCoreApplication::translate("InstallationReport", "Procedure number"),
              QString::number(s.procedureNo)}}));
}

QString registersTable(const std::vector<RegisterLoad>& loads) {
    // Column titles go by position: the first load is the starting one and the second is the final
    // one.
    const QString kTitles[] = {QCoreApplication::translate("InstallationReport", "Starting load"),
                               QCoreApplication::translate("InstallationReport", "Final load")};
    QString html = QStringLiteral("<table>\n<thead><tr><th>%1</th>")
                       .arg(QCoreApplication::translate("InstallationReport", "Register"));
    // At most two loads are shown; a third or later load is not displayed.
    const std::size_t columns = std::min<std::size_t>(loads.size(), 2);
    for (std::size_t c = 0; c < columns; ++c) html += QStringLiteral("<th>%1</th>").arg(kTitles[c]);
    html += QStringLiteral("</tr></thead>\n");
    // Rows and register names follow the first load, so loads must not be empty; registersSection
    // checks this before calling.
    for (std::size_t row = 0; row < loads[0].size(); ++row) {
        html += QStringLiteral("<tr><td>%1</td>").arg(text(loads[0][row].name));
        for (std::size_t c = 0; c < columns; ++c) {
            // Where the second load is shorter than the first, its cell gets formatGeneral of an
            // empty value instead of an index past its end.
            const Field value = row < loads[c].size() ? loads[c][row].value : std::nullopt;
            html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatGeneral(value));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString registersSection(const InstallationRecord& r) {
    // A missing tuning record and a tuning with no loads both give the not-run note, so
    // registersTable always gets at least one load.
    if (!r.tuning || r.tuning->loads.empty()) {
        return notRun(QCoreApplication::translate("InstallationReport", "Registers loaded"),
                      QCoreApplication::translate("InstallationReport",
                                                  "No registers were loaded by the tuning."));
    }
    return section(QCoreApplication::translate("InstallationReport", "Registers loaded"),
                   registersTable(r.tuning->loads));
}

// Shows the database Q with a band of 10 % on each side, the bounds to two decimals. For example,
// q = 20 gives bounds 18 and 22.
QString databaseQ(double q) {
    return QCoreApplication::translate("InstallationReport", "%1 (%2 to %3)")
        .arg(number(q), formatDecimals(q - q * 0.1, 2), formatDecimals(q + q * 0.1, 2));
}

QString responseRow(const ResponseTrace& t) {
    // Every row has nine cells, matching the nine headings that tuningSection writes.
    QString html = QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(t.filter).arg(t.sweep);
    // A trace that was not checked or is not usable gets one cell spanning the five measured
    // columns. Its database Q is still shown, and its Match cell always reads "no".
    if (!t.checked || !t.usable) {
        return html + QStringLiteral("<td colspan=\"5\">%1</td><td>%2</td><td>%3</td></tr>\n")
                          .arg(QCoreApplication::translate("InstallationReport",
                                                           "no usable Q from this sweep"),
                               databaseQ(t.databaseQ), yesNo(false));
    }
    // The order must match the headings: measured Q, lower edge, centre, upper edge, peak.
    for (double v : {t.calQ, t.lowerEdge, t.centre, t.upperEdge, t.peak})
        html += QStringLiteral("<td class=\"number\">%1</td>").arg(formatDecimals(v, 2));
    return html + QStringLiteral("<td>%1</td><td>%2</td></tr>\n")
                      .arg(databaseQ(t.databaseQ), yesNo(t.matched));
}

QString tuningSection(const InstallationRecord& r) {
    if (!r.tuning) {
        return notRun(QCoreApplication::translate("InstallationReport", "Filter tuning"),
                      QCoreApplication::translate("InstallationReport",
                                                  "The filters were not tuned in this run."));
    }
    const TuningRecord& t = *r.tuning;
    // The outcome is either "stored in the unit" or the reason the tuning stopped, escaped.
    QString body =
        table({{QCoreApplication::translate("InstallationReport", "Outcome"),
                t.stored ? QCoreApplication::translate("InstallationReport", "stored in the unit")
                         : QCoreApplication::translate("InstallationReport",
                                                       "stopped, nothing stored: %1")
                               .arg(text(t.stopped.shown()))}});
    // %5 is the heading row, placed first in the template but passed last. The single-pass
    // multi-argument arg keeps any value from being re-read as a marker. Filter 1 takes the first
    // pair of pot values and filter 2 the second.
    body += QStringLiteral(
                "<table class=\"short\">\n%5"
                "<tr><td>1</td><td class=\"number\">%1</td><td class=\"number\">%2</td></tr>\n"
                "<tr><td>2</td><td class=\"number\">%3</td><td class=\"number\">%4</td></tr>\n"
                "</table>\n")
                .arg(number(t.BestPot1), number(t.FinalQ1), number(t.BestPot2), number(t.FinalQ2),
                     headingRow({QT_TRANSLATE_NOOP("InstallationReport", "Filter"),
                                 QT_TRANSLATE_NOOP("InstallationReport", "Best tune pot"),
                                 QT_TRANSLATE_NOOP("InstallationReport", "Final Q pot")}));
    // The trace table appears only when traces exist. The figures are appended in either case, and
    // tuningFigures returns nothing when there is nothing to plot.
    if (!t.responses.empty()) {
        body += QStringLiteral("<table class=\"short\">\n") +
                headingRow({QT_TRANSLATE_NOOP("InstallationReport", "Filter"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Sweep"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Measured Q"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Lower edge (kHz)"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Centre (kHz)"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Upper edge (kHz)"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Peak (V)"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Database Q"),
                            QT_TRANSLATE_NOOP("InstallationReport", "Match")});
        for (const ResponseTrace& trace : t.responses) body += responseRow(trace);
        body += QStringLiteral("</table>\n");
    }
    body += tuningFigures(t);
    return section(QCoreApplication::translate("InstallationReport", "Filter tuning"), body);
}

// The harbour test reads the gain the unit holds at that moment: before a calibration that is
// the stored one, after it the calibrated one. Its place beside the calibration says which.
QString harbourWhen(const InstallationRecord& r) {
    // Requires a harbour record; harbourSection checks for one before calling.
    const QString at = clockTime(r.harbour->ran);
    if (!r.calibration) return at;
    // Equal times count as before the calibration.
    return r.harbour->ran <= r.calibration->ran
               ? QCoreApplication::translate("InstallationReport",
                                             "%1, before the calibration at sea")
                     .arg(at)
               : QCoreApplication::translate("InstallationReport",
                                             "%1, after the calibration at sea")
                     .arg(at);
}

QString harbourSection(const InstallationRecord& r) {
    if (!r.harbour)
        return notRun(QCoreApplication::translate("InstallationReport", "Harbour test"), QString());
    const HarbourRecord& h = *r.harbour;
    // The time row is built once and used in both forms of the table.
    const std::pair<QString, QString> when{
        QCoreApplication::translate("InstallationReport", "Run at"), harbourWhen(r)};
    // Without the gain, the test is reported as not passed whatever its passed flag says, and the
    // data-line and gain rows are left out.
    if (!h.savedGimbalGain) {
        return section(
            QCoreApplication::translate("InstallationReport", "Harbour test"),
            table({{QCoreApplication::translate("InstallationReport", "Result"),
                    QCoreApplication::translate("InstallationReport",
                                                "not passed: the unit did not give its gain")},
                   when}));
    }
    // The one saved gain fills the "before and after" row.
    return section(
        QCoreApplication::translate("InstallationReport", "Harbour test"),
        table({{QCoreApplication::translate("InstallationReport", "Result"),
                h.passed ? QCoreApplication::translate("InstallationReport", "passed")
                         : QCoreApplication::translate("InstallationReport", "not passed")},
               when,
               {QCoreApplication::translate("InstallationReport", "Data lines heard"),
                QString::number(h.dataLines)},
               {QCoreApplication::translate("InstallationReport",
                                            "Gain of the unit before and after"),
                QString::number(*h.savedGimbalGain)}}));
}

QString calibrationSection(const InstallationRecord& r) {
    if (!r.calibration)
        return notRun(QCoreApplication::translate("InstallationReport", "Calibration at sea"),
                      QString());
    const CalibrationRecord& c = *r.calibration;
    // stored says whether Finish has already written the calibration into the unit; until then,
    // the row says that Finish stores it.
    return section(
        QCoreApplication::translate("InstallationReport", "Calibration at sea"),
        table({{QCoreApplication::translate("InstallationReport", "Run at"), clockTime(c.ran)},
               {QCoreApplication::translate("InstallationReport", "Gimbal gain"),
                number(c.finalGimbalGain)},
               {QCoreApplication::translate("InstallationReport", "TxIC"), QString::number(c.TxIC)},
               {QCoreApplication::translate("InstallationReport", "Last TXP read"), number(c.TXP)},
               {QCoreApplication::translate("InstallationReport", "TXP tries"),
                QString::number(c.tries)},
               {QCoreApplication::translate("InstallationReport", "Stored in the unit"),
                c.stored ? QCoreApplication::translate("InstallationReport", "yes (Finish)")
                         : QCoreApplication::translate("InstallationReport",
                                                       "not yet: Finish stores it")}}));
}

QString fileSafe(const QString& serialNumber) {
    QString safe;
    // Only ASCII letters, digits and '-' are kept, and every other character is dropped, not
    // replaced. For example, "KT 08/04" gives "KT0804", and a serial made only of dropped
    // characters gives "unknown".
    for (QChar c : serialNumber) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'-')
            safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

}  // namespace

QString renderReport(const InstallationRecord& record) {
    // With no unit the serial is empty, and the title shows only the report wording.
    const QString serial = record.unit ? record.unit->serialNumber : QString();
    // One multi-argument arg fills the language code, title, style sheet and heading in a single
    // pass, so a '%' in the style sheet or the serial stays as text. Only the title carries the
    // serial; the h1 does not.
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%2</title>\n<style>\n%3</style>\n"
                       "</head>\n<body>\n<h1>%4</h1>\n")
                       .arg(spokenLanguage(),
                            QCoreApplication::translate("InstallationReport",
                                                        "Tavrin KT installation report %1")
                                .arg(text(serial)),
                            kStyle,
                            QCoreApplication::translate("InstallationReport",
                                                        "Tavrin KT installation report"));
    // The making time is the record's written time, with the date, in the fixed form shown.
    html += QStringLiteral("<p>%1</p>\n")
                .arg(QCoreApplication::translate("InstallationReport", "Made %1")
                         .arg(record.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    // A practice note, when present, sits in a bordered bold paragraph above all sections.
    if (!record.practiceNote.isEmpty())
        html += QStringLiteral("<p class=\"practice\">%1</p>\n").arg(text(record.practiceNote));
    // The sections always appear in this order, each either filled or marked not run, so every
    // report has the same outline.
    html += programSection(record.program) + unitSection(record) + portsSection(record) +
            channelSection(record) + selfTestSection(record) + settingsSection(record) +
            registersSection(record) + tuningSection(record) + harbourSection(record) +
            calibrationSection(record);
    return html + QStringLiteral("</body>\n</html>\n");
}

QString reportFileName(const QString& serialNumber, const QDateTime& when) {
    // The time is kept to the minute, so two runs in the same minute differ only by the suffix
    // that newReportPath adds.
    return QStringLiteral("report-%1-%2.html")
        .arg(fileSafe(serialNumber), when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

// Created empty and exclusively, so two runs saving in the same minute never both take it.
// Where the folder cannot be written the name is returned all the same: writing the report
// then tells why.
QString newReportPath(const QString& folder, const QString& serialNumber, const QDateTime& when) {
    const QDir dir(folder);
    const QString name = reportFileName(serialNumber, when);
    // The stem is the name without ".html", so a suffix goes before the extension: a taken name
    // gets "-2", then "-3", and so on.
    const QString stem = name.chopped(int(QStringLiteral(".html").size()));
    QString path = dir.filePath(name);
    for (int suffix = 2;; ++suffix) {
        noteFileWrite(path);
        QFile reserved(path);
        // NewOnly fails when the file exists, so the create call itself decides which run gets a
        // name. The reserved file stays empty and is closed when reserved goes out of scope.
        if (reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            giveToSudoCaller(reserved);
            break;
        }
        // A failed open on a name that does not exist is not a clash, so trying further names
        // would not help, and the loop stops with this one.
        if (!QFileInfo::exists(path)) break;
        path = dir.filePath(QStringLiteral("%1-%2.html").arg(stem).arg(suffix));
    }
    // The path is returned with the platform's own separators.
    return QDir::toNativeSeparators(path);
}

WrittenReport writeReport(const InstallationRecord& record, const QString& path) {
    // Renders and then writes, so it has the same thread needs as renderReport.
    return writeReportPage(renderReport(record), path);
}

WrittenReport writeReportPage(const QString& page, const QString& path) {
    WrittenReport written;
    written.path = path;
    // When writeFileAtomically fails without giving a reason, a generic translated reason is set,
    // so a failure always leaves error non-empty. The path is returned either way.
    if (!writeFileAtomically(written.path, page.toUtf8(), &written.error) &&
        written.error.isEmpty())
        written.error =
            QCoreApplication::translate("InstallationReport", "the file could not be saved");
    return written;
}

}  // namespace kt
