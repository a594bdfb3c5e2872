/*
 * Runs runHarbourTest against a scripted or simulated unit and checks its verdict, wire trace,
 * progress steps, log lines and messages. A table of ListeningCase rows puts scripted reads into
 * numbered listening periods. Three reads that begin with D pass, and fewer fail with one message
 * and no verdict line. The other tests pin the byte-and-pause trace and the progress sequence, and
 * show that a unit that gives no gain reply stops the run before the gain is touched. The table
 * runs and the silent-unit run also check that the stored gain of 70 is the last gain loaded.
 */
#include "pages/commissioning/harbour_test_run.h"

#include <gtest/gtest.h>

#include "tests/pages/commissioning/commissioning_fixture.h"

using namespace kt;
using namespace kt::test;

namespace {

// Shown when fewer than three reads are counted; every failing row expects exactly this text and
// the title "Tavrin KT".
const QString kTooFew = QStringLiteral("Could not get minimum strings..Please try again");
// Each line is 18 characters with its CR LF, and only its first 15 characters ("D00001, 12.5,20")
// reach the verdict line.
const std::string kLine1 = "D00001, 12.5,200\r\n";
const std::string kLine2 = "D00002, 12.8,200\r\n";
const std::string kLine3 = "D00003, 13.1,200\r\n";

struct ListeningCase {
    const char* legend;
    // Key is the period in which the read arrives; the trace test shows eleven listening periods,
    // 0 to 10, so a read keyed 11 comes after the last one.
    std::map<int, std::string> reads;  // by listening period 0..10
    bool passes;
    // A comma before each counted read, cut to 15 characters, then "Finished Harbour test"; left
    // empty for failing rows because no verdict line is logged.
    QString logged;  // the verdict line (passes only)
};

// Lets gtest name a failing row by its legend instead of dumping the struct's bytes.
void PrintTo(const ListeningCase& c, std::ostream* out) {
    *out << c.legend;
}

class HarbourListening : public ::testing::TestWithParam<ListeningCase> {};

}  // namespace

TEST_P(HarbourListening, CountsReadsThatBeginWithD) {
    const ListeningCase& c = GetParam();
    // Scripted lines: the reads come from rig.scripted.reads, not from the simulated unit's own
    // stream.
    CommissioningRig rig(CommissioningRig::Lines::Scripted);
    rig.storedGimbalGain(70);
    rig.scripted.reads = c.reads;

    // The pair is the frequency and the channel, echoed after the start caption of the first log
    // line.
    const HarbourTestResult result = runHarbourTest(rig.link, rig.view, {200, 0});

    EXPECT_EQ(result.passed, c.passes);
    EXPECT_EQ(rig.view.finishedShown, c.passes);
    ASSERT_GE(rig.view.logs.size(), 1u);
    EXPECT_EQ(rig.view.logs.front(), "[Harbour Test Starts at Frequency, Channel]200,0");
    if (c.passes) {
        // A pass logs exactly two lines: the start line, then the verdict.
        EXPECT_EQ(rig.view.logs, (std::vector<QString>{rig.view.logs.front(), c.logged}));
        EXPECT_TRUE(rig.view.messages.empty());
        EXPECT_EQ(rig.view.lastProgress(), 100);
    } else {
        EXPECT_EQ(rig.view.logs.size(), 1u) << "no verdict line after a failure";
        ASSERT_EQ(rig.view.messages.size(), 1u);
        EXPECT_EQ(rig.view.messages[0].text, kTooFew);
        EXPECT_EQ(rig.view.messages[0].title, "Tavrin KT");
        EXPECT_EQ(rig.view.lastProgress(), 0);
    }
    // Either way the unit gets its own gain back and runs again.
    EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), 70);
    EXPECT_TRUE(rig.unit.released());
    EXPECT_FALSE(rig.view.running);
    EXPECT_FALSE(rig.view.busy);
}

// Row four: the period-0 read is 40 characters (two 18-character lines plus "D000"). It still
// counts once and is logged as its first 15 characters, and "D7" is logged whole, giving three
// reads. Row five: a read counts only if its first character is D, so "\r\n" + kLine1 and
// "$GPGGA,D" are skipped and only two reads remain.
INSTANTIATE_TEST_SUITE_P(
    Table, HarbourListening,
    ::testing::Values(
        ListeningCase{"three lines pass",
                      {{0, kLine1}, {5, kLine2}, {10, kLine3}},
                      true,
                      ",D00001, 12.5,20,D00002, 12.8,20,D00003, 13.1,20Finished Harbour test"},
        ListeningCase{"two lines fail", {{0, kLine1}, {5, kLine2}}, false, {}},
        ListeningCase{"a third line after the eleventh period is not heard",
                      {{0, kLine1}, {5, kLine2}, {11, kLine3}},
                      false,
                      {}},
        ListeningCase{"a 40-character read counts once and is logged with 15 characters",
                      {{0, kLine1 + kLine2 + "D000"}, {2, kLine3}, {10, "D7"}},
                      true,
                      ",D00001, 12.5,20,D00003, 13.1,20,D7Finished Harbour test"},
        ListeningCase{"a read that begins otherwise is not counted, even with a D further on",
                      {{0, "\r\n" + kLine1}, {1, "$GPGGA,D"}, {2, kLine2}, {10, kLine3}},
                      false,
                      {}},
        ListeningCase{"nothing at all", {}, false, {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(HarbourTest, RunsAtFullGainAndWritesTheUnitsGainBack) {
    CommissioningRig rig(CommissioningRig::Lines::Scripted);
    rig.storedGimbalGain(70);
    rig.scripted.reads = {{0, kLine1}, {1, kLine2}, {2, kLine3}};

    runHarbourTest(rig.link, rig.view, {50, 2});

    // Period 0 waits 2100 ms and the ten later periods wait 2000 ms, each followed by a read. The
    // byte after 97 is 255 before listening and the stored 70 after it.
    std::string listening = "+2100 ?";
    for (int period = 1; period < 11; ++period) listening += " +2000 ?";
    EXPECT_EQ(rig.link.trace().text(),
              "32 +1000 ? 105 +200 ? 97 +100 255 +100 111 +1000 95 +100 79 +100 33 " + listening +
                  " 32 +1000 ? 97 +100 70 +100 111 +100 33");
    // Four steps of 5 up to 20, then steps of 8 from 28 to 100, fourteen updates in all.
    EXPECT_EQ(rig.view.progress,
              (std::vector<int>{5, 10, 15, 20, 28, 36, 44, 52, 60, 68, 76, 84, 92, 100}));
    EXPECT_EQ(rig.view.logs.front(), "[Harbour Test Starts at Frequency, Channel]50,2");
}

TEST(HarbourTest, TheUnitsStreamPassesAndASilentStreamFails) {
    // The simulated unit's own stream decides here. With noDataLines set it sends no data lines,
    // so the run fails and shows one message.
    for (const bool lines : {true, false}) {
        CommissioningRig rig;
        rig.unit.faults().noDataLines = !lines;
        const HarbourTestResult result = runHarbourTest(rig.link, rig.view, {200, 0});
        EXPECT_EQ(result.passed, lines) << result.dataLines << " data lines";
        EXPECT_EQ(rig.view.messages.size(), lines ? 0u : 1u);
    }
}

TEST(HarbourTest, NoGainReplyStopsBeforeTheGainIsChanged) {
    CommissioningRig rig;
    rig.storedGimbalGain(70);
    rig.unit.faults().silent = true;

    const HarbourTestResult result = runHarbourTest(rig.link, rig.view, {200, 0});

    EXPECT_FALSE(result.SavedGimbalGain);
    EXPECT_FALSE(result.passed);
    // Without a gain reply the trace ends right after the second read with 33, and no gain byte is
    // ever sent.
    EXPECT_EQ(rig.link.trace().text(), "32 +1000 ? 105 +200 ? 33");
    ASSERT_EQ(rig.view.messages.size(), 1u);
    EXPECT_TRUE(rig.view.messages[0].text.contains("did not answer"))
        << rig.view.messages[0].text.toStdString();
    EXPECT_TRUE(rig.view.logs.empty());
    EXPECT_EQ(rig.view.lastProgress(), 0);
    EXPECT_FALSE(rig.view.running);
    EXPECT_FALSE(rig.view.busy);
    EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), 70);
}
