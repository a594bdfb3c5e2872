/*
 * Tests the channel selection page (Form4) against a simulated unit on COM3 driven through
 * WizardRig. The ChannelPage fixture stores channel data in the unit, shows the page and lets its
 * timer tick. The tests then read the page's controls and the wire trace recorded since loading
 * finished. Parameter tables cover how the active channel is shown and restored, which SETTINGS
 * and GO TO CALIBRATION buttons are enabled, and where each button leads. The remaining tests pin
 * leaving, closing the window, port failures, captions, row alignment and read-only frequency
 * boxes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "link/commands.h"
#include "pages/connection/channel_page.h"
#include "tests/support/read_only_text.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::test;

namespace {

struct ChannelPage : ::testing::Test {
    // The unit on COM3 with its stored channels; the page loads and its t1 has ticked.
    void load(int activeChannel, std::array<int, 4> frequency, std::array<int, 4> calibrated = {},
              int systemType = 4) {
        // The stored values are set before powerCycle and before the page is shown, so the page's
        // load reads these values from the unit.
        rig.unit.storedForSetup().activeChannel = activeChannel;
        rig.unit.storedForSetup().frequency = frequency;
        rig.unit.storedForSetup().calibrated = calibrated;
        rig.unit.powerCycle();
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().SystemType = systemType;
        rig.show(PageId::Form4);
        // Trace size at the end of loading, before t1 ticks; afterLoading() slices from here so
        // the load's own bytes never mix into a button test.
        loaded = rig.link.trace().size();
        rig.advance(Ms(100));
    }
    // Tries an edit first, then a label; a missing control yields "<no name>" so the comparison
    // fails with a readable value rather than a null dereference.
    QString text(const QString& name) const {
        if (auto* edit = rig.control<QLineEdit>(name)) return edit->text();
        auto* label = rig.control<QLabel>(name);
        return label ? label->text() : "<no " + name + ">";
    }
    // "1010": which of the four buttons starting at Command<first> are enabled.
    std::string enabled(int first) const {
        std::string out;
        for (int k = first; k < first + 4; ++k) {
            out += rig.control<QPushButton>(QStringLiteral("Command%1").arg(k))->isEnabled() ? '1'
                                                                                             : '0';
        }
        return out;
    }
    // Label19 to Label22 are the "Already calibrated" captions of channels 1 to 4, and a visible
    // one gives '1'.
    std::string calibratedShown() const {
        std::string out;
        for (int k = 19; k <= 22; ++k)
            out += rig.control<QLabel>(QStringLiteral("Label%1").arg(k))->isHidden() ? '0' : '1';
        return out;
    }
    // What went on the wire after loading.
    WireTrace afterLoading() { return rig.link.trace().since(loaded); }

    WizardRig rig;
    std::size_t loaded = 0;
};

}  // namespace

TEST_F(ChannelPage, LoadReadsEveryChannelWithItsPausesInAbout21Seconds) {
    std::vector<QString> captions;
    // The factory is registered before load() and wraps the real Form4, so every title change from
    // construction on is recorded.
    rig.wizard->registerPage(PageId::Form4, [&](Wizard& w) -> Page* {
        auto* page = new Form4(w);
        QObject::connect(page, &QWidget::windowTitleChanged,
                         [&](const QString& t) { captions.push_back(t); });
        return page;
    });
    load(2, {0, 200, 0, 50}, {0, 1, 0, 0});

    // The load reads the active channel, then selects each of the four channels to read its
    // frequency, then selects each again to read its calibrated flag. Last, it selects the active
    // channel (index 2 here) once more.
    const std::string active = "32 +1000 ? 115 +200 ?";
    std::string frequencies, flags;
    for (int c = 0; c < 4; ++c) {
        const std::string select = " 114 +100 " + std::to_string(c) + " +100 113 +1000";
        frequencies += " 32 +500 ?" + select + " 117 +400 ?";
        flags += " 32 +600 ?" + select + " 119 +500 ?";
    }
    const std::string restore = " 32 +600 ? 114 +100 2 +100 113";
    const std::string expected = active + frequencies + flags + restore;
    EXPECT_EQ(rig.link.trace().text(), expected);
    EXPECT_EQ(rig.clock.elapsed(), Ms(20600 + 100));  // the load, then t1's first tick
    EXPECT_EQ(rig.link.lastProfile(), PortProfile::ChannelPage);

    EXPECT_EQ(captions,
              (std::vector<QString>{"Loading Channel Selection Page Please Wait..", "Tavrin KT"}));
    // Stored index 2 is shown one-based as "3".
    EXPECT_EQ(text("Label18"), "3");
    for (auto [box, value] :
         {std::pair{"Text1", "0"}, {"Text2", "200"}, {"Text3", "0"}, {"Text4", "50"}}) {
        EXPECT_EQ(text(box), value) << box;
    }
    // Only channel index 1 was stored as calibrated, so only Label20 is visible.
    EXPECT_EQ(calibratedShown(), "0100");
    EXPECT_EQ(rig.unit.working().activeChannel, 2);
    EXPECT_TRUE(rig.messages.shown.empty());
}

struct ActiveChannelCase {
    const char* legend;
    // Zero-based index stored in the unit before loading.
    int stored;
    bool silent;
    QString shown;
    // Index expected in the final select on the wire and in the unit's working state.
    int restored;
    bool outOfRangeMessage;
};

class ActiveChannel : public ChannelPage,
                      public ::testing::WithParamInterface<ActiveChannelCase> {};

TEST_P(ActiveChannel, IsShownOneBasedAndMadeActiveAgainAtTheEnd) {
    const ActiveChannelCase& c = GetParam();
    rig.unit.faults().silent = c.silent;
    load(c.stored, {});
    EXPECT_EQ(text("Label18"), c.shown);
    const std::vector<int> bytes = rig.link.trace().bytes();
    // Whatever was read, the last four bytes select the restored channel: 32, 114, its index, 113.
    EXPECT_EQ(std::vector<int>(bytes.end() - 4, bytes.end()),
              (std::vector<int>{32, 114, c.restored, 113}));
    EXPECT_EQ(rig.unit.working().activeChannel, c.restored);
    if (c.outOfRangeMessage) {
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].title, "Tavrin KT");
        EXPECT_EQ(rig.messages.shown[0].text,
                  "Active channel number read outof range.Active Channel reset to 1,Please RESTART "
                  "KT and click OK");
    } else {
        EXPECT_TRUE(rig.messages.shown.empty());
    }
    EXPECT_EQ(rig.page()->windowTitle(), "Tavrin KT");
}

// An index above 3 is still shown one-based (7 as "8", 4 as "5"), but index 0 is made active and
// the out-of-range message appears. A unit that does not answer shows "Can't find" and also gets
// index 0, without a message.
INSTANTIATE_TEST_SUITE_P(
    Table, ActiveChannel,
    ::testing::Values(ActiveChannelCase{"first", 0, false, "1", 0, false},
                      ActiveChannelCase{"third", 2, false, "3", 2, false},
                      ActiveChannelCase{"fourth", 3, false, "4", 3, false},
                      ActiveChannelCase{"out_of_range", 7, false, "8", 0, true},
                      ActiveChannelCase{"first_past_the_fourth", 4, false, "5", 0, true},
                      ActiveChannelCase{"no_answer", 0, true, "Can't find", 0, false}),
    [](const auto& info) { return std::string(info.param.legend); });

struct EnablingCase {
    const char* legend;
    int systemType;
    std::array<int, 4> frequency;
    std::string settings;     // Command1..Command4
    std::string calibration;  // Command5..Command8
    // What Text1 to Text4 display for the stored frequencies.
    std::array<const char*, 4> shown;
};

class Enabling : public ChannelPage, public ::testing::WithParamInterface<EnablingCase> {};

// The enabled SETTINGS buttons follow the system type: 1 gives "1000", 2 gives "1100", 4 gives all
// four and 3 gives none. A GO TO CALIBRATION button is enabled where its channel's frequency is
// set. 0 and 255 count as unset and 1 and 254 as set, and a stored 255 is displayed as "0".
TEST_P(Enabling, SettingsFollowTheSystemTypeAndCalibrationTheFrequencies) {
    const EnablingCase& c = GetParam();
    load(0, c.frequency, {}, c.systemType);
    EXPECT_EQ(enabled(1), c.settings);
    EXPECT_EQ(enabled(5), c.calibration);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(text(QStringLiteral("Text%1").arg(k)), c.shown[k - 1]) << k;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Enabling, ::testing::Values(
    EnablingCase{"one_channel_unit_set_on_3", 1, {0, 0, 200, 0},    "1000", "0010", {"0", "0", "200", "0"}},
    EnablingCase{"two_channels",              2, {0, 200, 0, 0},    "1100", "0100", {"0", "200", "0", "0"}},
    EnablingCase{"255_is_not_set",            4, {255, 0, 0, 50},   "1111", "0001", {"0", "0", "0", "50"}},
    EnablingCase{"254_and_1_are_set",         4, {254, 1, 0, 0},    "1111", "1100", {"254", "1", "0", "0"}},
    EnablingCase{"new_unit",                  4, {0, 0, 0, 0},      "1111", "0000", {"0", "0", "0", "0"}},
    EnablingCase{"unknown_system_type",       3, {38, 50, 200, 210}, "0000", "1111", {"38", "50", "200", "210"}}),
    [](const auto& info) { return std::string(info.param.legend); });
// clang-format on

struct SettingsCase {
    const char* legend;
    std::array<int, 4> frequency;
    int channel;  // index of the SETTINGS button pressed
    // Page expected after the click, Form5 or Form6.
    PageId next;
};

class Settings : public ChannelPage, public ::testing::WithParamInterface<SettingsCase> {};

// The next page depends on all four frequencies, not only the pressed channel's. With {0, 200, 0,
// 0}, pressing index 0 still leads to Form6, while four values that are each 0 or 255 lead to
// Form5.
TEST_P(Settings, MakesTheChannelActiveThenGoesToTheSelfTestOnlyForANewUnit) {
    const SettingsCase& c = GetParam();
    load(1, c.frequency);
    rig.click(QStringLiteral("Command%1").arg(c.channel + 1));
    // The self-test page, once loaded, greets the unit with its own ATTENTION.
    const std::string next = c.next == PageId::Form5 ? " +1000 32" : "";
    EXPECT_EQ(afterLoading().text(),
              "32 +600 114 +100 " + std::to_string(c.channel) + " +100 113" + next);
    EXPECT_EQ(rig.wizard->state().SelectedChannel, c.channel);
    EXPECT_EQ(rig.wizard->currentId(), c.next);
    EXPECT_EQ(rig.unit.working().activeChannel, c.channel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Settings,
    ::testing::Values(SettingsCase{"new_unit_channel_1", {0, 0, 0, 0}, 0, PageId::Form5},
                      SettingsCase{"new_unit_channel_4", {0, 0, 0, 0}, 3, PageId::Form5},
                      SettingsCase{"255_counts_as_not_set", {0, 0, 255, 0}, 2, PageId::Form5},
                      SettingsCase{"channel_2_at_200_kHz", {0, 200, 0, 0}, 0, PageId::Form6},
                      SettingsCase{"channel_4_set_settings_of_2", {0, 0, 0, 38}, 1, PageId::Form6}),
    [](const auto& info) { return std::string(info.param.legend); });

// Index 1 is selected with pauses, and the port closes 1800 ms after the click; index 3 sends its
// select without pauses and closes at once. Either way EchoFrequency takes that channel's stored
// frequency (50 or 210), and the wizard moves to Form8.
TEST_F(ChannelPage, GoToCalibrationSetsChannelAndFrequency) {
    const struct {
        int channel;
        std::string wire;
    } cases[] = {
        {1, "32 +600 114 +100 1 +100 113"},
        {3, "32 114 3 113"},  // channel 4's button sends at once
    };
    for (const auto& c : cases) {
        // A fresh rig per case shadows the fixture's, so neither the trace nor the unit's state
        // carries over between cases.
        WizardRig rig;
        rig.unit.storedForSetup().frequency = {0, 50, 0, 210};
        rig.unit.powerCycle();
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.show(PageId::Form4);
        rig.advance(Ms(100));
        const std::size_t loaded = rig.link.trace().size();
        const Ms before = rig.clock.elapsed();
        rig.click(QStringLiteral("Command%1").arg(c.channel + 5));
        // This page's part ends where it closes the port; the commissioning page opens it next.
        const WireTrace after = rig.link.trace().since(loaded);
        WireTrace form4;
        // Copies events up to and including the first Close; what follows belongs to the next
        // page.
        for (const WireEvent& event : after.events()) {
            form4.add(event);
            if (event.kind == WireEvent::Kind::Close) break;
        }
        EXPECT_EQ(form4.text(), c.wire);  // leaving closed the port without RELEASE
        ASSERT_EQ(form4.events().back().kind, WireEvent::Kind::Close);
        // Measured from just before the click, so the load's time is left out.
        EXPECT_EQ(form4.events().back().at - before, Ms(c.channel == 3 ? 0 : 1800));
        EXPECT_EQ(rig.wizard->state().SelectedChannel, c.channel);
        EXPECT_EQ(rig.wizard->state().EchoFrequency, c.channel == 1 ? 50 : 210);
        EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
    }
}

TEST_F(ChannelPage, LeavingClosesThePortWithoutRelease) {
    load(0, {0, 200, 0, 0});
    // Command10 is the back arrow. The first event after loading must be closing COM3, and byte 33
    // never appears.
    rig.click("Command10");
    const WireTrace after = afterLoading();
    ASSERT_FALSE(after.events().empty());
    EXPECT_EQ(after.events().front().kind, WireEvent::Kind::Close);
    EXPECT_EQ(after.events().front().port, 3);
    for (int byte : after.bytes()) EXPECT_NE(byte, 33);
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
}

// The page's unload closes the port without RELEASE; the program, ending there, then lets
// go of the unit the page left in command mode.
TEST_F(ChannelPage, ClosingTheWindowClosesThePortAndTheProgramLetsGoOfTheUnit) {
    load(0, {});
    rig.page()->close();
    EXPECT_TRUE(rig.wizard->ended());
    const auto trace = afterLoading();
    const auto& events = trace.events();
    // Exactly four events: the page's close, then the program's own open, RELEASE byte and close.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, WireEvent::Kind::Close);
    EXPECT_EQ(events[1].kind, WireEvent::Kind::Open);
    EXPECT_EQ(events[2].kind, WireEvent::Kind::Byte);
    EXPECT_EQ(events[2].value, cmd::RELEASE);
    EXPECT_EQ(events[3].kind, WireEvent::Kind::Close);
    EXPECT_TRUE(rig.unit.released());
}

TEST_F(ChannelPage, APortThatFailsLeadsBackToDetectionWithTheReason) {
    const struct {
        bool busy;
        long unplugAfterBytes;
        const char* reason;
    } cases[] = {
        {true, -1, "COM3 cannot be opened"},
        {false, 10, "The line to COM3 was lost"},
    };
    // The first case makes COM3 busy so the page cannot open it, and the second unplugs the unit
    // after 10 bytes during loading. Each shows one message naming its cause and returns to Form3.
    for (const auto& c : cases) {
        WizardRig rig;
        rig.unit.faults().unplugAfterBytes = c.unplugAfterBytes;
        rig.ports.attach(3, rig.unit);
        if (c.busy) rig.ports.makeBusy(3);
        rig.wizard->state().DevicePort = 3;
        rig.show(PageId::Form4);
        ASSERT_EQ(rig.messages.shown.size(), 1u) << c.reason;
        EXPECT_TRUE(rig.messages.shown[0].text.contains(c.reason))
            << rig.messages.shown[0].text.toStdString();
        EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
    }
}

TEST_F(ChannelPage, DesignTextsAndHelp) {
    load(0, {});
    const std::pair<const char*, QString> labels[] = {
        {"Label1", "CHANNEL SELECTION"},
        {"Label2", "CHANNEL   1"},
        {"Label3", "CHANNEL 2"},
        {"Label4", "CHANNEL 3"},
        {"Label5", "CHANNEL 4"},
        {"Label6", "Frequency"},
        {"Label9", "Frequency"},
        {"Label10", "kHz"},
        {"Label13", "kHz"},
        {"Label16", "Active Channel"},
        {"Label19", "Already calibrated"},
        {"Label22", "Already calibrated"},
    };
    // Captions are compared exactly, spacing included, as in "CHANNEL   1" and the trailing space
    // of Command8's text.
    for (const auto& [name, expected] : labels) EXPECT_EQ(text(name), expected) << name;
    const std::pair<const char*, QString> buttons[] = {{"Command1", "SETTINGS"},
                                                       {"Command4", "SETTINGS"},
                                                       {"Command5", "GO TO CALIBRATION"},
                                                       {"Command7", "GO TO CALIBRATION"},
                                                       {"Command8", "GO TO CALIBRATION "},
                                                       {"Command10", "<------"},
                                                       {"Command11", "?"}};
    for (const auto& [name, expected] : buttons)
        EXPECT_EQ(rig.control<QPushButton>(name)->text(), expected) << name;
    // Command11 is the help button; clicking it leaves the page in place and shows no message.
    rig.click("Command11");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form4);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// The four channel rows line up column by column, whichever channel says "Already calibrated".
TEST_F(ChannelPage, RowsLineUp) {
    // Channel 1 is stored as calibrated, so one "Already calibrated" label is visible while the
    // alignment is measured.
    load(0, {200, 0, 50, 0}, {1, 0, 0, 0});
    QWidget* page = rig.page();
    // The page is sized to its hint, shown and laid out so that mapTo reads real positions.
    page->resize(page->sizeHint());
    page->show();
    page->layout()->activate();
    const auto left = [&](const QString& name) {
        return rig.control<QWidget>(name)->mapTo(page, QPoint(0, 0)).x();
    };
    for (const char* column : {"Label%1", "Text%1", "Command%1"}) {
        // The channel captions are Label2 to Label5, while the boxes and buttons start at 1, so
        // the first row's number is 2 for labels and 1 otherwise.
        const int first = left(QString::fromLatin1(column).arg(column[0] == 'L' ? 2 : 1));
        for (int row = 1; row < 4; ++row) {
            const int k = (column[0] == 'L' ? 2 : 1) + row;
            EXPECT_EQ(left(QString::fromLatin1(column).arg(k)), first) << column << " row " << row;
        }
    }
    for (int k = 6; k <= 8; ++k)
        EXPECT_EQ(left(QStringLiteral("Command%1").arg(k)), left("Command5")) << k;
    for (int k = 7; k <= 9; ++k)  // the "Frequency" captions
        EXPECT_EQ(left(QStringLiteral("Label%1").arg(k)), left("Label6")) << k;
}

// The frequencies are there to be read: shown in the normal colour, but no typing changes them.
TEST_F(ChannelPage, FrequenciesAreReadOnlyTextThatTakesNoTyping) {
    load(0, {200, 0, 50, 0});
    const QString shown[] = {"200", "0", "50", "0"};
    for (int k = 1; k <= 4; ++k) {
        expectReadOnlyText(rig.control<QLineEdit>(QStringLiteral("Text%1").arg(k)), shown[k - 1]);
    }
}
