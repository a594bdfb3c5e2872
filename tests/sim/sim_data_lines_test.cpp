// The simulated unit as the commissioning page meets it: data lines by gimbal gain,
// GET_GIMBAL_GAIN and GET_TXP.

#include <gtest/gtest.h>

#include "link/commands.h"
#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::cmd;

namespace {
// Members are built in declaration order, so the clock and ports exist before the link that is
// given them. Each test starts with the unit on port 3, opened with the Commissioning profile.
struct ReleasedUnit : ::testing::Test {
    ReleasedUnit() {
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::Commissioning);
    }
    // LOAD_SPI makes the gain take effect, since a register stays unloaded until its group's load.
    // RELEASE then sets the unit sending data lines.
    void setGain(int gain) {
        link.SendByte(ATTENTION);
        link.SendByte(SET_GIMBAL_GAIN);
        link.SendByte(gain);
        link.SendByte(LOAD_SPI);
        link.SendByte(RELEASE);
    }
    // Ticks (10 ms from the RELEASE) at which a read began with "D", polling for `ms`.
    std::vector<int> dataLineTicks(int ms) {
        std::vector<int> ticks;
        // Polls once per 10 ms step from tick 0 through ms/10 inclusive, so 2000 ms gives 201
        // reads.
        for (int tick = 0; tick * 10 <= ms; ++tick) {
            if (isDataLine(link.ReadReply())) ticks.push_back(tick);
            link.Delay(1);
        }
        return ticks;
    }
    Reply ask(int code, int pause) {
        link.SendByte(code);
        link.Delay(pause);
        return link.ReadReply();
    }
    // Waits 1 s after SET_TXIC and drops whatever came back, so the GET_TXP reply read 500 ms
    // later stands alone. A reply that is not a word comes back as -1.
    int txpAt(int txic) {
        link.SendByte(ATTENTION);
        link.SendByte(SET_TXIC);
        link.C2B(txic);
        link.Delay(100);
        link.ReadReply();
        return replyWord(ask(GET_TXP, 50)).value_or(-1);
    }
    VirtualClock clock;
    SimPorts ports;
    SimUnit unit;
    MemoryLink link{clock, ports};
};
}  // namespace

TEST_F(ReleasedUnit, DataLinesAtTheIntervalOnlyFromTheEchoThresholdOn) {
    unit.config().echoThresholdGain = 50;
    unit.config().dataLineIntervalMs = 370;
    setGain(49);
    EXPECT_TRUE(dataLineTicks(2000).empty());
    setGain(50);
    // With a 370 ms interval, each line shows at the first 10 ms poll at or after a multiple of
    // 370: 380, 750 and 1120 ms, which are ticks 38, 75 and 112.
    EXPECT_EQ(dataLineTicks(1200), (std::vector<int>{38, 75, 112}));
}

TEST_F(ReleasedUnit, NoBacklogWhenDataLinesComeBack) {
    unit.faults().noDataLines = true;
    link.SendByte(RELEASE);
    EXPECT_TRUE(dataLineTicks(3000).empty());
    unit.faults().noDataLines = false;
    EXPECT_EQ(dataLineTicks(400).size(), 2u) << "the next line at once, then one interval later";
}

TEST_F(ReleasedUnit, GimbalGainReadsTheDefaultUntilOneIsLoaded) {
    unit.config().defaultGimbalGain = 90;
    link.SendByte(ATTENTION);
    EXPECT_EQ(replyByte(ask(GET_GIMBAL_GAIN, 20)), 90);
    setGain(70);
    link.SendByte(ATTENTION);
    link.Delay(10);
    link.ReadReply();
    EXPECT_EQ(replyByte(ask(GET_GIMBAL_GAIN, 20)), 70);
}

TEST_F(ReleasedUnit, TxpFollowsTxicAndItsFaults) {
    unit.config().txpPerTxic = 3.9;
    // Rounded to nearest: 256 x 3.9 = 998.4 gives 998, and 525 x 3.9 = 2047.5 gives 2048.
    EXPECT_EQ(txpAt(256), 998);
    EXPECT_EQ(txpAt(525), 2048);
    unit.faults().txpNeverInWindow = true;
    EXPECT_EQ(txpAt(256), 1700);
    EXPECT_EQ(txpAt(1000), 2400);
    unit.faults().txpNeverInWindow = false;
    unit.faults().txpZero = true;
    EXPECT_EQ(txpAt(525), 0);
    unit.faults().txpZero = false;
    unit.config().txpPerTxic = 200;  // beyond a word the PC can take: first byte 200
    link.SendByte(ATTENTION);
    link.SendByte(SET_TXIC);
    link.C2B(256);
    EXPECT_EQ(static_cast<unsigned char>(ask(GET_TXP, 50).at(0)), 200);
}
