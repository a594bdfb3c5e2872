// kt-sim as a client sees it: started with options, reached through the serial link, its
// unit's stored settings kept in the state file across runs; with --replay, a recorded
// journal served back and the client's departures from it named.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "link/commands.h"
#include "link/serial_link.h"
#include "link/wire_journal_reader.h"
#include "sim/unit_state.h"

using namespace kt;
using namespace kt::cmd;

namespace {

// A running kt-sim and the device paths it printed.
struct KtSim {
    explicit KtSim(const QStringList& arguments) {
        process.start(KT_SIM_PROGRAM, arguments);
        for (bool started = false; !started && process.waitForReadyRead(5000);) {
            while (process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
                if (line.startsWith("unit: ")) unitPath = line.mid(6);
                if (line.startsWith("COM"))
                    ports[line.section(':', 0, 0).mid(3).toInt()] = line.section(' ', 1);
                started = line.startsWith("Stop with");
            }
        }
    }
    ~KtSim() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    int stop() {
        process.terminate();
        process.waitForFinished(5000);
        return process.exitCode();
    }
    // Waits for kt-sim to end by itself; its exit status, -1 when it did not.
    int ended() {
        if (!process.waitForFinished(10000)) return -1;
        return process.exitCode();
    }
    QProcess process;
    QString unitPath;
    std::map<int, QString> ports;  // with --replay
};

// A client that does on the line what a journal recorded, up to line `last`, then closes:
// its sends, pauses and reads (their bytes in decimal, as in the journal, "none" for
// nothing), with `change` applied to each event first.
QStringList playRecorded(Link& link, const QByteArray& journal, int last,
                         const std::function<void(JournalEvent&)>& change = {}) {
    QStringList reads;
    for (JournalEvent event : readWireJournal(journal.toStdString()).events) {
        if (event.line > last) break;
        if (change) change(event);
        switch (event.kind) {
            case JournalEvent::Kind::Open:
                link.OpenPort(event.port, PortProfile::Tool);
                break;
            case JournalEvent::Kind::Send:
                link.SendByte(event.value);
                break;
            case JournalEvent::Kind::Pause:
                link.Delay(event.value / 10);
                break;
            case JournalEvent::Kind::Close:
                link.ClosePort();
                break;
            case JournalEvent::Kind::Read: {
                const Reply reply = link.ReadReply();
                QStringList bytes;
                for (const char c : reply) bytes << QString::number(static_cast<unsigned char>(c));
                reads << (reply.empty() ? QStringLiteral("none") : bytes.join(' '));
                break;
            }
            default:
                break;
        }
    }
    link.ClosePort();
    return reads;
}

QByteArray recordedRun(const char* name) {
    QFile file(QStringLiteral(KT_JOURNALS_FOLDER "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QStringList recordedReads(const QByteArray& journal) {
    QStringList reads;
    for (const QString& line : QString::fromLatin1(journal).split('\n')) {
        if (line.section(' ', 1, 1) == "read") reads << line.section(' ', 2);
    }
    return reads;
}

int channelFrequency(Link& link, int channel) {
    for (int byte : {int(ATTENTION), int(SELECT_CHANNEL), channel, int(APPLY_CHANNEL),
                     int(GET_CHANNEL_FREQUENCY)}) {
        link.SendByte(byte);
    }
    link.Delay(100);  // 100 ms of real time at ten times the speed: room for a busy machine
    return replyByte(link.ReadReply()).value_or(-1);
}

}  // namespace

TEST(KtSim, ServesTheUnitAsConfiguredAndKeepsItsStateAcrossRuns) {
    QTemporaryDir dir;
    const QString state = dir.filePath("unit.json");
    RealClock clock(10);
    {
        KtSim sim({"--identity", "KT060007", "--frequencies", "200,0,0,50", "--state", state,
                   "--speed", "10", "--txp-never-in-window"});
        ASSERT_FALSE(sim.unitPath.isEmpty()) << sim.process.readAllStandardError().toStdString();
        SerialLink link(clock, PortMap({{3, sim.unitPath}}));
        link.OpenPort(3, PortProfile::Probe);
        link.SendText(' ');
        link.SendByte(GET_IDENTITY);
        link.Delay(100);
        EXPECT_EQ(link.ReadReply(), "KT060007");
        EXPECT_EQ(channelFrequency(link, 3), 50);

        link.SendByte(SET_TXIC);
        link.C2B(525);  // in the window on a healthy unit (525 x 3.9 = 2047.5)
        link.SendByte(GET_TXP);
        link.Delay(100);
        const auto txp = replyWord(link.ReadReply());
        ASSERT_TRUE(txp);
        EXPECT_TRUE(*txp < 1948 || *txp > 2148) << *txp;

        EXPECT_EQ(channelFrequency(link, 1), 0);
        link.SendByte(SET_CHANNEL_FREQUENCY);
        link.SendByte(120);
        link.SendByte(SAVE_SETTINGS);
        link.Delay(10);
        link.ClosePort();
        EXPECT_EQ(sim.stop(), 0);
    }
    Phrase error;
    const auto saved = sim::loadUnitState(state, &error);
    ASSERT_TRUE(saved) << error.english().toStdString();
    EXPECT_EQ(saved->frequency, (std::array<int, 4>{200, 120, 0, 50}));

    KtSim again({"--state", state, "--speed", "10"});
    ASSERT_FALSE(again.unitPath.isEmpty());
    SerialLink link(clock, PortMap({{3, again.unitPath}}));
    link.OpenPort(3, PortProfile::Tool);
    EXPECT_EQ(channelFrequency(link, 1), 120);
}

TEST(KtSim, RefusesBadOptionsWithAReason) {
    for (const QStringList& arguments :
         {QStringList{"--frequencies", "200,0,0"}, QStringList{"--speed", "0"},
          QStringList{"--unplug-after", "x"}, QStringList{"--tolerance", "50"},
          QStringList{"--replay", "wire.log", "--silent"}}) {
        QProcess process;
        process.start(KT_SIM_PROGRAM, arguments);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains(arguments[0].toLatin1()));
    }
}

TEST(KtSim, ReplaysARecordedToolRunAndEndsWhenItHasBeenPlayedThrough) {
    const QByteArray journal = recordedRun("ktgain.wire.log");
    KtSim sim({"--replay", KT_JOURNALS_FOLDER "/ktgain.wire.log", "--speed", "5"});
    ASSERT_EQ(sim.ports.size(), 1u) << sim.process.readAllStandardError().toStdString();
    RealClock clock(5);
    SerialLink link(clock, PortMap(sim.ports));
    EXPECT_EQ(playRecorded(link, journal, 1 << 30), recordedReads(journal));
    EXPECT_EQ(sim.ended(), 0);
    EXPECT_EQ(sim.process.readAllStandardOutput().trimmed().toStdString(),
              "Replay: the program's bytes match the recording (19 bytes, 7 reads)");
}

// The client departs from the recording at one line, then goes on a little against a silent
// replay and closes: kt-sim ends by itself with status 1 and names the line.
TEST(KtSim, AReplayNamesAChangedCommandByteOrPauseWithItsLine) {
    const QByteArray journal = recordedRun("ktgain.wire.log");
    struct Case {
        const char* what;
        const char* speed;
        int changedLine;
        int value;
        int last;
        QString said;     // how the verdict starts
        QString saidEnd;  // and ends, after the time the client took in real time
    };
    const Case cases[] = {
        {"a changed command byte", "5", 22, 116, 25,
         "Replay difference at line 22 (COM3): the recording sends 117 here; the program sent 116",
         ""},
        {"a shorter pause", "1", 5, 500, 8,
         "Replay difference at line 7 (COM3): the program sent 115 after ",
         " ms; the recording pauses 1000 ms before it (line 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KtSim sim({"--replay", KT_JOURNALS_FOLDER "/ktgain.wire.log", "--speed", c.speed});
        ASSERT_EQ(sim.ports.size(), 1u);
        RealClock clock(QString(c.speed).toDouble());
        SerialLink link(clock, PortMap(sim.ports));
        playRecorded(link, journal, c.last, [&c](JournalEvent& event) {
            if (event.line == c.changedLine) event.value = c.value;
        });
        EXPECT_EQ(sim.ended(), 1);
        const QString said = QString::fromLocal8Bit(sim.process.readAllStandardOutput()).trimmed();
        EXPECT_TRUE(said.startsWith(c.said) && said.endsWith(c.saidEnd)) << said.toStdString();
    }
}
