// kt-sim as a client sees it: started with options, reached through the serial link, its
// unit's stored settings kept in the state file across runs.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "link/commands.h"
#include "link/serial_link.h"
#include "sim/unit_state.h"

using namespace kt;
using namespace kt::cmd;

namespace {

// A running kt-sim and the device path it printed.
struct KtSim {
    explicit KtSim(const QStringList& arguments) {
        process.start(KT_SIM_PROGRAM, arguments);
        while (unitPath.isEmpty() && process.waitForReadyRead(5000)) {
            while (process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(process.readLine()).trimmed();
                if (line.startsWith("unit: ")) unitPath = line.mid(6);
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
    QProcess process;
    QString unitPath;
};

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
    QString error;
    const auto saved = sim::loadUnitState(state, &error);
    ASSERT_TRUE(saved) << error.toStdString();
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
          QStringList{"--unplug-after", "x"}}) {
        QProcess process;
        process.start(KT_SIM_PROGRAM, arguments);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains(arguments[0].toLatin1()));
    }
}
