// ktchannel against the simulated unit: the load exchange as a wire trace, what the window
// shows, FINISH and closing, and the settings files it falls back from.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "tests/support/marked_translation.h"
#include "tests/support/read_only_text.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"

using namespace kt;
using namespace kt::test;

namespace {

std::vector<bool> optionsEnabled(QWidget& window) {
    std::vector<bool> out;
    for (int n = 1; n <= 4; ++n)
        out.push_back(
            control<QRadioButton>(window, QStringLiteral("Option%1").arg(n))->isEnabled());
    return out;
}

int checkedOption(QWidget& window) {
    for (int n = 1; n <= 4; ++n) {
        if (control<QRadioButton>(window, QStringLiteral("Option%1").arg(n))->isChecked()) return n;
    }
    return 0;
}

}  // namespace

// The unit starts on channel 1 with channel frequencies 200, 0, 255 and 50, and banks.ini allows
// two channels.
TEST(ChannelTool, LoadReadsActiveChannelAndEveryFrequencyThenRestoresTheChannel) {
    ToolRig t;
    t.writeFile("banks.ini", " 2 \r\n");
    t.unitStarts(1, {200, 0, 255, 50});
    auto window = t.start<ChannelWindow>();

    // The load asks for the active channel, then selects and reads each of the four channels in
    // turn, and ends by selecting the starting channel 1 again.
    EXPECT_EQ(t.loadTrace(),
              "32 +1000 ? 115 +200 ? 32 115 +200 ? "
              "32 +100 ? 114 0 113 +1000 117 +500 ? "
              "32 +100 ? 114 1 113 +1000 117 +500 ? "
              "32 +100 ? 114 2 113 +1000 117 +500 ? "
              "32 +100 ? 114 3 113 +1000 117 +500 ? "
              "114 1 113");
    // The span is the sum of the trace's plus figures: 1000 + 200 + 200, then four rounds of 100 +
    // 1000 + 500, gives 1400 + 6400 = 7800 ms.
    EXPECT_EQ(t.link.trace().span(), Ms(7800));
    EXPECT_EQ(t.link.lastProfile(), PortProfile::Tool);
    // Port 3 is opened although this test writes no comms.ini.
    EXPECT_EQ(t.openedPort(), 3);

    // banks.ini holds 2, so only the first two channel buttons can be chosen.
    EXPECT_EQ(optionsEnabled(*window), (std::vector<bool>{true, true, false, false}));
    // Channel byte 1 is shown one-based: Option2 is checked and Label9 reads 2.
    EXPECT_EQ(checkedOption(*window), 2);
    EXPECT_EQ(textOf(*window, "Label9"), "2");
    // 0 and 255 both mean "not set".
    EXPECT_EQ(textOf(*window, "Text1"), "200");
    EXPECT_EQ(textOf(*window, "Text2"), "0");
    EXPECT_EQ(textOf(*window, "Text3"), "0");
    EXPECT_EQ(textOf(*window, "Text4"), "50");
    // After the round of selections the unit is back on its starting channel, not on the last
    // channel read (3).
    EXPECT_EQ(t.unit.working().activeChannel, 1);
    EXPECT_TRUE(t.base.messages.shown.empty());
    EXPECT_TRUE(control<QWidget>(*window, "Command1")->isEnabled());
    EXPECT_TRUE(control<QWidget>(*window, "Status")->isHidden());
}

// One answer to the active-channel query, with what the window and the unit must show for it.
struct ActiveChannelCase {
    const char* name;
    std::optional<int> answer;  // empty: the unit does not answer
    QString label;
    int checkedOption;
    // The value in the trace's closing "114 n 113", which the unit keeps as its active channel.
    int madeCurrent;
    bool outOfRangeMessage;
};
// Prints only the case name, so gtest names the case in test titles and failures.
void PrintTo(const ActiveChannelCase& c, std::ostream* out) {
    *out << c.name;
}

class ChannelToolActive : public ::testing::TestWithParam<ActiveChannelCase> {};

TEST_P(ChannelToolActive, ShowsSelectsAndRestoresTheStartingChannel) {
    const ActiveChannelCase& c = GetParam();
    ToolRig t;
    // The unit is given channel 0 and then silenced, so the silent case checks what the window
    // does with no reply at all.
    t.unitStarts(c.answer.value_or(0), {38, 50, 120, 200});
    if (!c.answer) t.unit.faults().silent = true;
    auto window = t.start<ChannelWindow>();

    EXPECT_EQ(textOf(*window, "Label9"), c.label);
    EXPECT_EQ(checkedOption(*window), c.checkedOption);
    EXPECT_EQ(t.unit.working().activeChannel, c.madeCurrent);
    const std::string trace = t.loadTrace();
    // The last nine characters hold the closing selection; this fits only because madeCurrent is
    // one digit, as in "114 3 113".
    EXPECT_EQ(trace.substr(trace.size() - 9), "114 " + std::to_string(c.madeCurrent) + " 113");
    // Only answers of byte 4 and up bring the message; silence shows "Can't find " without one.
    if (c.outOfRangeMessage) {
        ASSERT_EQ(t.base.messages.shown.size(), 1u);
        EXPECT_EQ(t.base.messages.shown[0].title, "Tavrin KT");
        EXPECT_EQ(t.base.messages.shown[0].text,
                  "Channel number outof range.Channel set to 1.Please restart KT");
    } else {
        EXPECT_TRUE(t.base.messages.shown.empty());
    }
}

// Valid answers are bytes 0 to 3. Byte 4, the first past the fourth channel, already counts as out
// of range and falls back to channel 1, sent as byte 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChannelToolActive,
    ::testing::Values(ActiveChannelCase{"first", 0, "1", 1, 0, false},
                      ActiveChannelCase{"fourth", 3, "4", 4, 3, false},
                      ActiveChannelCase{"outOfRange", 7, "1", 1, 0, true},
                      ActiveChannelCase{"firstPastTheFourth", 4, "1", 1, 0, true},
                      ActiveChannelCase{"unanswered", std::nullopt, "Can't find ", 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// In another language the box and the label are in it.
TEST(ChannelTool, TellsAnUnusableChannelInTheTechniciansLanguage) {
    // Stays in force through both passes of the loop; texts that went through translation come
    // back prefixed with kMark.
    const MarkedTranslation translation({"kt::ChannelWindow"});
    // Answer 7 brings the out-of-range box; an empty answer leaves the unit silent, so only the
    // label changes.
    for (const std::optional<int> answer : {std::optional<int>(7), std::optional<int>()}) {
        ToolRig t;
        t.unitStarts(answer.value_or(0), {38, 50, 120, 200});
        if (!answer) t.unit.faults().silent = true;
        auto window = t.start<ChannelWindow>();
        if (answer) {
            ASSERT_EQ(t.base.messages.shown.size(), 1u);
            EXPECT_EQ(t.base.messages.shown[0].text,
                      kMark + "Channel number outof range.Channel set to 1.Please restart KT");
        } else {
            EXPECT_EQ(textOf(*window, "Label9"), kMark + "Can't find ");
        }
    }
}

// The frequencies are shown in the normal colour for reading; typing changes none of them.
TEST(ChannelTool, FrequenciesAreReadOnlyTextThatTakesNoTyping) {
    ToolRig t;
    t.unitStarts(0, {200, 0, 255, 50});
    auto window = t.start<ChannelWindow>();
    // The answers 255 and 0 both show as 0 in the boxes.
    const QString shown[] = {"200", "0", "0", "50"};
    for (int n = 1; n <= 4; ++n) {
        expectReadOnlyText(control<QLineEdit>(*window, QStringLiteral("Text%1").arg(n)),
                           shown[n - 1]);
    }
}

// Silence leaves each frequency box at 0, the same as an answer of 0 or 255.
TEST(ChannelTool, UnansweredFrequencyQueriesShowZero) {
    ToolRig t;
    t.unitStarts(2, {38, 50, 120, 200});
    t.unit.faults().silent = true;
    auto window = t.start<ChannelWindow>();
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(textOf(*window, box), "0") << box;
}

// Counts 1, 2 and 4 enable that many buttons. Counts 3 and 0 are read without trouble but enable
// none, and unlike a malformed file they bring no message.
TEST(ChannelTool, SystemTypeEnablesTheChannelButtons) {
    const struct {
        QByteArray banks;
        std::vector<bool> enabled;
    } cases[] = {
        {" 1 \r\n", {true, false, false, false}},  {" 2 \r\n", {true, true, false, false}},
        {" 4 \r\n", {true, true, true, true}},     {" 3 \r\n", {false, false, false, false}},
        {" 0 \r\n", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        ToolRig t;
        t.writeFile("banks.ini", c.banks);
        t.unitStarts(0);
        auto window = t.start<ChannelWindow>();
        EXPECT_EQ(optionsEnabled(*window), c.enabled) << c.banks.toStdString();
        EXPECT_TRUE(t.base.messages.shown.empty()) << c.banks.toStdString();
    }
}

TEST(ChannelTool, FinishMakesTheChosenChannelActiveLogsItAndEnds) {
    ToolRig t;
    t.unitStarts(0, {38, 50, 120, 200});
    auto window = t.start<ChannelWindow>();
    // Option3 is the third channel, which is sent as byte 2.
    click(*window, "Option3");
    click(*window, "Command1");

    // FINISH selects the chosen channel and then sends 33; the log line runs the number on with no
    // space.
    EXPECT_EQ(t.sinceLoad(), "114 2 113 33");
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"New Channel selected is2"}));
    EXPECT_EQ(t.unit.working().activeChannel, 2);
    EXPECT_TRUE(t.unit.released());
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_EQ(t.finished, 1);
    EXPECT_TRUE(window->isHidden());
}

// banks.ini holding 3 disables every button, so the choice stays as the load set it and FINISH
// sends the starting channel 1 again.
TEST(ChannelTool, FinishWithNoChannelChoosableReappliesTheStartingChannel) {
    ToolRig t;
    t.writeFile("banks.ini", " 3 \r\n");
    t.unitStarts(1, {38, 50, 0, 0});
    auto window = t.start<ChannelWindow>();
    click(*window, "Command1");
    EXPECT_EQ(t.sinceLoad(), "114 1 113 33");
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"New Channel selected is1"}));
}

// Choosing Option1 and then closing without FINISH changes nothing on the unit.
TEST(ChannelTool, ClosingWithoutFinishOnlyReleasesAndCloses) {
    ToolRig t;
    t.unitStarts(1, {38, 50, 0, 0});
    auto window = t.start<ChannelWindow>();
    click(*window, "Option1");
    window->close();

    // Only 33 follows the load, and no log line is written.
    EXPECT_EQ(t.sinceLoad(), "33");
    EXPECT_FALSE(t.link.isOpen());
    EXPECT_EQ(t.unit.working().activeChannel, 1);
    EXPECT_TRUE(t.base.logMessages().empty());
    EXPECT_EQ(t.finished, 1);
}

// The settings files as written, the expected messages (each must contain the named file, in
// order), the port opened and the enabled buttons.
struct SettingsCase {
    const char* name;
    std::optional<QByteArray> comms;  // empty: no file
    std::optional<QByteArray> banks;
    std::vector<QString> messagesNaming;
    int port;
    std::vector<bool> enabled;
};
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class ChannelToolSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ChannelToolSettings, MissingOrMalformedFilesFallBackToCom1AndOneChannel) {
    const SettingsCase& c = GetParam();
    ToolRig t;
    // COM1 carries the unit as well, so the cases that fall back to COM1 still reach it.
    t.base.ports.attach(1, t.unit);
    t.writeFile("comms.ini", c.comms);
    t.writeFile("banks.ini", c.banks);
    t.unitStarts(0);
    auto window = t.start<ChannelWindow>();

    const auto shown = t.base.messages.texts();
    // The sizes must match first, or the loop could index past the end of messagesNaming.
    ASSERT_EQ(shown.size(), c.messagesNaming.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].contains(c.messagesNaming[i])) << shown[i].toStdString();
    }
    EXPECT_EQ(t.openedPort(), c.port);
    EXPECT_EQ(optionsEnabled(*window), c.enabled);
    EXPECT_EQ(textOf(*window, "Label9"), "1");  // the unit was found and read all the same
}

// In comms.ini the second field is the port, so " 2   3 " opens COM3. A single field, as in
// commsOneField, counts as malformed and falls back to COM1 with a message. A missing or malformed
// banks.ini falls back to one channel.
INSTANTIATE_TEST_SUITE_P(
    Files, ChannelToolSettings,
    ::testing::Values(
        SettingsCase{"bothPresent", " 2   3 \r\n", " 2 \r\n", {}, 3, {true, true, false, false}},
        SettingsCase{
            "commsMissing", std::nullopt, " 2 \r\n", {"comms.ini"}, 1, {true, true, false, false}},
        SettingsCase{
            "commsMalformed", "COM3\r\n", " 2 \r\n", {"comms.ini"}, 1, {true, true, false, false}},
        SettingsCase{
            "commsOneField", " 3 \r\n", " 4 \r\n", {"comms.ini"}, 1, {true, true, true, true}},
        SettingsCase{"banksMissing",
                     " 2   3 \r\n",
                     std::nullopt,
                     {"banks.ini"},
                     3,
                     {true, false, false, false}},
        SettingsCase{"banksMalformed",
                     " 2   3 \r\n",
                     "two\r\n",
                     {"banks.ini"},
                     3,
                     {true, false, false, false}},
        SettingsCase{"bothMissing",
                     std::nullopt,
                     std::nullopt,
                     {"comms.ini", "banks.ini"},
                     1,
                     {true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// No unit starts and COM5 has none, so the port cannot open: no byte is sent, the tool finishes
// hidden and nothing is logged.
TEST(ChannelTool, PortThatCannotBeOpenedIsNamedAndTheToolEnds) {
    ToolRig t;
    t.writeFile("comms.ini", " 2   5 \r\n");  // nothing on COM5
    auto window = t.start<ChannelWindow>();

    ASSERT_EQ(t.base.messages.shown.size(), 1u);
    EXPECT_TRUE(t.base.messages.shown[0].text.contains("COM5"))
        << t.base.messages.shown[0].text.toStdString();
    EXPECT_EQ(t.base.messages.shown[0].title, "Tavrin KT");
    EXPECT_TRUE(t.link.trace().bytes().empty());
    EXPECT_EQ(t.finished, 1);
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(t.base.logMessages().empty());
}
