// The tools' autopilot in virtual time: it clicks through the real widgets once the unit has
// been read, and a tool counts as completed only when its finish path and unload worked.

#include "tools/common/tool_autopilot.h"

#include <gtest/gtest.h>

#include "link/commands.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

struct Flight {
    QStringList said;
    bool completed = false;
};

// Starts the tool, lets the autopilot look at it until the tool has ended (device work runs
// inline, so each look finishes what its click started).
template <typename Window>
Flight fly(ToolRig& t, const QStringList& clicks) {
    auto window = t.start<Window>();
    ToolAutopilot pilot(*window, clicks);
    Flight flight;
    pilot.say = [&](const QString& line) { flight.said << line; };
    for (int look = 0; look < 10 && t.finished == 0; ++look) pilot.step();
    EXPECT_EQ(t.finished, 1) << flight.said.join(" | ").toStdString();
    flight.completed = window->completed();
    return flight;
}

}  // namespace

TEST(ToolAutopilot, ChannelToolKeepsTheUnitsChannelOrTakesTheOneAskedFor) {
    struct Case {
        QStringList clicks;
        const char* wire;
        QString logLine;
    };
    const Case cases[] = {
        {{"Command1"}, "114 2 113 33", "New Channel selected is2"},
        {{"Option4", "Command1"}, "114 3 113 33", "New Channel selected is3"},
        {{"Option1", "Command1"}, "114 0 113 33", "New Channel selected is0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.join(' ').toStdString());
        ToolRig t;
        t.unitStarts(2, {38, 50, 120, 200});
        const Flight flight = fly<ChannelWindow>(t, c.clicks);
        EXPECT_TRUE(flight.completed);
        EXPECT_EQ(t.sinceLoad(), c.wire);
        EXPECT_EQ(t.base.logMessages(), std::vector<QString>{c.logLine});
        EXPECT_EQ(flight.said.size(), c.clicks.size());
    }
}

TEST(ToolAutopilot, GainToolRaisesOnceThenAcceptsAndTheUnitStoresIt) {
    ToolRig t;
    t.unitStarts(0, {200, 0, 0, 0}, 100);
    const Flight flight = fly<GainWindow>(t, {"Command1", "Command3"});

    EXPECT_TRUE(flight.completed);
    EXPECT_EQ(t.sinceLoad(), "97 110 111 32 112 33");
    EXPECT_EQ(t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 110);
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"Final Gimble Gain set 110"}));
    EXPECT_EQ(flight.said, (QStringList{"Command1 \"+\"", "Command3 \"Accept\""}));
}

TEST(ToolAutopilot, AControlThatCannotBeClickedClosesTheToolUncompleted) {
    ToolRig t;
    t.writeFile("banks.ini", " 2 \r\n");  // a two-channel unit: channel 4 cannot be chosen
    t.unitStarts(0, {38, 50, 0, 0});
    const Flight flight = fly<ChannelWindow>(t, {"Option4", "Command1"});

    EXPECT_FALSE(flight.completed);
    EXPECT_EQ(t.sinceLoad(), "33");  // closed as a person would: only RELEASE
    EXPECT_TRUE(t.base.logMessages().empty());
    ASSERT_EQ(flight.said.size(), 1);
    EXPECT_TRUE(flight.said[0].contains("Option4")) << flight.said[0].toStdString();
}

TEST(ToolAutopilot, AToolThatFailsIsNotCompleted) {
    // Each fault ends the tool through its failure path, never its finish path.
    struct Case {
        const char* name;
        std::function<void(ToolRig&)> fault;   // applied once the unit has been read
        std::function<void(ToolRig&)> before;  // applied before the tool starts
        int gainRunning;                       // what the unit runs with in the end
    };
    const Case cases[] = {
        {"port missing", {}, [](ToolRig& t) { t.writeFile("comms.ini", " 2   5 \r\n"); }, 100},
        {"line lost at the first click",
         [](ToolRig& t) { t.unit.faults().unplugAfterBytes = t.unit.bytesReceived(); },
         {},
         100},
        {"line lost at Accept",
         [](ToolRig& t) { t.unit.faults().unplugAfterBytes = t.unit.bytesReceived() + 3; },
         {},
         110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRig t;
        t.unitStarts(0, {200, 0, 0, 0}, 100);
        if (c.before) c.before(t);
        auto window = t.start<GainWindow>();
        if (c.fault) c.fault(t);
        ToolAutopilot pilot(*window, {"Command1", "Command3"});
        for (int look = 0; look < 10 && t.finished == 0; ++look) pilot.step();

        EXPECT_EQ(t.finished, 1);
        EXPECT_FALSE(window->completed());
        EXPECT_EQ(t.base.messages.shown.size(), 1u);
        EXPECT_EQ(t.unit.loaded(cmd::SET_GIMBAL_GAIN), c.gainRunning);
        EXPECT_EQ(t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 100);
    }
}

TEST(ToolAutopilot, ClosingTheWindowIsNeverCompletion) {
    ToolRig t;
    t.unitStarts(0, {200, 0, 0, 0}, 100);
    auto window = t.start<GainWindow>();
    click(*window, "Command1");
    window->close();
    EXPECT_EQ(t.finished, 1);
    EXPECT_FALSE(window->completed());
}
