/*
 * Tests the simulated unit through an in-memory link driven by a virtual clock. Each UnitRig test
 * attaches the unit to port 3 and opens it with the SelfTest profile, then sends command bytes and
 * reads replies after pauses counted in 10 ms steps. The tests cover these behaviours: commands
 * answer only after ATTENTION, RELEASE starts data lines, and registers take effect on their
 * group's load. Faults change replies, and replies take time on the line. The last test checks the
 * nextOutputMs promise for both unit and GPS.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "link/commands.h"
#include "sim/memory_link.h"
#include "sim/sim_gps.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::cmd;

namespace {
struct UnitRig : ::testing::Test {
    UnitRig() {
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::SelfTest);
    }
    // Pauses count in 10 ms steps, so the default waits 200 ms before reading.
    Reply ask(int code, int pause = 20) {
        link.SendByte(code);
        link.Delay(pause);
        return link.ReadReply();
    }
    // Reads and drops the reply to ATTENTION, so the next ask reads only its own answer.
    void attention() {
        link.SendByte(ATTENTION);
        link.Delay(10);
        link.ReadReply();
    }
    void select(int channel) {
        link.SendByte(SELECT_CHANNEL);
        link.SendByte(channel);
        link.SendByte(APPLY_CHANNEL);
    }
    VirtualClock clock;
    SimPorts ports;
    SimUnit unit;
    MemoryLink link{clock, ports};
};
}  // namespace

TEST_F(UnitRig, IdentityVersionAndChannels) {
    attention();
    EXPECT_EQ(ask(GET_IDENTITY, 100), "KT080421");
    EXPECT_EQ(ask(GET_VERSION, 100), "V1.22   ");
    // The setup store becomes the unit's settings only at powerCycle. Channel indices start at 0,
    // so select(3) reaches the fourth frequency, 200.
    unit.storedForSetup().frequency = {0, 0, 0, 200};
    unit.powerCycle();
    attention();
    select(3);
    EXPECT_EQ(replyByte(ask(GET_CHANNEL_FREQUENCY)), 200);
    EXPECT_EQ(replyByte(ask(GET_ACTIVE_CHANNEL)), 3);
    link.SendByte(SET_CALIBRATION_FLAG);
    link.SendByte(1);
    EXPECT_EQ(replyByte(ask(GET_CALIBRATION_FLAG)), 1);
}

TEST_F(UnitRig, RegistersTakeEffectOnTheirGroupsLoadAndSaveMakesThemStored) {
    attention();
    link.SendByte(SET_GIMBAL_GAIN);
    link.SendByte(70);
    // A register that has been written but not yet loaded reads as -1. It takes effect only on its
    // group's load: LOAD_SPI for the gimbal gain, LOAD_CONTROLS for the test frequency.
    EXPECT_EQ(unit.loaded(SET_GIMBAL_GAIN), -1);
    link.SendByte(LOAD_SPI);
    EXPECT_EQ(unit.loaded(SET_GIMBAL_GAIN), 70);
    EXPECT_EQ(replyByte(ask(GET_GIMBAL_GAIN)), 70);
    link.SendByte(SET_TEST_FREQUENCY);
    link.C2B(799);
    link.SendByte(LOAD_CONTROLS);
    EXPECT_EQ(unit.loaded(SET_TEST_FREQUENCY), 799);
    link.SendByte(SET_CHANNEL_FREQUENCY);
    link.SendByte(200);
    // The channel frequency reaches the stored settings only at SAVE_SETTINGS, which also stores
    // the loaded registers.
    EXPECT_EQ(unit.stored().frequency[0], 0);
    link.SendByte(SAVE_SETTINGS);
    EXPECT_EQ(unit.stored().frequency[0], 200);
    EXPECT_EQ(unit.stored().registers.at(SET_GIMBAL_GAIN), 70);
}

TEST_F(UnitRig, MeasurementsAnswerWords) {
    attention();
    EXPECT_EQ(replyWord(ask(GET_V1, 50)), 2048);
    EXPECT_EQ(replyWord(ask(GET_TEMPERATURE, 50)), 1800);
    EXPECT_EQ(replyWord(ask(GET_VCC, 50)), 4095);
}

TEST_F(UnitRig, DataLinesOnlyWhileReleased) {
    link.SendByte(RELEASE);
    link.Delay(100);
    const Reply running = link.ReadReply();
    EXPECT_TRUE(isDataLine(running)) << running;
    link.SendByte(ATTENTION);
    link.Delay(10);
    link.ReadReply();
    link.Delay(200);
    EXPECT_EQ(link.ReadReply(), "");
    EXPECT_EQ(ask(GET_IDENTITY, 100), "KT080421");
}

TEST_F(UnitRig, CommandsNeedAttentionFirst) {
    // The rig leaves the unit released after opening the port, so a command sent without ATTENTION
    // gets no identity back.
    link.ReadReply();
    EXPECT_TRUE(unit.released());
    link.SendByte(GET_IDENTITY);
    link.Delay(100);
    EXPECT_EQ(link.ReadReply().find("KT"), std::string::npos);
}

TEST_F(UnitRig, Faults) {
    attention();
    unit.faults().shortReplies = true;
    EXPECT_EQ(ask(GET_IDENTITY, 100), "K");
    unit.faults().shortReplies = false;
    unit.faults().silent = true;
    EXPECT_EQ(ask(GET_IDENTITY, 100), "");
    unit.faults().silent = false;
    unit.faults().garbage = true;
    const Reply garbage = ask(GET_IDENTITY, 100);
    EXPECT_EQ(garbage.size(), 8u);
    EXPECT_NE(garbage, "KT080421");
    // Setting the limit to the bytes already received makes the unit unplug on the very next byte,
    // which the link reports as LinkError.
    unit.faults().unplugAfterBytes = static_cast<long>(unit.bytesReceived());
    EXPECT_THROW(ask(GET_IDENTITY), LinkError);
}

TEST_F(UnitRig, RepliesTakeTimeOnTheLine) {
    attention();
    link.SendByte(GET_IDENTITY);
    link.Delay(1);  // 8 bytes at 4800 baud need about 17 ms
    const Reply early = link.ReadReply();
    EXPECT_LT(early.size(), 8u);
    link.Delay(2);
    EXPECT_EQ(early + link.ReadReply(), "KT080421");
}

// The pseudo-terminal server sleeps until nextOutputMs(): output must never be there sooner,
// or a reply would wait for the server's next look. Walks a stretch of unit and GPS time a
// millisecond at a time through replies, data lines and sentences.
TEST(NextOutput, NothingArrivesBeforeTheDeviceSaysItIsDue) {
    UnitConfig config;
    config.dataLineIntervalMs = 50;
    SimUnit unit(config);
    SimGps gps;
    unit.opened(Ms(0), portOptions(PortProfile::SelfTest));
    gps.opened(Ms(0), portOptions(PortProfile::Probe));
    const std::map<long, int> sent = {{10, ATTENTION},  {40, GET_IDENTITY}, {41, GET_VERSION},
                                      {200, RELEASE},   {700, ATTENTION},   {900, GET_ACTIVE_CHANNEL}};
    for (SimDevice* device : {static_cast<SimDevice*>(&unit), static_cast<SimDevice*>(&gps)}) {
        std::size_t received = 0;
        for (long t = 0; t <= 2500; ++t) {
            if (auto it = sent.find(t); it != sent.end()) device->receive(it->second, Ms(t));
            // The due time is read before collecting, so any output found at t must have been due
            // no later than t. A 50 ms data line interval gives many chances to catch early
            // output.
            const double due = device->nextOutputMs();
            const std::size_t got = device->collect(Ms(t)).size();
            if (got > 0) {
                EXPECT_GE(static_cast<double>(t), due) << "at " << t << " ms";
            }
            received += got;
        }
        EXPECT_GT(received, 0u);
    }
    // A closed GPS has nothing due, and it reports this as an infinite time.
    gps.closed(Ms(2500));
    EXPECT_TRUE(std::isinf(gps.nextOutputMs()));
}
