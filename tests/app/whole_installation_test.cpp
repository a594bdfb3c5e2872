// The real wizard program, headless, on the simulated unit: the autopilot plays a whole
// installation and the outcome is checked in the files a technician would look at. Then the
// two tools run headless on the unit the wizard left.

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "link/numbers.h"

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The log's messages, one per line as the log writes them (a message may span lines when
// the unit's data lines carry their own line ends; those are kept whole here).
QStringList logMessages(const QString& folder) {
    QStringList messages;
    const QString text = QString::fromLatin1(readFile(folder + "/log.txt"));
    static const QRegularExpression line(QStringLiteral("\"(.*?)\",#[0-9: -]+#\r\n"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = line.globalMatch(text); it.hasNext();) messages << it.next().captured(1);
    return messages;
}

// Runs one of the programs headless with the autopilot in practice mode on `folder`.
int runPractice(const QString& program, const QString& speed, const QString& folder,
                QString* output) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program,
                  {"--simulate", "--autopilot", "--speed", speed, "--simulation-folder", folder});
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
    }
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int runWizard(const QString& folder, QString* output) {
    return runPractice(QStringLiteral(KT_WIZARD_PROGRAM), "10", folder, output);
}

QJsonObject unitState(const QString& folder) {
    return QJsonDocument::fromJson(readFile(folder + "/simulated-unit.json")).object();
}

int storedGain(const QString& folder) {
    return unitState(folder)["registers"].toObject()["97"].toInt(-1);
}

// Every file under the program folder with its size and time of change.
QStringList filesIn(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo file(it.next());
        files << QStringLiteral("%1 %2 %3")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

// Index of the first message at or after `from` that starts with `start`, or -1.
int find(const QStringList& messages, const QString& start, int from) {
    for (int i = from; i < messages.size(); ++i) {
        if (messages[i].startsWith(start)) return i;
    }
    return -1;
}

}  // namespace

TEST(WholeInstallation, NewUnitThenConfiguredUnitThenTheTools) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/practice";
    const QString programFolder = QFileInfo(QStringLiteral(KT_WIZARD_PROGRAM)).absolutePath();
    const QStringList programFiles = filesIn(programFolder);
    QString output;
    ASSERT_EQ(runWizard(folder, &output), 0) << output.toStdString();

    const QStringList first = logMessages(folder);
    const QStringList expectedOrder = {
        "Serial No of KT is KT080421",
        "system selftest started",
        "Loading Jam values started.... E1IC= ",
        "[Input Current ,V1,V2 values]",
        "[Temparature value]",
        "[Vcc value]",
        "system selftest Finished",
        "***Customer Settings Selected***  Frequency by combo= 200 Other(if) =  Parameter= Metres MinDepth= 3 ",
        " E1 Integration constant= ",
        "Filter1 Tuning starts",
        "RFVolt=",
        "Filter1 Tuning Finished",
        "Filter1 Bodeplot starts",
        "LSB= ",
        "Filter2 Tuning starts",
        "Filter2 Tuning Finished",
        "Filter2 Bodeplot starts",
        "LSB= ",
        " E1 Integration constant= ",
        "Final RF Pot Values are Tune1= ",
        "Calibration starts..",
        " DealyTimeout(1.2 times of actual time and multiple of 10ms)=",
        " Set TxIC value as ",
        "Calibration Finished and final gain value set to ..",
    };
    int at = 0;
    for (const QString& start : expectedOrder) {
        const int found = find(first, start, at);
        ASSERT_GE(found, 0) << "missing after line " << at << ": " << start.toStdString();
        at = found + 1;
    }
    EXPECT_GE(find(first, "[Harbour Test Starts at Frequency, Channel]", 0), 0);

    // The settings files, byte for byte: GPS on COM1, unit on COM3, a 4-channel unit.
    EXPECT_EQ(readFile(folder + "/comms.ini"), " 1   3 \r\n");
    EXPECT_EQ(readFile(folder + "/Plotvane/comms.ini"), " 1   3 \r\n");
    EXPECT_EQ(readFile(folder + "/banks.ini"), " 4 \r\n");

    // What the unit stored: channel 1 at 200 kHz, calibrated, with the calibrated gain.
    const QJsonObject unit = unitState(folder);
    const QJsonObject channel1 = unit["channels"].toArray()[0].toObject();
    EXPECT_EQ(channel1["frequency"].toInt(), 200);
    EXPECT_EQ(channel1["calibrated"].toInt(), 1);
    const QString finalLine = first[find(first, "Calibration Finished and final gain value set to ..", 0)];
    const QString gain = finalLine.section("..", 1).section(' ', 0, 0);
    EXPECT_EQ(QString::number(unit["registers"].toObject()["97"].toInt()), QString::number(static_cast<int>(kt::roundHalfEven(gain.toDouble()))))
        << finalLine.toStdString();

    // A second installation on the now configured unit goes to the settings without a self test.
    ASSERT_EQ(runWizard(folder, &output), 0) << output.toStdString();
    const QStringList second = logMessages(folder).mid(first.size());
    EXPECT_EQ(find(second, "system selftest started", 0), -1);
    EXPECT_GE(find(second, "***Customer Settings Selected***", 0), 0);
    EXPECT_GE(find(second, "Calibration Finished and final gain value set to ..", 0), 0);

    // The installation report of the run, beside the log, named on the terminal at the end.
    static const QRegularExpression reportLine(QStringLiteral("(?m)^Report: (.+)$"));
    const QString report = reportLine.match(output).captured(1).trimmed();
    EXPECT_TRUE(report.startsWith(folder + "/report-KT0421-")) << output.toStdString();
    const QByteArray html = readFile(report);
    EXPECT_TRUE(html.contains("yes (Finish)") && html.contains("data:image/svg+xml;base64,"));

    // The tools on the unit the wizard left, with the files it wrote: ktchannel keeps
    // channel 1, ktgain raises the gain by 10 % once and stores it.
    const int calibratedGain = storedGain(folder);
    const int before = logMessages(folder).size();
    ASSERT_EQ(runPractice(QStringLiteral(KT_CHANNEL_PROGRAM), "20", folder, &output), 0)
        << output.toStdString();
    ASSERT_EQ(runPractice(QStringLiteral(KT_GAIN_PROGRAM), "20", folder, &output), 0)
        << output.toStdString();
    // Without a desktop's power manager (a headless machine) each run notes once that the
    // computer could not be kept awake; those lines are not the tools' own.
    QStringList tools = logMessages(folder).mid(before);
    const qsizetype awakeNotes = tools.removeIf(
        [](const QString& line) { return line.startsWith("Could not keep the computer awake"); });
    EXPECT_LE(awakeNotes, 2) << "more than one line for a tool's run";
    ASSERT_EQ(tools.size(), 2) << tools.join('|').toStdString();
    EXPECT_EQ(tools[0], "New Channel selected is0");
    const QString prefix = "Final Gimble Gain set ";
    ASSERT_TRUE(tools[1].startsWith(prefix)) << tools[1].toStdString();
    const double working = tools[1].mid(prefix.size()).toDouble();
    EXPECT_NEAR(working, 1.1 * std::clamp(calibratedGain, 5, 230), 1e-9) << calibratedGain;
    EXPECT_EQ(storedGain(folder), static_cast<int>(kt::roundHalfEven(working)))
        << tools[1].toStdString();
    EXPECT_EQ(unitState(folder)["channels"].toArray()[0].toObject()["frequency"].toInt(), 200);

    EXPECT_EQ(filesIn(programFolder), programFiles) << "the programs' own folder was written";
}

// A tool run in practice leaves its journal in the practice folder: its steps, the port with
// its pseudo-terminal, the bytes, and the port closed before the end.
TEST(WireJournalOfATool, StepsPortBytesAndTheEndInOrder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/practice";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [name, text] :
         {std::pair{"/comms.ini", " 1   3 \r\n"}, {"/banks.ini", " 4 \r\n"}}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
    }
    QString output;
    ASSERT_EQ(runPractice(QStringLiteral(KT_CHANNEL_PROGRAM), "20", folder, &output), 0)
        << output.toStdString();

    QStringList events;  // each line without its time
    for (const QByteArray& line : readFile(folder + "/wire.log").split('\n')) {
        if (!line.isEmpty()) events << QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
    }
    const QString journal = events.join('\n');
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events.first().startsWith("start ktchannel ")) << journal.toStdString();
    EXPECT_TRUE(events.first().endsWith(" practice 20x")) << journal.toStdString();
    EXPECT_EQ(events.last(), "end");
    QStringList order;  // steps, opens, closes and the end, the bytes between left out
    for (const QString& event : events) {
        const QString kind = event.section(' ', 0, 0);
        if (kind == "step" || kind == "close" || kind == "end") order << event;
        if (kind == "open") order << event.section(' ', 0, 1) + " " + event.section(' ', 3);
    }
    EXPECT_EQ(order, QStringList({"step read unit", "open COM3 tool", "step apply channel",
                                  "step unload", "close COM3", "end"}))
        << journal.toStdString();
    static const QRegularExpression openLine("^open COM3 /dev/pts/[0-9]+ tool$");
    EXPECT_TRUE(events.filter(openLine).size() == 1) << journal.toStdString();
    EXPECT_TRUE(events.contains("send 33")) << journal.toStdString();  // the unit released
    EXPECT_FALSE(journal.contains("error")) << journal.toStdString();
}
