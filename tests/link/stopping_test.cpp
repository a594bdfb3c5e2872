#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"
#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::cmd;
using namespace kt::sim;

namespace {

UnitDues heard(std::initializer_list<int> bytes) {
    UnitDues dues;
    for (const int byte : bytes) dues.hear(static_cast<std::uint8_t>(byte));
    return dues;
}

// Collects misplaced stop points for one test, and puts the failing handler back after it.
struct MisplacedStops {
    MisplacedStops() {
        setMisplacedStopHandler([this](const std::string& what) { told.push_back(what); });
    }
    ~MisplacedStops() {
        setMisplacedStopHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }
    std::vector<std::string> told;
};

struct StopRig : ::testing::Test {
    StopRig() {
        ports.attach(1, unit);
        link.OpenPort(1, PortProfile::Tuning);
        link.SendByte(ATTENTION);
    }
    VirtualClock clock;
    SimPorts ports;
    SimUnit unit;
    MemoryLink link{clock, ports};
    std::vector<QString> logged;
    StoppableWork::LogLine log = [this](const QString& line) { logged.push_back(line); };
};

// A procedure as one might add it: a stop point between two whole exchanges, but no
// StoppableWork around it, so a stop there would write no stopped line and run no
// finishing step.
void procedureWithoutStoppableWork(Link& link) {
    ask(link, GET_ACTIVE_CHANNEL, 20);
    link.stopPoint();
    ask(link, GET_GIMBAL_GAIN, 20);
}

// Runs it on the simulated unit, no stop asked for.
void runProcedureWithoutStoppableWork() {
    VirtualClock clock;
    SimPorts ports;
    SimUnit unit;
    ports.attach(1, unit);
    MemoryLink link{clock, ports};
    link.OpenPort(1, PortProfile::Tuning);
    attentionAtOnce(link);
    procedureWithoutStoppableWork(link);
}

}  // namespace

TEST(UnitDues, WhatTheUnitIsOwedAfterTheBytesItHeard) {
    const struct {
        std::initializer_list<int> bytes;
        const char* owed;
    } cases[] = {
        {{}, ""},
        {{SET_TXIC}, "2 value bytes of SET_TXIC"},
        {{SET_TXIC, 1}, "1 value byte of SET_TXIC"},
        {{SET_TXIC, 1, 0}, ""},  // takes effect at once
        {{SET_GIMBAL_GAIN, 100}, "LOAD_SPI"},
        {{SET_GIMBAL_GAIN, 100, LOAD_SPI}, ""},
        {{SET_GIMBAL_GAIN, LOAD_SPI}, "LOAD_SPI"},  // the load's code was the value
        {{SELECT_CHANNEL, 2}, "APPLY_CHANNEL"},
        {{SELECT_CHANNEL, 2, APPLY_CHANNEL}, ""},
        {{SET_PRESCALE, 1, SET_TEST_FREQUENCY, 3, 31}, "LOAD_CONTROLS; LOAD_JAM"},
        {{SET_PRESCALE, 1, SET_TEST_FREQUENCY, 3, 31, LOAD_JAM}, "LOAD_CONTROLS"},
        {{SET_CHANNEL_FREQUENCY, 200, SAVE_SETTINGS}, ""},
    };
    for (const auto& c : cases) {
        const UnitDues dues = heard(c.bytes);
        EXPECT_EQ(dues.describe(), c.owed) << c.owed;
        EXPECT_EQ(dues.owesNothing(), std::string(c.owed).empty()) << c.owed;
    }
}

TEST_F(StopRig, AStopPointThatFindsTheUnitOwedSomethingIsToldAtOnceStopOrNot) {
    MisplacedStops misplaced;
    StoppableWork(link, QStringLiteral("Gain"), log).run([&] {
        link.SendByte(SET_GIMBAL_GAIN);
        link.stopPoint();
        link.SendByte(100);
        link.stopPoint();
        link.SendByte(LOAD_SPI);
        link.stopPoint();  // whole again
    });
    ASSERT_EQ(misplaced.told.size(), 2u);
    EXPECT_EQ(misplaced.told[0], "A stop point on COM1 found the unit still owed 1 value byte of SET_GIMBAL_GAIN.");
    EXPECT_EQ(misplaced.told[1], "A stop point on COM1 found the unit still owed LOAD_SPI.");
    // The simulated unit reads its line the same way.
    EXPECT_FALSE(unit.midExchange());
}

TEST_F(StopRig, NothingStopsInsideANoStopScope) {
    link.requestStop();
    StoppableWork work(link, QStringLiteral("Reading"), log);
    EXPECT_THROW(work.run([&] {
        {
            NoStop whole(link);
            EXPECT_NO_THROW(link.stopPoint());
            NoStop nested(link);
        }
        link.stopPoint();
    }),
                 WorkStopped);
}

// A listening pause (the unit released, owed nothing) is a stop point from its start to its
// end: a stop asked for meanwhile ends it at once, unless a NoStop scope holds stops.
TEST_F(StopRig, AStopEndsAListeningPauseAtOnce) {
    link.SendByte(RELEASE);
    const Ms start = clock.elapsed();
    clock.duringPause = [this](Ms) { link.requestStop(); };
    {
        NoStop whole(link);
        EXPECT_NO_THROW(link.listen(200));
    }
    EXPECT_EQ(clock.elapsed() - start, Ms(2000));
    StoppableWork listening(link, QStringLiteral("Listening"), log);
    EXPECT_THROW(listening.run([&] { link.listen(200); }), WorkStopped);
    EXPECT_EQ(clock.elapsed() - start, Ms(2000)) << "the stopped pause was waited out";
    clock.duringPause = nullptr;
}

TEST(RealClockListening, AStopFromAnotherThreadEndsThePause) {
    RealClock clock;
    std::atomic<bool> stop{false};
    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    EXPECT_FALSE(clock.sleepUnless(Ms(5000), [&] { return stop.load(); }));
    closer.join();
    EXPECT_TRUE(clock.sleepUnless(Ms(20), [] { return false; }));
}

TEST_F(StopRig, FinishingStepsRunWholeAfterAStopAndTheStoppedLineIsWrittenOnce) {
    StoppableWork work(link, QStringLiteral("Harbour test"), log);
    std::vector<std::string> steps;
    EXPECT_THROW(work.run([&] {
        work.finishWith([&] { steps.push_back("first given"); });
        work.finishWith([&] {
            link.stopPoint();  // a finishing step is not cut short
            steps.push_back("last given");
        });
        link.requestStop();
        link.stopPoint();
        steps.push_back("after the stop point");
    }),
                 WorkStopped);
    EXPECT_EQ(steps, (std::vector<std::string>{"last given", "first given"}));
    EXPECT_EQ(logged, (std::vector<QString>{
                          "Harbour test stopped: the window was closed. Nothing was stored in the unit."}));
}

TEST_F(StopRig, FinishingStepsRunAfterCompletedWorkButNotAfterAFailedLine) {
    StoppableWork completed(link, QStringLiteral("Reading the channels"), log);
    int finished = 0;
    EXPECT_EQ(completed.run([&] {
        completed.finishWith([&] { ++finished; });
        return 7;
    }),
              7);
    EXPECT_EQ(finished, 1);

    StoppableWork failed(link, QStringLiteral("Reading the channels"), log);
    EXPECT_THROW(failed.run([&] {
        failed.finishWith([&] { ++finished; });
        throw LinkError(LinkError::Kind::LineLost, "The line is gone.");
    }),
                 LinkError);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(logged.empty());
}

// The stop contract cannot be forgotten: the handler every test program installs
// (tests/support/test_main.cpp) fails the test that reaches such a stop point, stop or not.
TEST(StopContract, AStopPointOutsideAnyStoppableWorkFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(runProcedureWithoutStoppableWork(),
                            "A stop point on COM1 outside any StoppableWork");
}

TEST_F(StopRig, AStopPointInsideAStoppableWorkOrANoStopScopeIsInPlace) {
    MisplacedStops misplaced;
    StoppableWork(link, QStringLiteral("Reading"), log).run([&] { procedureWithoutStoppableWork(link); });
    {
        NoStop whole(link);  // a stop point there can never end the work
        procedureWithoutStoppableWork(link);
    }
    EXPECT_TRUE(misplaced.told.empty()) << misplaced.told.front();
}
