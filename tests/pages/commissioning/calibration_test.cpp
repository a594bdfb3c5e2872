/*
 * Runs runCalibration against the simulated unit through CommissioningRig and checks its result,
 * log lines, status words, progress values, messages and the bytes sent. Each test first sets the
 * unit's config or faults, because the rig's unit answers from them. The parameterised suites
 * table three stages: the listening timeout, the gain found times GM, and the TxIC correction
 * loop. Small helpers filter the recorded log by prefix. txpPerTxicFor builds a unit whose first
 * TXP reading, taken at TxIC 256, is a chosen value.
 */
#include "pages/commissioning/calibration.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "link/numbers.h"
#include "tests/pages/commissioning/commissioning_fixture.h"

using namespace kt;
using namespace kt::test;

namespace {

// The exact log texts the calibration writes; the tests compare whole lines, so any change to
// these strings breaks the assertions.
const QString kTimeoutLog =
    QStringLiteral(" DealyTimeout(1.2 times of actual time and multiple of 10ms)=");
const QString kShortTimeoutLog =
    QStringLiteral(" Gimble Time out is less than 250msec and set to 250msec ");
const QString kMaxGainLog = QStringLiteral(" Gimble gain set to max ");
const QString kTxpTimeoutLog =
    QStringLiteral(" Timeout occured after failure of trying 30 times to match TXP value ");

// Keeps the lines that begin with prefix, in their logged order.
std::vector<QString> linesStartingWith(const std::vector<QString>& logs, const QString& prefix) {
    std::vector<QString> out;
    for (const QString& line : logs) {
        if (line.startsWith(prefix)) out.push_back(line);
    }
    return out;
}

// Each TXP try writes one log line with this prefix, so the number of these lines equals the
// number of tries.
std::vector<QString> txpLines(const RecordingView& view) {
    return linesStartingWith(view.logs, QStringLiteral(" Set TxIC value as "));
}

// A unit whose first TXP reading (at TxIC 256) is `firstTxp`, in proportion to TxIC.
double txpPerTxicFor(int firstTxp) {
    // Dividing by 256 makes TxIC 256 read back as firstTxp. For example, 1000 gives 3.90625 TXP
    // per TxIC, so TxIC 524 reads 2046.875, shown as 2047.
    return firstTxp / 256.0;
}

}  // namespace

// Interval 370 ms gives 1.2 × 370 = 444 ms, logged as 44.4 tens of ms and kept as 44. Lines are
// heard from gain 40, so three wanted lines end the search at gain 42, and 42 × 1.5 = 63. The
// first TXP try at TxIC 256 reads 1000, so the correction is 256 / 1000 = 0.256 and 2048 × 0.256 =
// 524.3 gives TxIC 524. Its reading of 2047 falls inside the window, so there are two tries.
TEST(Calibration, WholeRunOnTheSimulatedUnit) {
    CommissioningRig rig;  // a data line every 370 ms from gain 40 on
    rig.unit.config().txpPerTxic = txpPerTxicFor(1000);

    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});

    EXPECT_EQ(result.GimbalTimeout, 44);
    EXPECT_EQ(result.FinalGimbalGain, 63);
    EXPECT_EQ(result.TxIC, 524);
    EXPECT_EQ(result.TXP, 2047);
    EXPECT_EQ(result.tries, 2);

    const std::vector<QString>& logs = rig.view.logs;
    ASSERT_EQ(logs.size(), 8u);
    EXPECT_EQ(logs[0], "Calibration starts..");
    EXPECT_EQ(logs[1], kTimeoutLog + "44.4");
    // Each heard line is logged with the gain at which it came; the captured gains must climb 40,
    // 41, 42.
    const QRegularExpression heard(
        QStringLiteral("^D\\d* at gimble gain (\\d+) After no of 10ms loops  39$"));
    for (int k = 0; k < 3; ++k) {
        const auto match = heard.match(logs[2 + k]);
        ASSERT_TRUE(match.hasMatch()) << logs[2 + k].toStdString();
        EXPECT_EQ(match.captured(1).toInt(), 40 + k);
    }
    EXPECT_EQ(
        logs[5],
        " Set TxIC value as 256Read TXP Value is  1000 Correction 0.256 New TxIC value as 524");
    EXPECT_EQ(logs[6],
              " Set TxIC value as 524Read TXP Value is  2047 Correction 0.255984367366878 New TxIC "
              "value as 524");
    EXPECT_EQ(logs[7],
              "Calibration Finished and final gain value set to ..63 Final TxIC value set as "
              "524last read "
              "TXP Value is  2047 for TxpIC value 524");

    // RXPC 3 moves the bar 30 / 3 = 10 per line, taking the gain search from 25 to 55. Each of the
    // two TXP tries adds 1, and the end sets 100.
    EXPECT_EQ(rig.view.progress, (std::vector<int>{0, 5, 15, 20, 25, 35, 45, 55, 56, 57, 100}));
    EXPECT_TRUE(rig.view.messages.empty());
    EXPECT_EQ(rig.view.finishedShown, true);
    EXPECT_FALSE(rig.view.busy);
    EXPECT_FALSE(rig.view.running);
    EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), 63);
    EXPECT_EQ(rig.unit.working().registers.at(cmd::SET_TXIC), 524);

    const std::string wire = rig.link.trace().text();
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // trace starts with the sequence.
    EXPECT_EQ(wire.rfind("32 +1000 ? 97 +100 255 +100 111 +1000 33 ? +10 ? +10 ?", 0), 0u)
        << wire.substr(0, 80);
    // 41 is SET_TXIC followed by its high and low byte: 1·256 + 0 = 256, and 2·256 + 12 = 524.
    EXPECT_NE(wire.find("? +10 32 +50 97 63 111 ? 33 32 +1000 ? 41 1 0 +1000 61 +500 ? 41 2 12 "
                        "+1000 61 +500 ?"),
              std::string::npos)
        << "gain 63 written, then TxIC 256 and 524";
}

// Only the presence of each status text is checked, not its position; the last status must be the
// summary.
TEST(Calibration, ProgressInWords) {
    CommissioningRig rig;
    rig.unit.config().txpPerTxic = txpPerTxicFor(1000);
    runCalibration(rig.link, rig.view, {3, 1.5});
    const std::vector<QString>& words = rig.view.statuses;
    auto shown = [&](const char* text) {
        return std::find(words.begin(), words.end(), text) != words.end();
    };
    for (const char* text :
         {"Measuring the data-line interval (1 of 5)", "Measuring the data-line interval (5 of 5)",
          "Gain search: gain 0, 0 of 3 lines", "Gain search: gain 40, 1 of 3 lines",
          "Gain search: gain 41, 1 of 3 lines", "Gain search: gain 42, 3 of 3 lines",
          "Matching TXP: try 1, TXP 1000", "Matching TXP: try 2, TXP 2047"}) {
        EXPECT_TRUE(shown(text)) << text;
    }
    EXPECT_EQ(words.back(), "Calibration finished: gain 63, TxIC 524");
}

namespace {
// dataLineMs is the unit's line interval, and logged is the text of 1.2 × that interval in tens of
// ms. gimbalTimeout is the whole number kept, and raisedTo25 says whether the 250 ms floor log
// follows.
struct IntervalCase {
    int dataLineMs;
    const char* logged;
    int gimbalTimeout;
    bool raisedTo25;
};
// gtest uses this to name a case in failure output instead of printing its raw bytes.
void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << "a data line every " << c.dataLineMs << " ms";
}
class CalibrationInterval : public ::testing::TestWithParam<IntervalCase> {};
}  // namespace

TEST_P(CalibrationInterval, ListeningTimeIs12TimesTheMeanInterval) {
    const IntervalCase& c = GetParam();
    CommissioningRig rig;
    rig.unit.config().dataLineIntervalMs = c.dataLineMs;
    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});
    EXPECT_EQ(result.GimbalTimeout, c.gimbalTimeout);
    ASSERT_GE(rig.view.logs.size(), 3u);
    EXPECT_EQ(rig.view.logs[1], kTimeoutLog + c.logged);
    EXPECT_EQ(rig.view.logs[2] == kShortTimeoutLog, c.raisedTo25);
    EXPECT_EQ(result.FinalGimbalGain, 63) << "every gain step still hears its line";
}

// 200 ms gives 24, which is below the floor, so the timeout becomes 25 and the short-timeout log
// appears. 210 ms gives 25.2, which is kept as 25 with no such log, so only values under 25 are
// raised.
INSTANTIATE_TEST_SUITE_P(Table, CalibrationInterval,
                         ::testing::Values(IntervalCase{370, "44.4", 44, false},
                                           IntervalCase{200, "24", 25, true},
                                           IntervalCase{210, "25.2", 25, false}));

TEST(Calibration, LongestIntervalGivesTheLongestListening) {
    // Every measurement hears one line only, at its last tick (500): the interval is 500.
    // After each RELEASE of the gain search the line comes at listening tick 501.
    CommissioningRig rig(CommissioningRig::Lines::Scripted);
    for (int measurement = 0; measurement < 5; ++measurement)
        rig.scripted.reads[501 * measurement + 500] = "D";
    rig.unit.config().txpPerTxic = txpPerTxicFor(2048);

    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});

    // 500 ticks × 1.2 = 600, which is above the floor. Each gain step hears its line at tick 501,
    // so gains 0, 1 and 2 give the three lines, and 2 × 1.5 = 3.
    EXPECT_EQ(result.GimbalTimeout, 600);
    EXPECT_EQ(rig.view.logs[1], kTimeoutLog + "600");
    EXPECT_EQ(rig.view.logs[2], "D at gimble gain 0 After no of 10ms loops  501");
    EXPECT_EQ(rig.view.logs[4], "D at gimble gain 2 After no of 10ms loops  501");
    EXPECT_EQ(result.FinalGimbalGain, 3);
}

namespace {
// echoThresholdGain is the gain from which the unit sends lines. finalGain is the gain found × GM,
// capped at 255, and gainByte is what the unit loads. limited says whether the cap was hit and
// announced.
struct GainCase {
    const char* legend;
    int echoThresholdGain;
    int RXPC;
    double GM;
    double finalGain;
    int gainByte;
    bool limited;
};
void PrintTo(const GainCase& c, std::ostream* out) {
    *out << c.legend;
}
class CalibrationGain : public ::testing::TestWithParam<GainCase> {};
}  // namespace

TEST_P(CalibrationGain, GainFoundTimesGM) {
    const GainCase& c = GetParam();
    CommissioningRig rig;
    rig.unit.config().echoThresholdGain = c.echoThresholdGain;
    rig.unit.config().txpPerTxic = txpPerTxicFor(2048);
    const CalibrationResult result =
        runCalibration(rig.link, rig.view, {static_cast<double>(c.RXPC), c.GM});

    EXPECT_EQ(result.FinalGimbalGain, c.finalGain) << c.legend;
    EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), c.gainByte);
    // Exactly RXPC lines are logged, because the search stops at the gain where the RXPC-th line
    // is heard.
    EXPECT_EQ(linesStartingWith(rig.view.logs, "D").size(), static_cast<size_t>(c.RXPC));
    EXPECT_EQ(rig.view.logged(kMaxGainLog), c.limited);
    ASSERT_EQ(rig.view.messages.size(), c.limited ? 1u : 0u);
    if (c.limited) {
        EXPECT_EQ(rig.view.messages[0].text, "Calibration set to max gain");
        EXPECT_EQ(rig.view.messages[0].title, "Tavrin KT");
    }
    EXPECT_TRUE(
        rig.view.logs.back().startsWith("Calibration Finished and final gain value set to .." +
                                        formatGeneral(c.finalGain) + " Final TxIC"))
        << rig.view.logs.back().toStdString();
}

// From 40, gain 42 × 1.5 = 63. From 200, 200 × 2 = 400 is capped at 255 with the max-gain log and
// message. From 10 with RXPC 2, 11 × 0.5 = 5.5 is kept in the result but loaded as 6. From 40 with
// factor 1, the result is 42.
INSTANTIATE_TEST_SUITE_P(
    Table, CalibrationGain,
    ::testing::Values(GainCase{"lines from 40, three wanted, x1.5", 40, 3, 1.5, 63, 63, false},
                      GainCase{"first line at 200, x2 is limited", 200, 1, 2, 255, 255, true},
                      GainCase{"a fraction is kept, the byte goes to the even neighbour", 10, 2,
                               0.5, 5.5, 6, false},
                      GainCase{"factor 1 keeps the gain", 40, 3, 1, 42, 42, false}),
    [](const auto& info) { return std::to_string(info.index); });

// Each data line of the gain search moves the bar by 30 / RXPC while it stands at 50 or less:
// 5 a line from 25 reaches 50 and still adds once; 2 a line stops at 51.
TEST(Calibration, GainSearchProgressAddsUpTo50AndNotPast) {
    // RXPC 6 adds 5 per line: 25, 30 … 50, then one more step at 50 reaches 55. RXPC 15 adds 2: 25
    // … 49, 51, and then stops. Each case then makes one TXP try (+1) and ends at 100.
    const std::pair<double, int> cases[] = {{6, 55}, {15, 51}};
    for (auto [RXPC, peak] : cases) {
        CommissioningRig rig;
        rig.unit.config().txpPerTxic = txpPerTxicFor(2048);  // one TXP try
        runCalibration(rig.link, rig.view, {RXPC, 1});
        const std::vector<int>& progress = rig.view.progress;
        ASSERT_GE(progress.size(), 3u);
        EXPECT_EQ(std::vector<int>(progress.end() - 3, progress.end()),
                  (std::vector<int>{peak, peak + 1, 100}))
            << "RXPC " << RXPC;
    }
}

// With no lines the measured interval is 0, so the timeout floor of 25 applies and the calibration
// still ends as passed.
TEST(Calibration, NoDataLinesAtAll) {
    CommissioningRig rig;
    rig.unit.faults().noDataLines = true;
    rig.unit.config().txpPerTxic = txpPerTxicFor(2048);
    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});

    EXPECT_EQ(result.GimbalTimeout, 25);
    EXPECT_EQ(rig.view.logs[1], kTimeoutLog + "0");
    EXPECT_EQ(rig.view.logs[2], kShortTimeoutLog);
    // The gain climbs one step at a time; the last two steps both reach the maximum.
    EXPECT_EQ(result.FinalGimbalGain, 255);
    EXPECT_EQ(rig.view.messages.size(), 2u);
    EXPECT_EQ(linesStartingWith(rig.view.logs, kMaxGainLog).size(), 2u);
    EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), 255);
    EXPECT_TRUE(rig.view.finishedShown.value_or(false));
}

namespace {
// firstLine is the log line of the first try, and tries counts the tries, where 31 means the loop
// timed out. secondWrite is the SET_TXIC write expected in the second try.
struct TxpCase {
    const char* legend;
    double txpPerTxic;
    bool shortReplies;
    const char* firstLine;
    int tries;
    const char* secondWrite;  // SET_TXIC and its two bytes in the second try
};
void PrintTo(const TxpCase& c, std::ostream* out) {
    *out << c.legend;
}
class CalibrationTxp : public ::testing::TestWithParam<TxpCase> {};
}  // namespace

TEST_P(CalibrationTxp, TxicFollowsTheReading) {
    const TxpCase& c = GetParam();
    CommissioningRig rig;
    rig.unit.config().txpPerTxic = c.txpPerTxic;
    rig.unit.faults().shortReplies = c.shortReplies;
    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});

    const std::vector<QString> lines = txpLines(rig.view);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.firstLine) << c.legend;
    EXPECT_EQ(result.tries, c.tries);
    EXPECT_EQ(lines.size(), static_cast<size_t>(c.tries));
    // A second write can only be looked for in the trace when a second try happened.
    if (c.tries > 1) {
        EXPECT_NE(rig.link.trace().text().find(std::string(c.secondWrite) + " +1000 61 +500 ?"),
                  std::string::npos);
    }
    // The timeout log appears exactly when all 31 tries ran.
    EXPECT_EQ(rig.view.logged(kTxpTimeoutLog), c.tries == 31);
}

// The correction is 256 / TXP and the next TxIC is 2048 × correction, rounded, so 1948 gives 269
// and 2148 gives 244. The window runs from 1948 to 2148, so 1947 and 2149 need a second try,
// written as 41 1 13 = 269 and 41 0 244 = 244. TXP 0 is taken as 256, giving correction 1 and 2048
// (41 8 0). A reply that cannot be read leaves the fields empty, and TxIC 256 is written again (41
// 1 0).
INSTANTIATE_TEST_SUITE_P(
    Table, CalibrationTxp,
    ::testing::Values(
        TxpCase{"TXP 0 counts as TxIC 256 at TXP 256", 0, false,
                " Set TxIC value as 256Read TXP Value is  0 Correction 1 New TxIC value as 2048",
                31, "41 8 0"},
        TxpCase{
            "TXP 20: correction 12.8 is logged, the ratio limited to 10", txpPerTxicFor(20), false,
            " Set TxIC value as 256Read TXP Value is  20 Correction 12.8 New TxIC value as 20480",
            31, "41 80 0"},
        TxpCase{"1948 is inside", txpPerTxicFor(1948), false,
                " Set TxIC value as 256Read TXP Value is  1948 Correction 0.131416837782341 New "
                "TxIC value as 269",
                1, ""},
        TxpCase{"2148 is inside", txpPerTxicFor(2148), false,
                " Set TxIC value as 256Read TXP Value is  2148 Correction 0.119180633147114 New "
                "TxIC value as 244",
                1, ""},
        TxpCase{"1947 is outside", txpPerTxicFor(1947), false,
                " Set TxIC value as 256Read TXP Value is  1947 Correction 0.131484334874165 New "
                "TxIC value as 269",
                2, "41 1 13"},
        TxpCase{"2149 is outside", txpPerTxicFor(2149), false,
                " Set TxIC value as 256Read TXP Value is  2149 Correction 0.119125174499767 New "
                "TxIC value as 244",
                2, "41 0 244"},
        TxpCase{"a one-byte reply is no reply", txpPerTxicFor(2048), true,
                " Set TxIC value as 256Read TXP Value is   Correction  New TxIC value as ", 31,
                "41 1 0"},
        TxpCase{"a first byte of 128 or more is no reply", 200, false,
                " Set TxIC value as 256Read TXP Value is   Correction  New TxIC value as ", 31,
                "41 1 0"}),
    [](const auto& info) { return std::to_string(info.index); });

// TXP never enters the window, so the last try logs the timeout, shows "TXP set to Default" and
// only then writes TxIC 0. onMessage reads the unit's register while the message is open to prove
// that order.
TEST(Calibration, ThirtyOneTriesEndWithTxicZero) {
    CommissioningRig rig;
    rig.unit.faults().txpNeverInWindow = true;
    int txicWhileMessageWaits = -1;
    rig.view.onMessage = [&] {
        txicWhileMessageWaits = rig.unit.working().registers.at(cmd::SET_TXIC);
    };

    const CalibrationResult result = runCalibration(rig.link, rig.view, {3, 1.5});

    EXPECT_EQ(result.tries, 31);
    EXPECT_EQ(result.TxIC, 0);
    ASSERT_EQ(rig.view.messages.size(), 1u);
    EXPECT_EQ(rig.view.messages[0].text, "TXP set to Default");
    EXPECT_EQ(rig.view.messages[0].title, "TavrinKT");
    EXPECT_EQ(txicWhileMessageWaits, result.sentTxIC)
        << "the message comes before TxIC 0 is written";
    EXPECT_EQ(rig.unit.working().registers.at(cmd::SET_TXIC), 0);

    const std::string wire = rig.link.trace().text();
    // The trace must end with SET_TXIC and two zero bytes; the trace is assumed to be at least 16
    // characters long.
    EXPECT_EQ(wire.substr(wire.size() - 16), "61 +500 ? 41 0 0");
    const std::vector<QString>& logs = rig.view.logs;
    ASSERT_GE(logs.size(), 3u);
    EXPECT_TRUE(logs[logs.size() - 3].startsWith(" Set TxIC value as "));
    EXPECT_EQ(logs[logs.size() - 2], kTxpTimeoutLog);
    EXPECT_EQ(logs.back(),
              QStringLiteral(
                  "Calibration Finished and final gain value set to ..63 Final TxIC value set as "
                  "0last read TXP Value is  %1 for TxpIC value %2")
                  .arg(*result.TXP)
                  .arg(result.sentTxIC));
    EXPECT_EQ(rig.view.lastProgress(), 100);
    EXPECT_TRUE(rig.view.finishedShown.value_or(false));
}
