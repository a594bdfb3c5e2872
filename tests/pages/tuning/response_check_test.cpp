// The filter response check: peak, threshold, band edges and Q; the +-10 % decision; the
// Q pot correction; the sweep on the wire.

#include "pages/tuning/response_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "link/commands.h"
#include "link/numbers.h"
#include "pages/tuning/filter_tuning.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"
#include "tests/pages/tuning/scripted_unit.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/stoppable.h"

using namespace kt;
using namespace kt::test;

namespace {
// Tests analyseResponse, qMatches, correctedQPot and BodePlot. Each test builds a frequency
// response as (kHz, volts) points, or has a simulated unit produce one, then checks the peak,
// threshold, interpolated band edges and Q, the match decision, the corrected Q pot and the bytes
// on the wire. BandEdges is passed by reference and kept between analyseResponse calls, so a later
// sweep can reuse edge points found by an earlier one. TriangleRig puts a ScriptedUnit on port 3
// and, from each SET_TEST_FREQUENCY value, chooses what the next GET_RF_AMPLITUDE answers.
std::vector<ResponsePoint> points(std::initializer_list<std::pair<double, double>> kHzVolts) {
    std::vector<ResponsePoint> out;
    for (auto [kHz, volts] : kHzVolts) out.push_back({kHz, volts});
    return out;
}
}  // namespace

TEST(ResponseCheck, BandEdgesByInterpolationAtTheThreshold) {
    BandEdges edges;
    // The points are symmetric about 200 kHz. The threshold 0.707 of the 1.0 peak is crossed
    // between 190 and 195 on the rise and between 205 and 210 on the fall, and each edge is
    // interpolated linearly within its pair, giving a width of 13.1 kHz.
    const ResponseCheck c = analyseResponse(
        points({{190, 0.5}, {195, 0.8}, {200, 1.0}, {205, 0.8}, {210, 0.5}}), edges);
    EXPECT_EQ(c.peak, 1.0);
    EXPECT_EQ(c.centre, 200);
    EXPECT_DOUBLE_EQ(c.threshold, 0.707);
    EXPECT_DOUBLE_EQ(c.lowerEdge, 193.45);  // 190 + 0.207 x 5 / 0.3
    EXPECT_DOUBLE_EQ(c.upperEdge, 206.55);  // 205 + 0.093 x 5 / 0.3
    EXPECT_NEAR(c.calQ, 15.27, 0.005);      // 200 / 13.1
    // formatGeneral prints the Q to 15 significant digits, the form the log line in the BodePlot
    // test is built from.
    EXPECT_EQ(formatGeneral(c.calQ), "15.2671755725191");
    EXPECT_TRUE(c.usable);
}

TEST(ResponseCheck, EdgePointsNotFoundAgainKeepTheFirstSweeps) {
    BandEdges edges;
    // This first sweep records 205 kHz as the upper inside point and 210 kHz as the upper outside
    // point in edges.
    analyseResponse(points({{190, 0.5}, {195, 0.8}, {200, 1.0}, {205, 0.8}, {210, 0.5}}), edges);
    // The second sweep never falls below the threshold after its peak.
    const ResponseCheck c =
        analyseResponse(points({{190, 0.5}, {195, 0.8}, {200, 1.0}, {205, 0.9}}), edges);
    // The inside point is replaced by the second sweep's last point above the threshold. With no
    // point below it, the outside point stays at the first sweep's 210 kHz and 0.5 V.
    EXPECT_EQ(edges.upperInside.kHz, 205);
    EXPECT_EQ(edges.upperInside.volts, 0.9);
    EXPECT_EQ(edges.upperOutside.kHz, 210);  // from the first sweep
    // The interpolation spans 205 to 210 kHz with a drop from 0.9 to 0.5, so 205 + 0.193 × 5 / 0.4
    // = 207.4125.
    EXPECT_DOUBLE_EQ(c.upperEdge, 205 + (0.9 - 0.707) * 5 / 0.4);
}

TEST(ResponseCheck, ResponsesThatGiveNoUsableQ) {
    struct Case {
        const char* legend;
        std::vector<ResponsePoint> response;
    };
    const Case cases[] = {
        {"every reading 0", points({{100, 0}, {101, 0}, {102, 0}})},
        {"one point: both edges at the same place", points({{100, 1.0}})},
    };
    for (const Case& c : cases) {
        BandEdges edges;
        // A fresh BandEdges for each case keeps edges from one case out of the next.
        EXPECT_FALSE(analyseResponse(c.response, edges).usable) << c.legend;
    }
}

TEST(ResponseCheck, QWithinTenPercentOfTheDatabaseQ) {
    struct Case {
        double calQ, qval;
        bool matches;
    };
    const Case cases[] = {
        {13.5, 15, true},   {16.5, 15, true}, {15, 15, true}, {16.51, 15, false},
        {13.49, 15, false}, {9, 10, true},    {11, 10, true}, {11.01, 10, false},
    };
    // The tolerance includes its bounds: 13.5 and 16.5 match against 15, while 13.49 and 16.51 do
    // not.
    for (const Case& c : cases)
        EXPECT_EQ(qMatches(c.calQ, c.qval), c.matches) << c.calQ << " vs " << c.qval;
}

TEST(ResponseCheck, CorrectedQPot) {
    struct Case {
        double qval, calQ, qPot;
        int corrected;
        const char* logged;  // "" when nothing is logged
    };
    // Each case is qval / calQ × qPot, rounded and then limited to 0..255. For example 15 / 12 ×
    // 40 = 50, 15 / 1 × 17 = 255 sits on the limit without a log line, and 16 / 1 × 16 = 256 is
    // limited and logged.
    const Case cases[] = {
        {15, 12, 40, 50, ""},
        {15, 15.2671755725191, 17, 17, ""},  // 16.70
        {15, 10, 17, 26, ""},                // 25.5 to the even neighbour
        {15, 0.5, 17, 255, "Corrected Q pot 510 is outside 0..255, limited to 255"},
        // Both limits, and the first value past each.
        {15, 1, 17, 255, ""},
        {16, 1, 16, 255, "Corrected Q pot 256 is outside 0..255, limited to 255"},
        {15, 1, 0, 0, ""},
        {1, -1, 1, 0, "Corrected Q pot -1 is outside 0..255, limited to 0"},
    };
    for (const Case& c : cases) {
        RecordingView report;
        EXPECT_EQ(correctedQPot(c.qval, c.calQ, c.qPot, report), c.corrected) << c.calQ;
        // Only the first log line is compared. An empty expectation passes only when nothing was
        // logged.
        EXPECT_EQ(report.log.empty() ? QString() : report.log.front(),
                  QString::fromLatin1(c.logged));
    }
}

namespace {

// A unit whose response is a triangle around `centre` kHz, `halfWidth` wide at its foot.
struct TriangleRig : ::testing::Test {
    // The frequency follows from the divider as 1000000 / ((value + 1) × 25) kHz, so divider 399
    // is 100 kHz. The values set here (Qval 15, QPot 17) are the nominal ones the tests below
    // compare against.
    TriangleRig() {
        unit.onValue = [this](int command, int value) {
            if (command == cmd::SET_TEST_FREQUENCY) testKHz = 1000000.0 / ((value + 1) * 25.0);
        };
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::Tuning);
        values.EchoFrequency = 200;
        values.Qval = 15;
        values.QPot = 17;
        values.amplitudeSettleDelay = 2;
    }
    void triangle(double centre, double halfWidth) {
        // Replies are scripted per GET_RF_AMPLITUDE from the frequency then in force.
        unit.script(cmd::GET_RF_AMPLITUDE, {});
        unit.onValue = [this, centre, halfWidth](int command, int value) {
            if (command != cmd::SET_TEST_FREQUENCY) return;
            testKHz = 1000000.0 / ((value + 1) * 25.0);
            // The amplitude is 3000 at the centre and falls linearly to 0 at halfWidth away. With
            // centre 200 and halfWidth 45, 222.5 kHz gives 1500 and anything past 245 kHz gives 0.
            const double level = std::max(0.0, 1 - std::fabs(testKHz - centre) / halfWidth);
            unit.fallback(cmd::GET_RF_AMPLITUDE,
                          ScriptedUnit::word(static_cast<int>(level * 3000)));
        };
    }
    sim::VirtualClock clock;
    sim::SimPorts ports;
    ScriptedUnit unit;
    // Declared after clock and ports, which it holds by reference, so they are constructed first.
    sim::MemoryLink link{clock, ports};
    TuningValues values;
    RecordingView report;
    double testKHz = 0;
};

}  // namespace

TEST_F(TriangleRig, OneSweepFromHalfToTwiceTheFrequencyAndAMatchingQ) {
    triangle(200, 45);  // Q about 200 / (2 x 0.293 x 45) = 7.6 with these points
    values.Qval = 7.6;
    asStoppable(link, [&] { BodePlot(link, 1, values, report); });

    // 140 points from 100 kHz (divider 399) up to about 398.7 kHz; no correction written.
    const std::string trace = link.trace().text();
    // 1 and 143 are the high and low bytes of divider 399 (256 + 143).
    EXPECT_EQ(trace.rfind("65 +20 1 143 79 +100 53 +20 ? 53 +20 ?", 0), 0u) << trace.substr(0, 80);
    const std::vector<int> bytes = link.trace().bytes();
    // One LOAD_CONTROLS per sweep point.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), cmd::LOAD_CONTROLS), 140);
    EXPECT_EQ(trace.find("+20 111"), std::string::npos) << "no Q pot written";
    // One start line, 140 point lines, the edges and Q line, and the verdict.
    ASSERT_EQ(report.log.size(), 143u);
    EXPECT_EQ(report.log[0], "Filter1 Bodeplot starts");
    EXPECT_EQ(report.log[1], " 0 0 100");
    EXPECT_TRUE(report.log[140].startsWith(" 139 0 398.7")) << report.log[140].toStdString();
    ASSERT_EQ(report.checks.size(), 1u);
    const ResponseCheck& c = report.checks[0].check;
    EXPECT_EQ(report.log[141],
              "LSB= " + formatGeneral(c.lowerEdge) + "MSB= " + formatGeneral(c.upperEdge) +
                  "CenterFre= " + formatGeneral(c.centre) + " CalQ= " + formatGeneral(c.calQ));
    EXPECT_TRUE(report.checks[0].matched) << c.calQ;
    EXPECT_EQ(report.log[142], "Finished Bodeplot caliculated Q  matched to Database Value Q");
    // FinalQ1 holds the Qval / calQ scaling of the nominal pot even though the check matched and
    // no pot was written.
    EXPECT_EQ(values.FinalQ1, toWhole(7.6 / c.calQ * 17));
    EXPECT_FALSE(values.FinalQ2);
}

TEST_F(TriangleRig, TwoFailuresShowOneMessageAndKeepTheNominalQPot) {
    triangle(200, 45);  // Q about 7.6 against 15: the correction cannot help this unit
    // Channel 2 is checked twice. Both checks fail, yet only one message reaches the customer.
    asStoppable(link, [&] { BodePlot(link, 2, values, report); });
    EXPECT_EQ(report.count("Caliculated q not matched this time to Database Value Q"), 2);
    EXPECT_EQ(report.count("Message shown to customer- Caliculated Q not Perfectly matching DB "
                           "Qvalue.click ok"),
              1);
    EXPECT_EQ(report.messages, (std::vector<QString>{"Customer Information .Caliculated Q not "
                                                     "Perfectly matching DB Qvalue.click ok "}));
    EXPECT_EQ(values.FinalQ2, 17);
    // Each failure wrote the correction from the nominal pot: 15 / CalQ x 17.
    const int corrected = static_cast<int>(toWhole(15 / report.checks[0].check.calQ * 17));
    const std::string loadq = "102 +20 " + std::to_string(corrected) + " +20 111";
    const std::string trace = link.trace().text();
    EXPECT_NE(trace.find(loadq), std::string::npos);
    // The second search starts one character past the first hit.
    EXPECT_NE(trace.find(loadq, trace.find(loadq) + 1), std::string::npos) << "written twice";
}

TEST_F(TriangleRig, AResponseOfZerosIsAFailedCheck) {
    // With every reading 0 the response gives no Q, so each of the two checks counts as not
    // matched and no edges line is logged.
    unit.fallback(cmd::GET_RF_AMPLITUDE, ScriptedUnit::word(0));
    asStoppable(link, [&] { BodePlot(link, 1, values, report); });
    EXPECT_EQ(report.count("No usable Q from this response (every reading was 0), counted as not "
                           "matched"),
              2);
    EXPECT_EQ(report.count("LSB= "), 0);
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(values.FinalQ1, 17);
    // Nothing to scale by: the nominal pot was written back.
    EXPECT_NE(link.trace().text().find("99 +20 17 +20 111 +500"), std::string::npos);
}

TEST_F(TriangleRig, ASweepWithoutOneReadingStopsTheCheck) {
    // Without a fallback, the constructor's callback only tracks the frequency and the first point
    // at 100 kHz gets no reply. BodePlot throws and FinalQ1 stays unset.
    EXPECT_THROW(asStoppable(link, [&] { BodePlot(link, 1, values, report); }), UnitNotAnswering);
    EXPECT_FALSE(values.FinalQ1);
    EXPECT_EQ(report.count(" 0 no readable RF amplitude reply at 100"), 1);
}
