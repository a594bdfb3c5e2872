// ktgain against the simulated unit: the load exchange as a wire trace, the 10 % steps with
// their limits and rounding, "Accept", closing, and the log line it leaves.

#include <gtest/gtest.h>

#include "link/commands.h"
#include "tests/support/recorded_wake_lock.h"
#include "tests/tools/tool_rig.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

// The unit is on channel 1 with channel frequencies 38, 50, 0 and 0 and gain byte 100.
TEST(GainTool, LoadReadsChannelFrequencyAndGain) {
    ToolRig t;
    t.unitStarts(1, {38, 50, 0, 0}, 100);
    auto window = t.start<GainWindow>();

    // Asks for the active channel, selects that channel and reads its frequency, then asks for the
    // gain. The plus figures add up to 1000 + 200 + 200 + 1000 + 1000 + 500 + 1000 + 1000 = 5900
    // ms.
    EXPECT_EQ(t.loadTrace(),
              "32 +1000 ? 115 +200 ? 32 115 +200 ? "
              "32 +1000 ? 32 114 1 113 +1000 117 +500 ? "
              "32 +1000 ? 32 105 +1000 ?");
    EXPECT_EQ(t.link.trace().span(), Ms(5900));
    EXPECT_EQ(t.link.lastProfile(), PortProfile::Tool);
    // Label8 shows the channel one-based; Label9 shows the frequency of channel 1, the second in
    // the list.
    EXPECT_EQ(textOf(*window, "Label8"), "2");
    EXPECT_EQ(textOf(*window, "Label9"), "50");
    EXPECT_EQ(textOf(*window, "Label10"), "39");  // 100 of 255 is 39.2 %
    // Label11 keeps its placeholder until a press writes a new gain.
    EXPECT_EQ(textOf(*window, "Label11"), "____");
    EXPECT_TRUE(t.base.messages.shown.empty());
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        EXPECT_TRUE(control<QWidget>(*window, button)->isEnabled()) << button;
    }
}

// The computer stays awake from the port's opening to the end of the reading, and while a
// press writes the gain; it is let go in between, while the tool waits for a click.
TEST(GainTool, TheComputerStaysAwakeWhileTheUnitIsReadOrWritten) {
    ToolRig t;
    std::vector<std::string> calls;
    // RecordedWakeLock appends each hold and release to calls in the order the tool asks for them.
    t.base.runner.keepAwakeWith(std::make_unique<RecordedWakeLock>(calls));
    t.unitStarts(1, {38, 50, 0, 0}, 100);
    auto window = t.start<GainWindow>();
    EXPECT_EQ(calls, (std::vector<std::string>{"hold: Reading the Tavrin KT", "release"}));
    // Cleared so that the second check sees only what the press did.
    calls.clear();
    click(*window, "Command1");
    EXPECT_EQ(calls, (std::vector<std::string>{"hold: Setting the gain of the Tavrin KT", "release"}));
}

// With the unit silent, each label falls back to its own "Can't" text.
TEST(GainTool, UnansweredQueriesShowCantFindAndCantGet) {
    ToolRig t;
    t.unitStarts(2, {38, 50, 120, 0}, 100);
    t.unit.faults().silent = true;
    auto window = t.start<GainWindow>();

    EXPECT_EQ(textOf(*window, "Label8"), "Can't find ");
    EXPECT_EQ(textOf(*window, "Label9"), "Can't get");
    EXPECT_EQ(textOf(*window, "Label10"), "Can't get");
    // Without an answer channel 1 is asked for its frequency.
    EXPECT_NE(t.loadTrace().find("32 114 0 113 +1000 117"), std::string::npos);
    // Closing sends only 33 and logs the working gain, which is empty here, so the log line ends
    // in a space.
    window->close();
    EXPECT_EQ(t.sinceLoad(), "33");
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"Final Gimble Gain set "}));
}

// Unlike ktchannel, the gain tool takes channel byte 7 as it came: it selects 7, shows 8 and gives
// no message.
TEST(GainTool, AnOutOfRangeChannelIsUsedAsAnswered) {
    ToolRig t;
    t.unitStarts(7, {}, 100);
    auto window = t.start<GainWindow>();
    EXPECT_EQ(textOf(*window, "Label8"), "8");
    EXPECT_NE(t.loadTrace().find("32 114 7 113"), std::string::npos);
    EXPECT_TRUE(t.base.messages.shown.empty());
}

// A run of presses from a starting gain, with the exact bytes and the percent they must produce.
struct StepCase {
    const char* name;
    std::optional<int> previousGain;  // empty: the unit does not answer
    const char* presses;              // "+" is Command1, "-" is Command2
    const char* written;              // the bytes on the line
    const char* shown;                // Label11 after the last press
};
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class GainToolSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(GainToolSteps, EachPressWritesAndAppliesTheNewGain) {
    const StepCase& c = GetParam();
    ToolRig t;
    // The frequencies matter only to the load; the starting gain is the case's own, or 0 when the
    // unit is silent.
    t.unitStarts(0, {38, 0, 0, 0}, c.previousGain.value_or(0));
    if (!c.previousGain) t.unit.faults().silent = true;
    auto window = t.start<GainWindow>();
    for (const char* press = c.presses; *press; ++press)
        click(*window, *press == '+' ? "Command1" : "Command2");

    EXPECT_EQ(t.sinceLoad(), c.written);
    EXPECT_EQ(textOf(*window, "Label11"), c.shown);
    const auto& bytes = t.link.trace().bytes();
    // The value byte sits just before the closing 111, and the unit must hold it in its loaded
    // register as soon as the press ends.
    EXPECT_EQ(t.unit.loaded(cmd::SET_GIMBAL_GAIN), bytes[bytes.size() - 2]);  // applied at once
    // An absent stored register reads as 0, so a silent unit and a unit with gain 0 compare alike.
    EXPECT_EQ(t.unit.stored().registers.count(cmd::SET_GIMBAL_GAIN)
                  ? t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN)
                  : 0,
              c.previousGain.value_or(0));  // not stored without "Accept"
}

// Each press multiplies the working gain by 1.1 or 0.9 and writes it rounded half to even: 100
// gives 110 and then 121, and 110 lowered gives 99. Raised results stop at 253 (230 and 250 both
// give 253). A gain under 5 is taken to 5 before a press: 3 lowered gives 4.5, written as 4, and 0
// raised gives 5.5, written as 6.
INSTANTIATE_TEST_SUITE_P(
    Presses, GainToolSteps,
    ::testing::Values(
        StepCase{"up", 100, "+", "97 110 111", "43"},
        StepCase{"upTwice", 100, "++", "97 110 111 97 121 111", "47"},
        StepCase{"upThenDown", 100, "+-", "97 110 111 97 99 111", "39"},
        StepCase{"upFrom230", 230, "++", "97 253 111 97 253 111", "99"},
        StepCase{"upFrom250", 250, "+", "97 253 111", "99"},
        StepCase{"downFrom255", 255, "-", "97 230 111", "90"},  // 229.5 goes to the even 230
        StepCase{"downFrom5", 5, "-", "97 4 111", "2"},         // 4.5 goes to the even 4
        StepCase{"upFrom5", 5, "+", "97 6 111", "2"},           // 5.5 goes to the even 6
        StepCase{"downThenUpFrom255", 255, "-+", "97 230 111 97 252 111", "99"},  // 229.5 kept
        StepCase{"downFrom3", 3, "--", "97 4 111 97 4 111", "2"},
        StepCase{"upFromZero", 0, "+", "97 6 111", "2"},
        StepCase{"unansweredUp", std::nullopt, "+", "97 6 111", "2"},
        StepCase{"unansweredDown", std::nullopt, "-", "97 4 111", "2"},
        // The first values past each limit, where no limit applies.
        StepCase{"upFrom6", 6, "+", "97 7 111", "3"},
        StepCase{"upFrom229", 229, "+", "97 252 111", "99"},    // 251.9
        StepCase{"downFrom6", 6, "-", "97 5 111", "2"},         // 5.4
        StepCase{"downFrom254", 254, "-", "97 229 111", "90"},  // 228.6
        // Working gains past a limit: 4.5 is raised from 5, 230.67 from 230.
        StepCase{"downThenUpFrom5", 5, "-+", "97 4 111 97 6 111", "2"},
        StepCase{"downUpUpFrom233", 233, "-++", "97 210 111 97 231 111 97 253 111", "99"}),
    [](const auto& info) { return std::string(info.param.name); });

// The unrounded gain is what the next press starts from; only gainByte rounds it, half to even, so
// 133.1 gives 133 and 4.5 gives 4.
TEST(GainTool, WorkingGainKeepsItsFraction) {
    const struct {
        double previous;
        const char* presses;
        double gain;
        int byte;
    } cases[] = {
        // Rounding at every step would give 7, 65 and 253.
        {100, "+++", 133.1, 133}, {5, "++", 6.05, 6}, {65, "+-", 64.35, 64},
        {255, "-+", 252.45, 252}, {5, "--", 4.5, 4},  // 4.5 goes back to 5 before it is lowered
    };
    for (const auto& c : cases) {
        std::optional<double> gain = c.previous;
        for (const char* press = c.presses; *press; ++press) {
            gain = *press == '+' ? gain::raisedGain(gain) : gain::loweredGain(gain);
        }
        EXPECT_NEAR(*gain, c.gain, 1e-9) << c.previous << c.presses;
        EXPECT_EQ(gain::gainByte(*gain), c.byte) << c.previous << c.presses;
    }
}

// The byte is taken as a share of 255 and rounded: 128 gives 50.2, so 50; 129 gives 50.6, so 51; 2
// gives 0.78, so 1; 254 gives 99.6, so 100.
TEST(GainTool, PercentIsTheNearestWholePercentOf255) {
    const std::pair<int, int> cases[] = {{0, 0},    {4, 2},    {6, 2},    {100, 39},  {110, 43},
                                         {121, 47}, {230, 90}, {253, 99}, {255, 100}, {51, 20},
                                         {128, 50}, {1, 0},    {2, 1},    {129, 51},  {254, 100}};
    for (auto [byte, percent] : cases) EXPECT_EQ(gain::percentOf(byte), percent) << byte;
}

TEST(GainTool, AcceptStoresTheGainThenReleases) {
    ToolRig t;
    t.unitStarts(0, {38, 0, 0, 0}, 100);
    auto window = t.start<GainWindow>();
    click(*window, "Command1");
    // Taken after the press, so the check below sees only what Accept sends.
    const std::size_t afterPlus = t.link.trace().size();
    click(*window, "Command3");

    // Accept sends "32 112 33" after the press, and the stored register then holds 110.
    EXPECT_EQ(t.link.trace().since(afterPlus).text(), "32 112 33");
    EXPECT_EQ(t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 110);
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_EQ(t.finished, 1);
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"Final Gimble Gain set 110"}));
}

// Each case uses a fresh rig. The log carries the working gain with its fraction, 133.1 after
// three presses, or the starting 100 when there is no press.
TEST(GainTool, ClosingLogsTheWorkingGainWithoutStoringIt) {
    const struct {
        const char* presses;
        QString logged;
    } cases[] = {
        {"++", "Final Gimble Gain set 121"},
        {"+++", "Final Gimble Gain set 133.1"},
        {"", "Final Gimble Gain set 100"},
    };
    for (const auto& c : cases) {
        ToolRig t;
        t.unitStarts(0, {38, 0, 0, 0}, 100);
        auto window = t.start<GainWindow>();
        for (const char* press = c.presses; *press; ++press) click(*window, "Command1");
        const std::size_t beforeClose = t.link.trace().size();
        window->close();

        EXPECT_EQ(t.link.trace().since(beforeClose).text(), "33") << c.presses;
        EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{c.logged})) << c.presses;
        EXPECT_EQ(t.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 100) << c.presses;
        EXPECT_FALSE(t.link.isOpen());
        EXPECT_EQ(t.finished, 1);
    }
}

// A gain whose write did not reach the unit whole is never logged as set: the line is lost
// after the command, after its value, or before the load.
TEST(GainTool, AFailedGainWriteIsNotLoggedAsSet) {
    // The values 0, 1 and 2 let that many bytes of the "97 110 111" write through before the line
    // drops.
    for (long reached : {0, 1, 2}) {
        ToolRig t;
        t.unitStarts(0, {38, 0, 0, 0}, 100);
        auto window = t.start<GainWindow>();
        // Counted from the bytes already received, so the load's own bytes are not included in the
        // limit.
        t.unit.faults().unplugAfterBytes = t.unit.bytesReceived() + reached;
        click(*window, "Command1");

        EXPECT_EQ(t.finished, 1) << reached;
        // In each case the loaded register keeps 100, and the log names 110 as not set instead of
        // writing the set line.
        EXPECT_EQ(t.unit.loaded(cmd::SET_GIMBAL_GAIN), 100) << reached;  // never applied
        EXPECT_EQ(
            t.base.logMessages(),
            (std::vector<QString>{"Final Gimble Gain not set: writing 110 to the unit failed"}))
            << reached;
    }
}

// An absent file and a file whose text is not two numbers both give one message naming comms.ini,
// and the tool then uses COM1.
TEST(GainTool, MissingOrMalformedCommsFileFallsBackToCom1) {
    for (const std::optional<QByteArray>& comms :
         {std::optional<QByteArray>{}, std::optional<QByteArray>{"GPS 2\r\n"}}) {
        ToolRig t;
        // The unit is on COM1 as well, so the fallback port can still read the gain.
        t.base.ports.attach(1, t.unit);
        t.writeFile("comms.ini", comms);
        // banks.ini is absent, yet no message names it.
        t.writeFile("banks.ini", std::nullopt);  // not read by this tool
        t.unitStarts(0, {38, 0, 0, 0}, 100);
        auto window = t.start<GainWindow>();

        ASSERT_EQ(t.base.messages.shown.size(), 1u);
        EXPECT_TRUE(t.base.messages.shown[0].text.contains("comms.ini"));
        EXPECT_EQ(t.openedPort(), 1);
        EXPECT_EQ(textOf(*window, "Label10"), "39");
    }
}

TEST(GainTool, PortThatCannotBeOpenedIsNamedAndTheToolEndsWithoutAGainLine) {
    ToolRig t;
    // COM3 is busy. The message must name it, and the tool then sends nothing and ends without a
    // gain line.
    t.base.ports.makeBusy(3);
    auto window = t.start<GainWindow>();

    ASSERT_EQ(t.base.messages.shown.size(), 1u);
    EXPECT_TRUE(t.base.messages.shown[0].text.contains("COM3"))
        << t.base.messages.shown[0].text.toStdString();
    EXPECT_TRUE(t.link.trace().bytes().empty());
    EXPECT_EQ(t.finished, 1);
    EXPECT_TRUE(t.base.logMessages().empty());
}

TEST(GainTool, LineLostWhileReadingIsShownAndTheToolEnds) {
    ToolRig t;
    t.unitStarts(0, {38, 0, 0, 0}, 100);
    // The line drops after four bytes, partway through the load. The message names COM3, the tool
    // finishes and the port is closed.
    t.unit.faults().unplugAfterBytes = 4;
    auto window = t.start<GainWindow>();

    ASSERT_EQ(t.base.messages.shown.size(), 1u);
    EXPECT_TRUE(t.base.messages.shown[0].text.contains("COM3"))
        << t.base.messages.shown[0].text.toStdString();
    EXPECT_EQ(t.finished, 1);
    EXPECT_FALSE(t.link.isOpen());
}
