// The real ktgain, in practice with --replay, against a recorded run of itself served on a
// pseudo-terminal: the same run matches the recording; a recording edited at one byte is
// named at that line, and the tool, facing a silent unit from there, still ends.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "link/settings_files.h"

namespace {

struct Ran {
    int status;
    QString said;
};

// ktgain headless at 5x against the journal, its practice files in a fresh folder that
// holds the comms.ini of the recording (the unit on COM3).
Ran replayTool(const QString& journal) {
    QTemporaryDir folder;
    QFile comms(folder.filePath("comms.ini"));
    if (!comms.open(QIODevice::WriteOnly)) return {-1, "no comms.ini"};
    comms.write(kt::commsLine(1, 3));
    comms.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(KT_GAIN_PROGRAM, {"--simulate", "--autopilot", "--speed", "5", "--replay",
                                    journal, "--simulation-folder", folder.path()});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "did not end"};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
}

}  // namespace

TEST(ToolReplay, TheSameRunMatchesItsRecordingOverPseudoTerminals) {
    const Ran ran = replayTool(KT_JOURNALS_FOLDER "/ktgain.wire.log");
    EXPECT_EQ(ran.status, 0) << ran.said.toStdString();
    EXPECT_TRUE(
        ran.said.contains("Replay: the program's bytes match the recording (19 bytes, 7 reads)"))
        << ran.said.toStdString();
}

TEST(ToolReplay, ARecordingEditedAtOneByteIsNamedAtThatLineAndTheToolEnds) {
    QFile recorded(KT_JOURNALS_FOLDER "/ktgain.wire.log");
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    QByteArray journal = recorded.readAll();
    ASSERT_TRUE(journal.contains("\n3427 send 117\n"));
    journal.replace("\n3427 send 117\n", "\n3427 send 118\n");  // line 22
    QTemporaryDir dir;
    QFile edited(dir.filePath("edited.wire.log"));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(journal);
    edited.close();

    const Ran ran = replayTool(edited.fileName());
    EXPECT_EQ(ran.status, 1);
    EXPECT_TRUE(
        ran.said.contains("Replay difference at line 22 (COM3): the recording sends 118 "
                          "here; the program sent 117"))
        << ran.said.toStdString();
    EXPECT_TRUE(ran.said.contains("ktgain NOT completed")) << ran.said.toStdString();
}
