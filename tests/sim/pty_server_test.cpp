// The simulated unit served on a pseudo-terminal, reached through the real serial link:
// what a program sees when it runs against kt-sim or in practice mode.

#include "sim/pty_server.h"

#include <gtest/gtest.h>

#include <QThread>
#include <future>
#include <thread>

#include "link/commands.h"
#include "link/serial_link.h"
#include "sim/journal_replay.h"
#include "sim/sim_unit.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::cmd;

namespace {

// Waits (in real time) until the serving thread has caught up.
template <typename Condition>
bool eventually(Condition condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) QThread::msleep(1);
    return condition();
}

// Answers every byte with the byte `step` values on, and counts how the client came and went.
class CountingEcho : public SimDevice {
  public:
    explicit CountingEcho(int step = 1) : step_(step) {}
    void opened(Ms, const PortOptions&) override { ++opens; }
    void closed(Ms) override {
        ++closes;
        out.clear();
    }
    void receive(std::uint8_t byte, Ms now) override {
        out.send(std::string(1, static_cast<char>(byte + step_)), static_cast<double>(now.count()));
    }
    std::string collect(Ms now) override { return out.take(now); }
    int opens = 0;
    int closes = 0;
    OutputQueue out;

  private:
    int step_;
};

UnitConfig quickDataLines() {
    UnitConfig config;
    config.dataLineIntervalMs = 50;
    return config;
}

struct ServedUnit : ::testing::Test {
    SimUnit unit{quickDataLines()};
    PtyServer server{unit};
    RealClock clock;
    SerialLink link{clock, PortMap({{3, QString::fromStdString(server.path())}})};

    Reply ask(int code, int pause) {
        link.SendByte(code);
        link.Delay(pause);
        return link.ReadReply();
    }
};

}  // namespace

TEST_F(ServedUnit, IdentityAndDataLinesComeBackThroughTheSerialLink) {
    link.OpenPort(3, PortProfile::Probe);
    link.SendText(' ');
    EXPECT_EQ(ask(GET_IDENTITY, 20), "KT080421");
    EXPECT_EQ(ask(GET_VERSION, 20), "V1.22   ");

    link.SendByte(RELEASE);
    link.Delay(20);
    const Reply running = link.ReadReply();
    EXPECT_TRUE(isDataLine(running)) << describeReply(running);

    link.SendText(' ');  // ATTENTION stops the data lines (one under way still arrives)
    link.Delay(50);
    link.ReadReply();
    link.Delay(20);
    EXPECT_EQ(link.ReadReply(), "");
}

// The line between a program and a served device is raw both ways: as the tools open it,
// every byte value reaches the device and every answer byte reaches the program (17 and 19
// are no XON and XOFF).
TEST(PtyServer, EveryByteValueCrossesTheLineBothWays) {
    CountingEcho echo;
    PtyServer server(echo, 100);
    RealClock clock(100);
    clock.setPauseWatcher(&server);  // each pause ends once the answer has been delivered
    SerialLink link(clock, PortMap({{1, QString::fromStdString(server.path())}}));
    link.OpenPort(1, PortProfile::Tool);
    for (int byte = 0; byte <= 255; ++byte) {
        link.SendByte(byte);
        link.Delay(1);
        ASSERT_EQ(link.ReadReply(), std::string(1, static_cast<char>(byte + 1))) << "byte " << byte;
    }
    EXPECT_EQ(server.withDevice([&](SimDevice&) { return echo.opens; }), 1);
}

// Practice mode serves the wizard and a tool at the same time: two served devices, each
// talked to by its own program at full pace, never see or answer the other's bytes, and
// each follows only its own client's opens.
TEST(PtyServer, TwoServedDevicesAtOnceKeepToTheirOwnPrograms) {
    CountingEcho first(1), second(2);
    PtyServer firstServer(first, 100), secondServer(second, 100);
    ASSERT_NE(firstServer.path(), secondServer.path());
    auto talk = [](PtyServer& server, int step) {
        RealClock clock(100);
        clock.setPauseWatcher(&server);
        SerialLink link(clock, PortMap({{1, QString::fromStdString(server.path())}}));
        std::string wrong;
        for (int round = 0; round < 3; ++round) {
            link.OpenPort(1, PortProfile::Tool);
            for (int byte = 0; byte <= 255; ++byte) {
                link.SendByte(byte);
                link.Delay(1);
                const Reply reply = link.ReadReply();
                if (reply != std::string(1, static_cast<char>(byte + step)) && wrong.empty())
                    wrong = "byte " + std::to_string(byte) + ": " + describeReply(reply);
            }
            link.ClosePort();
        }
        return wrong;
    };
    auto firstTalk = std::async(std::launch::async, talk, std::ref(firstServer), 1);
    auto secondTalk = std::async(std::launch::async, talk, std::ref(secondServer), 2);
    EXPECT_EQ(firstTalk.get(), "");
    EXPECT_EQ(secondTalk.get(), "");
    ASSERT_TRUE(eventually(
        [&] { return !firstServer.clientConnected() && !secondServer.clientConnected(); }));
    EXPECT_EQ(
        firstServer.withDevice([&](SimDevice&) { return std::pair(first.opens, first.closes); }),
        std::pair(3, 3));
    EXPECT_EQ(
        secondServer.withDevice([&](SimDevice&) { return std::pair(second.opens, second.closes); }),
        std::pair(3, 3));
}

TEST_F(ServedUnit, SettingsSavedOverTheLineReachTheSaveHook) {
    std::optional<UnitSettings> saved;
    server.withDevice([&](SimDevice&) { unit.onSave = [&](const UnitSettings& s) { saved = s; }; });
    link.OpenPort(3, PortProfile::Tuning);
    for (int byte : {int(ATTENTION), int(SELECT_CHANNEL), 1, int(APPLY_CHANNEL),
                     int(SET_CHANNEL_FREQUENCY), 200, int(SAVE_SETTINGS)}) {
        link.SendByte(byte);
    }
    ASSERT_TRUE(eventually(
        [&] { return server.withDevice([&](SimDevice&) { return saved.has_value(); }); }));
    EXPECT_EQ(saved->frequency, (std::array<int, 4>{0, 200, 0, 0}));
    EXPECT_EQ(saved->activeChannel, 1);
}

TEST(PtyServer, FollowsTheClientThroughQuickCloseAndReopen) {
    CountingEcho echo;
    PtyServer server(echo);
    RealClock clock;
    const PortMap ports({{1, QString::fromStdString(server.path())}});
    for (int round = 0; round < 3; ++round) {  // as the detection scans do: close, open at once
        SerialLink link(clock, ports);
        link.OpenPort(1, PortProfile::Probe);
        link.SendByte('A' + round);
        link.Delay(10);
        EXPECT_EQ(link.ReadReply(), std::string(1, static_cast<char>('B' + round)));
        link.ClosePort();
    }
    EXPECT_TRUE(eventually(
        [&] { return server.withDevice([&](SimDevice&) { return echo.closes == 3; }); }));
    EXPECT_EQ(server.withDevice([&](SimDevice&) { return echo.opens; }), 3);
    EXPECT_FALSE(server.clientConnected());
}

TEST(PtyServer, APortOpenedAndClosedAtOnceStillReachesTheDevice) {
    CountingEcho echo;
    PtyServer server(echo);
    RealClock clock;
    SerialLink link(clock, PortMap({{1, QString::fromStdString(server.path())}}));
    for (int scan = 0; scan < 3; ++scan) {  // as the scan for free ports does
        link.OpenPort(1, PortProfile::Probe);
        link.ClosePort();
    }
    EXPECT_TRUE(eventually(
        [&] { return server.withDevice([&](SimDevice&) { return echo.closes == 3; }); }));
    EXPECT_EQ(server.withDevice([&](SimDevice&) { return echo.opens; }), 3);
}

TEST(PtyServer, WhatAProgramLeftUnreadIsGoneWithThePort) {
    CountingEcho echo;
    PtyServer server(echo);
    RealClock clock;
    SerialLink link(clock, PortMap({{1, QString::fromStdString(server.path())}}));
    link.OpenPort(1, PortProfile::Probe);
    link.SendByte('A');
    link.Delay(10);  // the answer has arrived, but nobody reads it
    link.ClosePort();
    ASSERT_TRUE(eventually(
        [&] { return server.withDevice([&](SimDevice&) { return echo.closes == 1; }); }));

    link.OpenPort(1, PortProfile::Probe);
    link.Delay(10);
    EXPECT_EQ(link.ReadReply(), "");
}

TEST(PtyServer, FasterSpeedRunsTheDeviceClockFaster) {
    SimUnit unit(quickDataLines());  // a data line every 50 ms of the unit's time
    PtyServer server(unit, 10.0);
    RealClock clock(10.0);
    SerialLink link(clock, PortMap({{3, QString::fromStdString(server.path())}}));
    link.OpenPort(3, PortProfile::Commissioning);
    link.Delay(100);  // a second of both sides' time, a tenth of real time
    const Reply lines = link.ReadReply();
    EXPECT_TRUE(isDataLine(lines)) << describeReply(lines);
}

// Practice mode at speed: a pause of 20 ms is 1 ms of real time, less than a busy machine may
// keep the serving thread from running. Kept from the unit for 3 ms in every pause here, the
// server still answers every command before the program reads: the pause waits for it.
TEST(PtyServer, APracticePauseEndsOnlyOnceTheUnitHasCaughtUpWithIt) {
    SimUnit unit;
    PtyServer server(unit, 20.0);
    RealClock clock(20.0);
    clock.setPauseWatcher(&server);
    SerialLink link(clock, PortMap({{3, QString::fromStdString(server.path())}}));
    link.OpenPort(3, PortProfile::Tuning);
    link.SendByte(ATTENTION);
    link.Delay(50);
    link.ReadReply();
    for (int sample = 0; sample < 16; ++sample) {
        std::promise<void> held;
        std::thread holder([&] {
            server.withDevice([&](SimDevice&) {
                held.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            });
        });
        held.get_future().wait();
        link.SendByte(GET_RF_AMPLITUDE);
        const auto start = std::chrono::steady_clock::now();
        link.Delay(2);
        const auto paused = std::chrono::steady_clock::now() - start;
        const Reply reply = link.ReadReply();
        holder.join();
        EXPECT_GE(paused, std::chrono::milliseconds(1)) << "a pause is never shortened";
        EXPECT_TRUE(replyWord(reply).has_value()) << "sample " << sample << ": "
                                                  << describeReply(reply);
    }
}

// Faults switched on the served unit, as kt-sim switches them from its command line.
struct FaultCase {
    const char* name;
    void (*set)(UnitFaults&);
    void (*check)(SerialLink&);
};

class ServedUnitFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ServedUnitFault, ShowsOnTheLine) {
    SimUnit unit(quickDataLines());
    GetParam().set(unit.faults());
    PtyServer server(unit);
    RealClock clock;
    SerialLink link(clock, PortMap({{3, QString::fromStdString(server.path())}}));
    link.OpenPort(3, PortProfile::Probe);
    GetParam().check(link);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServedUnitFault,
    ::testing::Values(FaultCase{"Silent", [](UnitFaults& f) { f.silent = true; },
                                [](SerialLink& link) {
                                    link.SendText(' ');
                                    link.SendByte(GET_IDENTITY);
                                    link.Delay(20);
                                    EXPECT_EQ(link.ReadReply(), "");
                                }},
                      FaultCase{"Garbage", [](UnitFaults& f) { f.garbage = true; },
                                [](SerialLink& link) {
                                    link.SendText(' ');
                                    link.SendByte(GET_IDENTITY);
                                    link.Delay(20);
                                    const Reply reply = link.ReadReply();
                                    EXPECT_EQ(reply.size(), 8u);
                                    EXPECT_NE(reply.substr(0, 2), "KT");
                                }},
                      FaultCase{"NoDataLines", [](UnitFaults& f) { f.noDataLines = true; },
                                [](SerialLink& link) {
                                    link.SendByte(RELEASE);
                                    link.Delay(20);
                                    EXPECT_EQ(link.ReadReply(), "");
                                }},
                      FaultCase{
                          "UnpluggedAfterTwoBytes", [](UnitFaults& f) { f.unplugAfterBytes = 2; },
                          [](SerialLink& link) {
                              try {
                                  for (int i = 0; i < 20; ++i) {
                                      link.SendByte(ATTENTION);
                                      link.Delay(1);
                                      link.ReadReply();
                                  }
                                  FAIL() << "the line was never lost";
                              } catch (const LinkError& e) {
                                  EXPECT_EQ(e.kind(), LinkError::Kind::LineLost) << e.what();
                                  EXPECT_NE(std::string(e.what()).find("COM3"), std::string::npos)
                                      << e.what();
                              }
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PtyServer, AReplayedLostLineIsLostWhereTheRecordingLostIt) {
    QString error;
    const auto replays = JournalReplaySet::fromText(
        "0 open COM3 /dev/pts/0 tuning\n"
        "1 send 32\n"
        "1 pause 50 ms\n"
        "52 read 0\n"
        "53 send 115\n"
        "53 pause 50 ms\n"
        "105 error The line to COM3 was lost. Check the cable.\n"
        "106 close COM3\n",
        kReplayToleranceRealMs, &error);
    ASSERT_TRUE(replays) << error.toStdString();
    PtyServer server(*replays->ports().at(3));
    RealClock clock;
    SerialLink link(clock, PortMap({{3, QString::fromStdString(server.path())}}));
    link.OpenPort(3, PortProfile::Tuning);
    link.SendByte(ATTENTION);
    link.Delay(5);
    EXPECT_EQ(link.ReadReply(), std::string(1, '\0'));
    link.SendByte(115);
    link.Delay(5);
    try {
        link.ReadReply();
        FAIL() << "the line was not lost";
    } catch (const LinkError& e) {
        EXPECT_EQ(e.kind(), LinkError::Kind::LineLost) << e.what();
    }
    link.ClosePort();
    EXPECT_TRUE(server.unplugged());
}
