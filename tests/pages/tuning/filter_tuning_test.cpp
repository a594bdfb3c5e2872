// Filter tuning: nominal pots, dividers, the sweep window, the tune-pot sweeps and the
// averaged amplitude.

#include "pages/tuning/filter_tuning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "link/commands.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"
#include "tests/pages/tuning/scripted_unit.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/stoppable.h"

using namespace kt;
using namespace kt::test;

// Each case gives a band's ct, Rdenom and Qval with the expected pots, rounded to the nearest
// whole number: 99.9976 becomes 100, 8.4875 becomes 8 and 180.5728 becomes 181.
TEST(CalcTunePots, NominalPotsPerBand) {
    struct Case {
        double kHz, ct, rdenom, qval;
        double tunePot, qPot;
    };
    const Case cases[] = {
        {30, 6.8, 2194, 8, 100, 8},      // LF, 99.9976 and 8.4875 before rounding
        {50, 3.3, 3580, 10, 119, 14},    // LMF, 119.4008 and 13.6112
        {100, 2.2, 7889, 12, 100, 12},   // UMF
        {200, 1.0, 14343, 15, 100, 17},  // HF, 17.2820
        {150, 1.0, 14343, 15, 181, 24},  // the same band lower down: 180.5728
        {200, 2.2, 10, 15, 1, 7},        // a small Rdenom: pot 1.0057
        {33, 47, 10, 8, 1, 1},
    };
    for (const Case& c : cases) {
        // Only ct, Rdenom and Qval are set here; the rest of the record keeps its defaults.
        RfcontRecord band;
        band.ct = c.ct;
        band.Rdenom = c.rdenom;
        band.Qval = c.qval;
        const NominalPots pots = CalcTunePots(c.kHz, band);
        // An exact comparison on doubles holds because the pots come out as whole numbers.
        EXPECT_EQ(pots.TunePot, c.tunePot) << c.kHz << " kHz, ct " << c.ct;
        EXPECT_EQ(pots.QPot, c.qPot) << c.kHz << " kHz, ct " << c.ct;
    }
}

TEST(CalcTunePots, ValuesOutsideTheComputationGiveNoPot) {
    RfcontRecord band;  // nothing loaded: ct 0
    const NominalPots pots = CalcTunePots(200, band);
    // With ct left at 0 the result is no usable pot; the expectation accepts infinity, NaN or any
    // value outside 0 to 255.
    EXPECT_FALSE(std::isfinite(pots.TunePot) && pots.TunePot >= 0 && pots.TunePot <= 255);
}

// The cases place the local oscillator 15 kHz above the frequency up to 100 kHz (100 gives 115)
// and 15 kHz below from 101 kHz on (101 gives 86, 200 gives 185).
TEST(Dividers, TestAndLocalOscillator) {
    struct Case {
        int kHz;
        double testDivider;
        int localKHz;
        double localDivider;
    };
    const Case cases[] = {
        {200, 199, 185, 215}, {100, 399, 115, 347}, {101, 395, 86, 464},
        {50, 799, 65, 614},   {33, 1211, 48, 832},  {255, 156, 240, 166},
    };
    for (const Case& c : cases) {
        // Dividers are compared as doubles, yet every expected value is whole, so they arrive
        // already rounded; 33 kHz gives 1211.
        EXPECT_EQ(testFrequencyDivider(c.kHz), c.testDivider) << c.kHz;
        EXPECT_EQ(localOscillatorKHz(c.kHz), c.localKHz) << c.kHz;
        EXPECT_EQ(loDivider(c.kHz), c.localDivider) << c.kHz;
    }
}

TEST(SweepWindow, AroundTheNominalTunePot) {
    struct Case {
        double tunePot;
        int low, high, span;
    };
    const Case cases[] = {
        {100, 60, 140, 80},    // 81 positions
        {4, 5, 6, 1},          // low raised from 2
        {200, 120, 250, 130},  // high cut from 280
        {3, 5, 4, -1},         // empty
        {416, 250, 250, 0},    // one position
        {417, 250, 250, 0},   {std::nan(""), 5, 0, -5},
    };
    // The expected windows fit 0.6 and 1.4 times the nominal pot, rounded, with the low end held
    // at 5 or more and the high end at 250 or less. 100 gives 60 to 140; 4 gives 2.4, raised to 5,
    // and 5.6, rounded to 6; 200 gives 280, cut to 250. Span is high minus low and can go
    // negative.
    for (const Case& c : cases) {
        const SweepWindow w = sweepWindow(c.tunePot);
        EXPECT_EQ(w.PotLow, c.low) << c.tunePot;
        EXPECT_EQ(w.PotHigh, c.high) << c.tunePot;
        EXPECT_EQ(w.PotSpan, c.span) << c.tunePot;
    }
}

namespace {

// A unit answering from a script on the tuning port.
struct SweepBench {
    // The script must be in place before the port opens, so each test sets replies or a fallback
    // first and then calls open.
    void open() {
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::Tuning);
    }
    // Values for a window from `high` down to `low`, the bar at 15.
    TuningValues window(int high, int low) {
        TuningValues v;
        v.PotHigh = high;
        v.PotLow = low;
        v.PotSpan = high - low;
        v.progress = 15;
        return v;
    }
    void answer(std::deque<std::string> replies) {
        unit.script(cmd::GET_RF_AMPLITUDE, std::move(replies));
        open();
    }
    // Each reading becomes one scripted reply in the unit's word encoding.
    static std::deque<std::string> words(std::initializer_list<int> readings) {
        std::deque<std::string> out;
        for (int r : readings) out.push_back(ScriptedUnit::word(r));
        return out;
    }
    sim::VirtualClock clock;
    sim::SimPorts ports;
    ScriptedUnit unit;
    // Members are built in declaration order, so clock and ports exist before the link takes them.
    sim::MemoryLink link{clock, ports};
    RecordingView report;
};

// Tests needing several fresh units in one run build local SweepBench objects instead of reusing
// the fixture.
struct SweepRig : SweepBench, ::testing::Test {};

}  // namespace

// The sweep runs from the high pot down, so readings are listed at 140, 139, 138 and 137. Only a
// strictly larger reading replaces the best, so a tie keeps the pot met first, the higher one, and
// all zeros keep 140.
TEST_F(SweepRig, TheLargestReadingWinsAndTiesKeepTheHigherPot) {
    struct Case {
        const char* legend;
        std::initializer_list<int> readings;  // at 140, 139, 138, 137
        int best;
    };
    const Case cases[] = {
        {"peak shared by 139 and 138", {100, 300, 300, 200}, 139},
        {"equal at both ends", {500, 100, 200, 500}, 140},
        {"rising to the lowest pot", {1, 2, 3, 4}, 137},
        {"all zero: the first position", {0, 0, 0, 0}, 140},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh bench so the previous case's script and trace do not carry over.
        SweepBench rig;
        rig.answer(words(c.readings));
        TuningValues v = rig.window(140, 137);
        asStoppable(rig.link, [&] { tunefilter1(rig.link, v, rig.report); });
        EXPECT_EQ(v.BestPot1, c.best) << c.legend;
        // tunefilter1 fills only BestPot1.
        EXPECT_FALSE(v.BestPot2) << c.legend;
    }
}

// Each position writes the pot to both tune registers of its filter (100 and 101 for the first,
// 103 and 104 for the second) and loads with 111. It then waits 500 ms, asks with 53 and reads 100
// ms later; every other byte is followed by 20 ms.
TEST_F(SweepRig, EachPositionWritesBothTunePotsThenReadsAfter600ms) {
    answer(words({1234, 99}));
    TuningValues v = window(120, 119);
    asStoppable(link, [&] { tunefilter1(link, v, report); });
    EXPECT_EQ(link.trace().text(),
              "100 +20 120 +20 101 +20 120 +20 111 +500 53 +100 ? 100 +20 119 +20 101 +20 119 +20 "
              "111 +500 53 +100 ?");
    // Each reading is logged with the pot it was taken at.
    EXPECT_EQ(report.log, (std::vector<QString>{"RFVolt=1234 @Pot=120", "RFVolt=99 @Pot=119"}));

    SweepBench second;
    second.answer(words({5, 6}));
    TuningValues w = second.window(120, 119);
    asStoppable(second.link, [&] { tunefilter2(second.link, w, second.report); });
    // bytesText drops the pauses and shows only the bytes.
    EXPECT_EQ(second.link.trace().bytesText(), "103 120 104 120 111 53 103 119 104 119 111 53");
    EXPECT_EQ(w.BestPot2, 119);
    EXPECT_FALSE(w.BestPot1);
}

// The fallback answers every amplitude request with 7, so every position reads the same.
TEST_F(SweepRig, TheBarMovesTowards50ThenTowards80) {
    unit.fallback(cmd::GET_RF_AMPLITUDE, ScriptedUnit::word(7));
    open();
    TuningValues v = window(140, 60);  // TunePot 100: 81 positions, span 80
    asStoppable(link, [&] { tunefilter1(link, v, report); });
    // 0.5 a position while the bar is at or below 50: from 15 to 50.5 in 71 steps.
    ASSERT_EQ(report.progressValues.size(), 71u);
    // The bar steps by 0.5 from 15, so the first value is 15.5 and the step taken with the bar at
    // 50 gives 50.5. That is 71 values, and the remaining 10 of the 81 positions report no bar
    // value.
    EXPECT_EQ(report.progressValues.front(), 15.5);
    EXPECT_EQ(report.progressValues.back(), 50.5);
    // Equal readings everywhere leave the first position, 140, as best.
    EXPECT_EQ(v.BestPot1, 140);

    report.progressValues.clear();
    // The second sweep reuses the same window. 30 / 80 is 0.375 a step, so the bar goes from 50.5
    // to 50.875 first, and its last step is taken at 79.75, reaching 80.125.
    asStoppable(link, [&] { tunefilter2(link, v, report); });
    // 30 / 80 a position while at or below 80.
    EXPECT_EQ(report.progressValues.front(), 50.875);
    EXPECT_EQ(report.progressValues.back(), 80.125);
}

TEST_F(SweepRig, WindowsOfOneAndOfNoPosition) {
    unit.fallback(cmd::GET_RF_AMPLITUDE, ScriptedUnit::word(7));
    open();
    TuningValues one = window(250, 250);  // TunePot 416: no span to divide by
    // With span 0 the bar gets a single value, 55, for the only position.
    asStoppable(link, [&] { tunefilter1(link, one, report); });
    EXPECT_EQ(one.BestPot1, 250);
    EXPECT_EQ(report.progressValues, (std::vector<double>{55}));

    // Marking the trace size here lets since(from) show only what the empty window sends.
    const std::size_t from = link.trace().size();
    TuningValues none = window(4, 5);  // TunePot 3
    asStoppable(link, [&] { tunefilter1(link, none, report); });
    // Low above high means no position is tried: nothing is sent and no best pot is set.
    EXPECT_FALSE(none.BestPot1);
    EXPECT_EQ(link.trace().since(from).bytesText(), "");
}

// The four replies are an empty one, a readable 5, one stray byte and two bytes that are no
// reading. Only the readable one counts, so 139 wins.
TEST_F(SweepRig, RepliesThatAreNoReadingsAreLoggedAndLeftOut) {
    answer({"", ScriptedUnit::word(5), "\x01", std::string("\x90\x00", 2)});
    TuningValues v = window(140, 137);
    asStoppable(link, [&] { tunefilter1(link, v, report); });
    EXPECT_EQ(v.BestPot1, 139);
    // An empty reply is logged as "(nothing)" and any other unreadable one byte by byte in angle
    // brackets, and the sweep carries on to the next pot.
    EXPECT_EQ(report.log, (std::vector<QString>{
                              "No readable RF amplitude reply @Pot=140: (nothing)",
                              "RFVolt=5 @Pot=139", "No readable RF amplitude reply @Pot=138: <01>",
                              "No readable RF amplitude reply @Pot=137: <90><00>"}));
}

// With no reply at all, each of the four positions logs an unreadable reply, and the sweep then
// throws UnitNotAnswering without setting BestPot2.
TEST_F(SweepRig, ASweepWithoutOneReadingMeansTheUnitStoppedAnswering) {
    open();  // answers nothing
    TuningValues v = window(140, 137);
    EXPECT_THROW(asStoppable(link, [&] { tunefilter2(link, v, report); }), UnitNotAnswering);
    EXPECT_FALSE(v.BestPot2);
    EXPECT_EQ(report.count("No readable RF amplitude reply"), 4);
}

// AvgRFamp reads 16 times and averages only the readable replies. 4095 reads as 2.5 V and 2048 as
// 2048 × 2.5 / 4095 ≈ 1.2503 V. Eight full-scale readings among eight empty replies still average
// 2.5 V, and no readable reply gives no value.
TEST_F(SweepRig, AveragedAmplitude) {
    struct Case {
        const char* legend;
        std::deque<std::string> replies;
        std::optional<double> volts;
        int readable;
    };
    // Eight full-scale words followed by eight empty replies.
    std::deque<std::string> half = words({4095, 4095, 4095, 4095, 4095, 4095, 4095, 4095});
    half.insert(half.end(), 8, "");
    const std::vector<Case> cases{
        {"full scale", std::deque<std::string>(16, ScriptedUnit::word(4095)), 2.5, 16},
        {"2048", std::deque<std::string>(16, ScriptedUnit::word(2048)), 1.2503052503052503, 16},
        {"half the replies missing", half, 2.5, 8},
        {"no reply", std::deque<std::string>(16, ""), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SweepBench rig;
        rig.answer(c.replies);
        const AveragedAmplitude a = AvgRFamp(rig.link, 2);
        EXPECT_EQ(a.readable, c.readable) << c.legend;
        ASSERT_EQ(a.volts.has_value(), c.volts.has_value()) << c.legend;
        if (c.volts) {
            EXPECT_DOUBLE_EQ(*a.volts, *c.volts) << c.legend;
        }
    }
}

// The call with 2 pauses 20 ms between each request and its read, and the call with 5 pauses 50
// ms; each does 16 exchanges of command 53.
TEST_F(SweepRig, TheSettlePauseIsTheBuildsAmplitudeSettleDelay) {
    unit.fallback(cmd::GET_RF_AMPLITUDE, ScriptedUnit::word(1));
    open();
    AvgRFamp(link, 2);
    const std::size_t from = link.trace().size();
    AvgRFamp(link, 5);
    auto sixteen = [](const std::string& exchange) {
        std::string out = exchange;
        for (int k = 1; k < 16; ++k) out += " " + exchange;
        return out;
    };
    EXPECT_EQ(link.trace().since(from).text(), sixteen("53 +50 ?"));
    // rfind at position 0 checks that the whole trace starts with the 20 ms exchanges.
    EXPECT_EQ(link.trace().text().rfind(sixteen("53 +20 ?"), 0), 0u);
}

// A SimUnit answers here instead of a script, after the same setup the sweep needs: attention,
// both dividers, a control load, then the Q pot and an SPI load.
TEST(SimulatedFilters, TheBestPotLiesNearButNotAtTheNominalPot) {
    // The sim's filters sweep like a real unit's: a resonance a few steps above nominal.
    for (int kHz : {30, 50, 100, 200}) {
        sim::VirtualClock clock;
        sim::SimPorts ports;
        sim::SimUnit unit;
        sim::MemoryLink link{clock, ports};
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::Tuning);
        link.SendByte(cmd::ATTENTION);
        FakeTuningData data = typicalTuningData();
        matchSimulatedFilters(data);
        RfcontRecord band;
        data.getRFCONTvalues(kHz, band);
        // v supplies the dividers, the Q pot and the nominal tune pot used below.
        TuningValues v = tuningValues(kHz, band, 2);
        for (auto [code, value] : {std::pair{cmd::SET_TEST_FREQUENCY, v.TestFreqDivider},
                                   std::pair{cmd::SET_LOCAL_OSCILLATOR, v.LoDivider}}) {
            link.SendByte(code);
            link.C2B(value);
        }
        link.SendByte(cmd::LOAD_CONTROLS);
        link.SendByte(cmd::SET_RF1_Q);
        // QPot is a double and goes out as one byte after the cast to int.
        link.SendByte(static_cast<int>(v.QPot));
        link.SendByte(cmd::LOAD_SPI);
        RecordingView report;
        asStoppable(link, [&] { tunefilter1(link, v, report); });
        ASSERT_TRUE(v.BestPot1) << kHz;
        // The best pot must lie strictly above nominal and below 1.2 times it, so a sweep that
        // just returned the nominal pot fails.
        EXPECT_GT(*v.BestPot1, v.TunePot) << kHz;
        EXPECT_LT(*v.BestPot1, v.TunePot * 1.2) << kHz;
    }
}
