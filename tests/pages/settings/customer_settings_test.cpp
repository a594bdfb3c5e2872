// The customer-settings decisions without the page: bands, the procedure table, units,
// entry checks and the log line.

#include "pages/settings/customer_settings.h"

#include <gtest/gtest.h>

using namespace kt;

// Readable texts in failure reports.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Builds a complete entry whose frequency is typed straight into the combo, so the Other box stays
// empty; maximum depth is always "100" and power keeps its default, since neither changes the
// procedure.
CustomerSettings settingsFor(int khz, Transducer transducer, QString minDepth,
                             DepthUnit unit = DepthUnit::Metres) {
    CustomerSettings s;
    // A zero or negative frequency becomes text such as "-20", so the limit cases go through the
    // same combo path as valid ones.
    s.comboText = QString::number(khz);
    s.minDepthText = std::move(minDepth);
    s.maxDepthText = QStringLiteral("100");
    s.unit = unit;
    s.transducer = transducer;
    return s;
}

// The procedure number, or the one message that refused the settings.
QString outcomeOf(const CustomerSettings& s) {
    // Flattens an outcome into one comparable string: a selection must carry no messages, and a
    // refusal must carry exactly one.
    const NextButtonOutcome outcome = decideCustomerSettings(s);
    if (outcome.selection) {
        EXPECT_TRUE(outcome.messages.empty());
        return QString::number(outcome.selection->procedureNo);
    }
    EXPECT_EQ(outcome.messages.size(), 1u);
    // Returning an empty text when no message came keeps the caller's comparison meaningful after
    // the count expectation has already failed.
    return outcome.messages.empty() ? QString() : outcome.messages.back();
}

}  // namespace

// Every cell of the procedure table, reached from both ends of its frequency band and of
// its depth band.
TEST(CustomerSettings, ProcedureTableAtBothBoundariesOfEveryBand) {
    const QString S = msg::tooShallow, D = msg::tooDeep;
    struct BandRow {
        int lowKhz, highKhz;
        Transducer transducer;
        QString cells[5];  // depth bands 1..5
    };
    // Each row is one frequency band with one transducer, and its five cells follow the depth
    // bands in order. For example, 141 to 255 kHz with Narrow gives "110" at 0.4 m and "113" at 5
    // m, while the same band with Wide refuses 0.4 m as too shallow.
    const BandRow table[] = {
        {20, 40, Transducer::Narrow, {S, S, S, "100", "101"}},
        {20, 40, Transducer::Wide, {S, S, S, "120", "121"}},
        {41, 140, Transducer::Narrow, {S, S, "105", "106", D}},
        {41, 140, Transducer::Wide, {S, S, "125", "126", D}},
        {141, 255, Transducer::Narrow, {"110", "111", "112", "113", D}},
        {141, 255, Transducer::Wide, {S, S, "130", "131", D}},
    };
    // Lowest and highest minimum depth (metres) of each depth band.
    const std::pair<QString, QString> depthBands[5] = {
        {"0.4", "0.999"}, {"1", "1.999"}, {"2", "4.999"}, {"5", "49.999"}, {"50", "1500"}};
    // Six rows, two frequencies, five depth bands and two depths make 120 checks, so every band
    // edge on both axes is crossed.
    for (const BandRow& row : table) {
        for (int khz : {row.lowKhz, row.highKhz}) {
            for (int band = 0; band < 5; ++band) {
                for (const QString& depth : {depthBands[band].first, depthBands[band].second}) {
                    EXPECT_EQ(outcomeOf(settingsFor(khz, row.transducer, depth)), row.cells[band])
                        << khz << " kHz, " << transducerText(row.transducer).toStdString() << ", "
                        << depth.toStdString() << " m";
                }
            }
        }
    }
    // Frequencies just outside 20 to 255 kHz, zero and negative ones are refused with the limits
    // message whichever transducer is fitted, with a depth that would otherwise pass.
    for (int khz : {19, 256, 0, -20}) {
        for (Transducer t : {Transducer::Narrow, Transducer::Wide})
            EXPECT_EQ(outcomeOf(settingsFor(khz, t, "10")), msg::frequencyLimits) << khz;
    }
    // 0.39 m lies below the 0.4 m floor, so it is refused before the table is reached, even at a
    // frequency where 0.4 m gives a procedure.
    EXPECT_EQ(outcomeOf(settingsFor(200, Transducer::Narrow, "0.39")), msg::minDepthLimit);
    // 40 kHz is the top of the first frequency band and 41 kHz the bottom of the second, matching
    // the table rows.
    EXPECT_EQ(frequencyBand(40), 1);
    EXPECT_EQ(frequencyBand(41), 2);
    EXPECT_EQ(depthBand(0.39), std::nullopt);
    // A combination the table has no cell for, 4 with Narrow and 3, yields the generic values
    // error instead of a procedure number.
    EXPECT_EQ(procedureFor(4, Transducer::Narrow, 3).refusal, msg::valuesError);
}

// The cases fix the factors: 10 feet is 3 m and 10 fathoms is 18 m, so a foot counts 0.3 m and a
// fathom 1.8 m. 1 foot (0.3 m) is refused and 2 feet (0.6 m) pass the 0.4 m floor.
TEST(CustomerSettings, DepthUnitsUseTheFixedFactors) {
    struct Case {
        const char* entered;
        DepthUnit unit;
        double metres;
        bool passes;
    };
    const Case cases[] = {
        {"10", DepthUnit::Feet, 3, true},        {"10", DepthUnit::Fathoms, 18, true},
        {"0.4", DepthUnit::Metres, 0.4, true},   {"0.39", DepthUnit::Metres, 0.39, false},
        {"2", DepthUnit::Feet, 0.6, true},       {"1", DepthUnit::Feet, 0.3, false},
        {"0.25", DepthUnit::Fathoms, 0.45, true}};
    for (const Case& c : cases) {
        const MinDepthCheck check = validateMinDepth(QString::fromLatin1(c.entered), c.unit);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so products such as 0.25 × 1.8
        // need not come out bit-exact.
        EXPECT_DOUBLE_EQ(check.metres, c.metres) << c.entered;
        EXPECT_EQ(check.messages.empty(), c.passes) << c.entered;
    }
    // 10 feet is 3 m (depth band 3), 10 fathoms 18 m (depth band 4).
    EXPECT_EQ(outcomeOf(settingsFor(50, Transducer::Narrow, "10", DepthUnit::Feet)), "105");
    // 18 m falls in depth band 4 (5 to 49.999 m) and 50 kHz lies in the 41 to 140 band, so Narrow
    // gives 106.
    EXPECT_EQ(outcomeOf(settingsFor(50, Transducer::Narrow, "10", DepthUnit::Fathoms)), "106");
    EXPECT_EQ(depthUnitName(DepthUnit::Fathoms), "Fathom");
}

// A default entry leaves the minimum depth empty; with Other and 300 kHz, all three faults are
// reported together, depth messages first and the frequency limits last.
TEST(CustomerSettings, RefusalsComeInTheOrderTheChecksRun) {
    CustomerSettings s;
    // otherFrequencyEntry sends the page to the Other box, so otherText is the frequency that gets
    // checked.
    s.comboText = otherFrequencyEntry;
    s.otherText = QStringLiteral("300");
    EXPECT_EQ(decideCustomerSettings(s).messages,
              (std::vector<QString>{"Please Enter Min Depth ",
                                    "Please Enter valid Min Depth (atleast 0.4 meters or more )",
                                    "Frequency not in Limits of 20 to 255khz"}));

    // A word as depth gives the not-a-number message plus the 0.4 m reminder; 100 kHz is now
    // within limits, so no frequency message follows.
    s.minDepthText = QStringLiteral("deep");
    s.otherText = QStringLiteral("100");
    EXPECT_EQ(decideCustomerSettings(s).messages,
              (std::vector<QString>{"Please Enter Proper MinimumDepth number ",
                                    "Please Enter valid Min Depth (atleast 0.4 meters or more )"}));
    // A depth refusal comes only once the entries themselves are fine.
    s.minDepthText = QStringLiteral("0.5");
    // 0.5 m at 100 kHz lands in depth band 1 of the 41 to 140 band, a too-shallow cell, and that
    // refusal appears only now that no entry check fails.
    EXPECT_EQ(decideCustomerSettings(s).messages, std::vector<QString>{msg::tooShallow});
}

// No frequency chosen (the combo's prompt, an empty box) gets the page's own request for one;
// a text that is no number is quoted in plain words.
TEST(CustomerSettings, AFrequencyTextThatIsNoNumberIsRefused) {
    // %1 takes the text as typed, so the message quotes the exact combo or Other box text.
    const QString plainWords = QStringLiteral(
        "The echosounder frequency \"%1\" is not a number. Please choose the frequency from the "
        "list, or choose Other and type it in kHz in the Other Freq box.");
    // Combo1 text, Text3 text, the one message.
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"Please Select Frequency", "", msg::selectFrequency},
        {"Please Select Frequency", "200", msg::selectFrequency},  // Text3 counts only for Other
        {"", "", msg::selectFrequency},
        {"  ", "", msg::selectFrequency},
        {"Please select frequency", "", plainWords.arg("Please select frequency")},
        {"abc", "", plainWords.arg("abc")},
        {"Other", "", msg::enterFrequency},
        {"Other", "2OO", plainWords.arg("2OO")},
        {"Other", "Please Select Frequency", plainWords.arg("Please Select Frequency")}};
    // Only the exact prompt, an empty combo or a blank combo counts as no choice. A prompt with
    // different capitals is treated as typed text and quoted. With Other, the Other box is read
    // even when it holds the prompt text.
    for (const auto& [combo, other, message] : cases) {
        // A valid 10 m depth keeps the frequency message the only one.
        CustomerSettings s = settingsFor(0, Transducer::Wide, "10");
        s.comboText = QString::fromLatin1(combo);
        s.otherText = QString::fromLatin1(other);
        const NextButtonOutcome outcome = decideCustomerSettings(s);
        EXPECT_FALSE(outcome.selection) << combo << " / " << other;
        EXPECT_EQ(outcome.messages, std::vector<QString>{message}) << combo << " / " << other;
    }
}

// Halves go to the even neighbour: 20.5 becomes 20 and 21.5 becomes 22. Surrounding spaces are
// ignored, 70000 gives 0 rather than no value, and non-numeric or empty text gives no value.
TEST(CustomerSettings, FrequencyTextBecomesAWholeNumberHalvesToEven) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"20.5", 20}, {"21.5", 22},          {" 200 ", 200},
        {"70000", 0}, {"abc", std::nullopt}, {"", std::nullopt}};
    for (auto [text, expected] : cases)
        EXPECT_EQ(frequencyFromText(QString::fromLatin1(text)), expected) << text;

    // Leaving the Other box checks only the frequency: 20 and 255 pass, out-of-range values give
    // the range message, and empty or non-numeric text gives its own message followed by the range
    // message.
    const std::pair<const char*, std::vector<QString>> focus[] = {
        {"20", {}},
        {"255", {}},
        {"19", {msg::frequencyRange}},
        {"256", {msg::frequencyRange}},
        {"70000", {msg::frequencyRange}},
        {"abc", {msg::properFrequency, msg::frequencyRange}},
        {"", {msg::enterFrequency, msg::frequencyRange}}};
    for (const auto& [text, messages] : focus)
        EXPECT_EQ(otherFrequencyMessages(QString::fromLatin1(text)), messages) << text;
}

// Three power classes times four maximum-depth texts make 12 entries. All are 30 kHz Wide at 100
// m, which is depth band 5 of the lowest frequency band and so procedure 121. Even an empty or
// non-numeric maximum depth is not refused.
TEST(CustomerSettings, PowerAndMaximumDepthNeverChangeTheProcedure) {
    for (PowerClass power : {PowerClass::UpTo1kW, PowerClass::UpTo3kW, PowerClass::UpTo10kW}) {
        for (const char* maxDepth : {"", "2000", "1", "abc"}) {
            CustomerSettings s = settingsFor(30, Transducer::Wide, "100");
            s.power = power;
            s.maxDepthText = QString::fromLatin1(maxDepth);
            const NextButtonOutcome outcome = decideCustomerSettings(s);
            ASSERT_TRUE(outcome.selection);
            EXPECT_EQ(outcome.selection->procedureNo, 121);
            // Power reaches the selection only as its code, and the frequency as the whole number
            // 30.
            EXPECT_EQ(outcome.selection->powerCode, powerCode(power));
            EXPECT_EQ(outcome.selection->echoFrequency, 30);
        }
    }
}

// The log line copies each text unconverted, so "200.0" stays as typed. It keeps two spaces after
// the header and, with an empty Other box, two spaces after "Other(if) =".
TEST(CustomerSettings, LogLineKeepsTheTextsAsTypedAndTheDoubleBlanks) {
    CustomerSettings s;
    s.comboText = QStringLiteral("Other");
    s.otherText = QStringLiteral("200.0");
    s.minDepthText = QStringLiteral("3");
    s.maxDepthText = QStringLiteral("60");
    s.unit = DepthUnit::Feet;
    s.power = PowerClass::UpTo10kW;
    s.transducer = Transducer::Narrow;
    // The procedure number is printed as passed: 3 feet at 200 kHz Narrow would select 110, yet
    // the line shows the 111 it was given.
    EXPECT_EQ(customerSettingsLogLine(s, 111),
              "***Customer Settings Selected***  Frequency by combo= Other Other(if) = 200.0 "
              "Parameter= Feet "
              "MinDepth= 3 Maxidepth= 60 power= 10 KW TransducerType= Narrow Proceedure No= 111");
    s.comboText = QStringLiteral("50");
    s.otherText.clear();
    s.unit = DepthUnit::Metres;
    s.power = PowerClass::UpTo3kW;
    s.transducer = Transducer::Wide;
    // Narrow is written capitalised but Wide as "wide", and the power class prints as "3 KW" or
    // "10 KW".
    EXPECT_EQ(
        customerSettingsLogLine(s, 125),
        "***Customer Settings Selected***  Frequency by combo= 50 Other(if) =  Parameter= Metres "
        "MinDepth= 3 Maxidepth= 60 power= 3 KW TransducerType= wide Proceedure No= 125");
}

// The prefill is the minimum depth times 20: 3 gives 60, 2.5 gives 50 and 0.45 gives 9. A
// non-number gives no prefill.
TEST(CustomerSettings, MaximumDepthPrefillIsTwentyTimesTheMinimum) {
    EXPECT_EQ(maxDepthPrefill("3"), "60");
    EXPECT_EQ(maxDepthPrefill("2.5"), "50");
    EXPECT_EQ(maxDepthPrefill("0.45"), "9");
    EXPECT_EQ(maxDepthPrefill("abc"), std::nullopt);
    // When the minimum depth box loses focus, only an empty or non-numeric entry is reported.
    EXPECT_EQ(minDepthFocusMessages(""), std::vector<QString>{msg::enterMinDepth});
    EXPECT_EQ(minDepthFocusMessages("x"), std::vector<QString>{msg::properMinDepth});
    EXPECT_EQ(minDepthFocusMessages("0.1"),
              std::vector<QString>{});  // the 0.4 m limit waits for the next button
}
