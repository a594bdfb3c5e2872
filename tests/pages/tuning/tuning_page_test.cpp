// Form7: the whole tuning sequence on the simulated unit in virtual time, with passing,
// corrected and failing response checks, a unit that stops answering, refused loads, and
// the plots.

#include "pages/tuning/filter_tuning.h"
#include "pages/tuning/tuning_page.h"

#include <gtest/gtest.h>

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScatterSeries>

#include "charts/tuning_charts.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/app_settings.h"
#include "link/commands.h"
#include "link/numbers.h"
#include "pages/tuning/response_check.h"
#include "tests/support/charts_module_scope.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/marked_translation.h"

using namespace kt;
using namespace kt::test;

// Power code 1 keeps sRg as it is (180 gives 180), code 2 divides it by 1.5 (180 gives 120, 170
// gives 113.33), and codes 3 and 0 both give 80 for an sRg of 180; with no sRg there is no gain at
// all.
TEST(RfGain, ByPowerClass) {
    struct Case {
        int powerCode;
        double sRg;
        double rfGain;
    };
    const Case cases[] = {
        {1, 180, 180}, {2, 180, 120}, {3, 180, 80}, {0, 180, 80}, {2, 170, 170 / 1.5}};
    // The doubles are compared exactly, so rfGainFor must produce the same double as the
    // expression 170 / 1.5 written here; the power code is printed on failure to name the case.
    for (const Case& c : cases) EXPECT_EQ(rfGainFor(c.powerCode, c.sRg), c.rfGain) << c.powerCode;
    EXPECT_FALSE(rfGainFor(1, std::nullopt));
}

namespace {

// The simulated unit as the tuning page leaves it: what it kept when the page closed the
// port (the next page may talk to it again), and, on demand, silent from the moment filter 2
// is switched into the signal path.
class WatchedUnit : public sim::SimDevice {
  public:
    // Holds a reference, so the SimUnit must outlive this object; Form7Rig declares rig before
    // watched, so rig.unit is built first.
    explicit WatchedUnit(sim::SimUnit& unit) : unit_(unit) {}
    void opened(Ms now, const PortOptions& o) override { unit_.opened(now, o); }
    // Only the first close is recorded: once keptAtClose holds a value, later closes by the next
    // page change neither the snapshot nor call onFirstClose again.
    void closed(Ms now) override {
        unit_.closed(now);
        if (keptAtClose) return;
        keptAtClose = unit_.stored();
        if (onFirstClose) onFirstClose();
    }
    void receive(std::uint8_t byte, Ms now) override {
        unit_.receive(byte, now);
        // The check runs after the byte is passed on, so the byte that loads SET_RF2_Q still
        // reaches the unit; from then on the unit stays silent, because nothing here clears the
        // fault.
        if (silentForFilter2 && unit_.loaded(cmd::SET_RF2_Q) > 0) unit_.faults().silent = true;
    }
    std::string collect(Ms now) override { return unit_.collect(now); }

    bool silentForFilter2 = false;
    std::optional<sim::UnitSettings> keptAtClose;
    std::function<void()> onFirstClose;

  private:
    sim::SimUnit& unit_;
};

// settleDelay goes to the WizardRig (2 for the default unit, 5 for the slower one in the averaging
// test), and the RF model defaults to midBandFilters().
struct Form7Rig {
    explicit Form7Rig(int settleDelay = 2, sim::RfModelConfig model = midBandFilters())
        : rig(settleDelay) {
        // Port 3 is the one the program state names below, so the page opens the watched unit
        // rather than the bare simulated one.
        rig.ports.attach(3, watched);
        rig.unit.config().rf = model;
        // The same model is given to the simulated filters and to the tuning data, so the sweeps
        // and the database describe one set of filters.
        matchSimulatedFilters(rig.tuning, model);
        ProgramState& s = rig.wizard->state();
        s.DevicePort = 3;
        s.EchoFrequency = 200;
        s.ProcedureNo = 111;
        s.PowerCode = 2;
        s.SelectedChannel = 1;
        // Set before the power cycle so the unit starts with channel 1 active; the silent-unit
        // test expects the kept settings to be exactly this default plus channel 1.
        rig.unit.storedForSetup().activeChannel = 1;
        rig.unit.powerCycle();
        // Captures the log and the messages at the moment the page closes its port; an empty
        // messagesWhenLeft shows that no message box was waiting while the unit was held.
        watched.onFirstClose = [this] {
            logWhenLeft = logEntries(rig);
            messagesWhenLeft = rig.messages.texts();
        };
    }
    void show() {
        rig.show(PageId::Form7);
        page = rig.page<Form7>();
        // Everything sent while loading (the single "32") lies before this index, so
        // traceAfterLoad and pageTrace see only what the page does afterwards.
        afterLoad = rig.link.trace().size();
        // A page that failed to appear leaves page null; tests that need it then fail on
        // ASSERT_TRUE(f.page).
        if (!page) return;
        auto* bar = page->findChild<QProgressBar*>("ProgressBar1");
        // valueChanged fires only on a change, so events holds each distinct progress value once,
        // in the order shown.
        QObject::connect(bar, &QProgressBar::valueChanged,
                         [this](int v) { events.push_back(QString::number(v)); });
        for (const char* name : {"Check1", "Check2", "Check3", "Check4"}) {
            auto* box = page->findChild<QCheckBox*>(name);
            // Only ticking is recorded; a box cleared again would leave no event.
            QObject::connect(box, &QCheckBox::toggled, [this, name](bool on) {
                if (on) events.push_back(name);
            });
        }
    }
    void run() {
        show();
        // The first 2 s of virtual time reach Timer1; after run the tests expect the page to have
        // finished (Form8) or stopped (Form6).
        rig.advance(Ms(2000));
    }
    // What the page did on the line after loading, up to closing its port.
    sim::WireTrace pageTrace() {
        // Starts at the first event after loading and stops at the first Close, so whatever the
        // next page sends on the same port is left out.
        const sim::WireTrace all = rig.link.trace().since(afterLoad);
        sim::WireTrace mine;
        for (const sim::WireEvent& e : all.events()) {
            mine.add(e);
            if (e.kind == sim::WireEvent::Kind::Close) break;
        }
        return mine;
    }
    std::string traceAfterLoad() { return pageTrace().text(); }
    // The page's last byte before its port closed was RELEASE.
    bool releasedThenClosed() {
        const sim::WireTrace trace = pageTrace();
        const auto& events = trace.events();
        // With fewer than two events there cannot be a release followed by a close, so the result
        // is false.
        const std::size_t n = events.size();
        return n >= 2 && events[n - 1].kind == sim::WireEvent::Kind::Close &&
               events[n - 2].kind == sim::WireEvent::Kind::Byte &&
               events[n - 2].value == cmd::RELEASE;
    }
    // The log as the page left it (the next page may add to it).
    std::vector<QString> log() const { return watched.keptAtClose ? logWhenLeft : logEntries(rig); }
    // Dereferences the snapshot unchecked, so it may only be called after the page has closed its
    // port.
    const sim::UnitSettings& kept() const { return *watched.keptAtClose; }
    // The log without the readings of the sweeps and response points.
    std::vector<QString> steps() const {
        // Matches lines that begin with a space, a number and a space, the response-point readings
        // such as " 139 ..."; the settings dump " E1 Integration..." does not match because E is
        // not a digit.
        static const QRegularExpression point(QStringLiteral("^ \\d+ "));
        std::vector<QString> out;
        for (const QString& line : log()) {
            // RFVolt= lines are the tuning-sweep readings, 81 per filter in the full run.
            if (line.startsWith("RFVolt=") || point.match(line).hasMatch()) continue;
            out.push_back(line);
        }
        return out;
    }
    int logged(const QString& prefix) const {
        int n = 0;
        for (const QString& line : log()) n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    // The CalQ values of the response checks, in order.
    std::vector<double> calQs() const {
        std::vector<double> out;
        for (const QString& line : log()) {
            const int at = line.indexOf(" CalQ= ");
            if (line.startsWith("LSB= ") && at > 0) out.push_back(line.mid(at + 7).toDouble());
        }
        return out;
    }

    // Declared before watched, which binds to rig.unit in its initialiser; reversing the order
    // would bind to an unbuilt unit.
    WizardRig rig;
    WatchedUnit watched{rig.unit};
    QPointer<Form7> page;
    std::size_t afterLoad = 0;
    std::vector<QString> events;  // progress values as shown and check boxes, in order
    std::vector<QString> logWhenLeft;
    std::vector<QString> messagesWhenLeft;
};

// Both ends are included: range(16, 50) gives the 35 strings "16" to "50".
std::vector<QString> range(int from, int to) {
    std::vector<QString> out;
    for (int v = from; v <= to; ++v) out.push_back(QString::number(v));
    return out;
}

// Joins the parts in the order given, so concat can spell out an expected event sequence piece by
// piece.
std::vector<QString> concat(std::initializer_list<std::vector<QString>> parts) {
    std::vector<QString> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(Form7, LoadShowsTheSettingsAndOpensThePort) {
    Form7Rig f;
    f.show();
    ASSERT_TRUE(f.page);
    EXPECT_EQ(f.page->windowTitle(), "Tuning system to  Customer settings");
    EXPECT_EQ(f.rig.control<QLabel>("Label1")->text(), "Selected Frequency");
    EXPECT_EQ(f.rig.control<QLabel>("Label2")->text(), "200");
    EXPECT_EQ(f.rig.control<QLabel>("Label4")->text(), "kHz");
    EXPECT_EQ(f.rig.control<QLabel>("Label12")->text(), "Code      SV");
    EXPECT_EQ(f.rig.control<QLabel>("Label13")->text(), "111");
    EXPECT_EQ(f.rig.control<QLabel>("Label11")->text(),
              "Note: This process may take up to 20 minutes to complete");
    EXPECT_TRUE(f.rig.control<QLabel>("Label6")->isHidden());
    EXPECT_EQ(f.rig.control<QLabel>("Label6")->text(), "Done");
    for (const char* box : {"Check1", "Check2", "Check3", "Check4"}) {
        EXPECT_FALSE(f.rig.control<QCheckBox>(box)->isChecked()) << box;
    }
    EXPECT_EQ(f.rig.control<QProgressBar>("ProgressBar1")->value(), 0);
    // The single byte 32 is all the unit receives while the page loads.
    EXPECT_EQ(f.rig.link.lastProfile(), PortProfile::Tuning);
    EXPECT_EQ(f.rig.link.trace().text(), "32");
    const TuningValues& v = f.page->values();
    EXPECT_EQ(v.TunePot, 100);
    EXPECT_EQ(v.QPot, 17);
    EXPECT_EQ(v.TestFreqDivider, 199);
    EXPECT_EQ(v.LoDivider, 215);
    // The sweep window runs from 60 to 140 around the nominal pot 100, that is 140 - 60 + 1 = 81
    // positions, the 81 points per sweep curve in the full run.
    EXPECT_EQ(v.PotLow, 60);
    EXPECT_EQ(v.PotHigh, 140);
    // Nothing more until Timer1, 2 s after the page began to load.
    f.rig.advance(Ms(1999) - f.rig.clock.elapsed());
    EXPECT_EQ(f.traceAfterLoad(), "");
}

// A broken installation, without the charts module: the tuning runs as always, and the page
// and the log say why there are no plots.
TEST(Form7, WithoutTheChartsModuleTheTuningGoesOnAndSaysWhy) {
    // The reference run is built before the broken module scope exists, so it has its plots; only
    // f is built while the charts module is missing.
    Form7Rig plotted;
    plotted.run();
    ChartsModuleFrom broken(kNoChartsModule);
    Form7Rig f;
    f.run();

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
    EXPECT_TRUE(f.messagesWhenLeft.empty());
    // The wire traffic and stored registers must match the plotted run exactly, showing the charts
    // change nothing the unit sees.
    EXPECT_EQ(f.traceAfterLoad(), plotted.traceAfterLoad());
    EXPECT_TRUE(f.releasedThenClosed());
    EXPECT_EQ(f.kept().registers, plotted.kept().registers);
    ASSERT_TRUE(f.page);
    const auto* noPlots = f.page->findChild<QLabel*>("NoPlots");
    ASSERT_TRUE(noPlots);
    EXPECT_TRUE(noPlots->text().startsWith(
        "The tuning plots cannot be shown: the file /nonexistent/libktcharts.so could not be "
        "loaded ("))
        << noPlots->text().toStdString();
    EXPECT_TRUE(noPlots->text().endsWith(
        "Reinstall the program to have the plots back; everything else works without them."));
    EXPECT_EQ(f.logged("Tuning plots not shown: the file /nonexistent/libktcharts.so"), 1);
}

TEST(Form7, WholeTuningRunOnTheSimulatedUnit) {
    Form7Rig f;
    f.run();

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
    EXPECT_TRUE(f.messagesWhenLeft.empty());
    // Progress as shown and the check boxes, in order.
    EXPECT_EQ(f.events, concat({{"5", "15"},
                                range(16, 50),
                                {"Check1", "Check2"},
                                range(51, 80),
                                {"Check3", "Check4", "90", "100"}}));

    const TuningRegisters& r = f.rig.wizard->state().TuningRegisters;
    ASSERT_TRUE(r.Rf1Tune1 && r.Rf2Tune1 && r.Rf1Q && r.Rf2Q);
    const int best1 = static_cast<int>(*r.Rf1Tune1), best2 = static_cast<int>(*r.Rf2Tune1);
    const int q1 = static_cast<int>(*r.Rf1Q), q2 = static_cast<int>(*r.Rf2Q);
    // Best pot 1 lies between 101 and 114, strictly inside, so the sweep found a peak and did not
    // just keep the nominal 100.
    EXPECT_GT(best1, 100);  // near, not at, the nominal pot
    EXPECT_LT(best1, 115);
    const QString finalLine =
        QStringLiteral("Final RF Pot Values are Tune1= %1 Tune2= %2RF1Q=%3RF2Q=%4")
            .arg(best1)
            .arg(best2)
            .arg(q1)
            .arg(q2);
    const std::vector<QString> steps = f.steps();
    // Thirteen steps: the settings dump, filter 1's three steps, its LSB line and verdict, filter
    // 2's three steps, its LSB line and verdict, the final dump and the final line.
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_EQ(
        steps[0],
        " E1 Integration constant= 1200 E2 Integration constant= 1400 TX Integration "
        "constant= 256 RF control             = 12 Test Frequency         = 199 Local "
        "Oscillator Freq. = 215 Control Config         = 14 TVG clock              = 20 "
        "Ramp Start             = 5 Ramp clock             = 30 Depth clock            = 40 "
        "Blanking pulse         = 8 Prescale Value         = 2 PH1  clock             = 16 "
        "PH2  clock             = 18 E2PH1 clock            = 20 E2PH2 clock            = 22 "
        "Reference clock        = 24 ES circuit gain        = 128 Gimble Gain            = "
        "100 RF gain                = 255 RF1 Q                  = 17 RF1 Tune1              "
        "= 100 RF1 Tune2              = 100 RF2 Q                  = 0 RF2 Tune1              "
        "= 100 RF2 Tune2              = 100");
    EXPECT_EQ(std::vector<QString>(steps.begin() + 1, steps.begin() + 4),
              (std::vector<QString>{"Filter1 Tuning starts", "Filter1 Tuning Finished",
                                    "Filter1 Bodeplot starts"}));
    EXPECT_TRUE(steps[4].startsWith("LSB= "));
    EXPECT_EQ(std::vector<QString>(steps.begin() + 5, steps.begin() + 9),
              (std::vector<QString>{"Finished Bodeplot caliculated Q  matched to Database Value Q",
                                    "Filter2 Tuning starts", "Filter2 Tuning Finished",
                                    "Filter2 Bodeplot starts"}));
    EXPECT_TRUE(steps[9].startsWith("LSB= "));
    EXPECT_EQ(steps[10], "Finished Bodeplot caliculated Q  matched to Database Value Q");
    // The final dump shows RF control 6 and control config 10, against 12 and 14 in the first
    // dump.
    EXPECT_TRUE(steps[11].contains(" RF control             = 6 ")) << "NoTest";
    EXPECT_TRUE(steps[11].contains(" Control Config         = 10 ")) << "C_CSW";
    // The log keeps the unrounded gain 113.333333333333, while the unit stores 113.
    EXPECT_TRUE(steps[11].contains(" RF gain                = 113.333333333333 RF1 Q "));
    EXPECT_TRUE(
        steps[11].endsWith(QStringLiteral("RF1 Tune1              = %1 RF1 Tune2              = %1 "
                                          "RF2 Q                  = %2 RF2 Tune1              = %3 "
                                          "RF2 Tune2              = %3")
                               .arg(best1)
                               .arg(q2)
                               .arg(best2)));
    EXPECT_EQ(steps[12], finalLine);
    EXPECT_EQ(f.logged("RFVolt="), 2 * 81);
    // Point indices run from 0 to 139, so " 139 " appears once for each filter's single 140-point
    // response check.
    EXPECT_EQ(f.logged(" 139 "), 2);  // two response sweeps of 140 points

    // The wire at the joints of the sequence.
    const std::string trace = f.traceAfterLoad();
    auto has = [&](const std::string& part) { return trace.find(part) != std::string::npos; };
    const std::string b1 = std::to_string(best1), b2 = std::to_string(best2);
    // In the trace, "+N" is a pause of N ms, as the averaging test's span arithmetic shows; this
    // joint writes best pot 1 and starts the response check of filter 1.
    EXPECT_TRUE(has("111 +500 53 +100 ? 100 +20 " + b1 + " +20 101 +20 " + b1 +
                    " +20 111 +500 65 +20 1 143 79 +100 53 +20 ?"))
        << "best pot 1 written, response check from 100 kHz";
    EXPECT_TRUE(
        has("53 +20 ? 65 +20 0 199 79 +100 102 +20 17 +20 99 +20 0 +20 111 +500 103 +20 140"))
        << "test oscillator restored, Q pots swapped, sweep of filter 2";
    EXPECT_TRUE(has("104 +20 " + b2 + " +20 111 +100 65 +20 1 143"));
    EXPECT_TRUE(has("97 +20 100 +20 98 +20 113 +20 99 +20 " + std::to_string(q1)));
    // Store and release: 116 200 112 is sent without pauses between its parts, then 33 follows
    // after 2000 ms.
    EXPECT_TRUE(has("104 +20 " + b2 + " +20 111 +200 116 200 112 +2000 33"))
        << "stored without pauses, released 2 s later";
    EXPECT_TRUE(f.releasedThenClosed());

    // What the unit keeps.
    const sim::UnitSettings& kept = f.kept();
    // Index 1 is the channel selected in the program state.
    EXPECT_EQ(kept.frequency[1], 200);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF_GAIN), 113);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF1_TUNE2), best1);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF2_TUNE2), best2);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF1_Q), q1);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF2_Q), q2);
    EXPECT_EQ(kept.registers.at(cmd::SET_RF_CONTROL), 6);

    // The page, left but not yet deleted: its last words and plots.
    ASSERT_TRUE(f.page);
    auto* done = f.page->findChild<QLabel*>("Label6");
    EXPECT_FALSE(done->isHidden());
    EXPECT_EQ(done->text(), "Tuning Finished");
    // plots() is a TuningCharts only when the charts module loaded; the no-charts test leaves its
    // page without one.
    const auto* plots = dynamic_cast<const TuningCharts*>(f.page->plots());
    ASSERT_TRUE(plots);
    EXPECT_EQ(plots->sweepCurve(1)->count(), 81);
    EXPECT_EQ(plots->sweepCurve(2)->count(), 81);
    ASSERT_EQ(plots->bestMarker(1)->count(), 1);
    EXPECT_EQ(plots->bestMarker(1)->at(0).x(), best1);
    EXPECT_EQ(plots->bestMarker(2)->at(0).x(), best2);
    // Only filter 2's check remains, because each response check starts the curve afresh, as the
    // charts test for separate sweep scales shows.
    EXPECT_EQ(plots->responseCurve()->count(), 140);  // the check of filter 2
    ASSERT_EQ(plots->thresholdLine()->count(), 2);
    double peak = 0;
    for (const QPointF& p : plots->responseCurve()->points()) peak = std::max(peak, p.y());
    // The threshold is a two-point horizontal line at 0.707 of the highest reading on the curve.
    EXPECT_DOUBLE_EQ(plots->thresholdLine()->at(0).y(), peak * 0.707);
    ASSERT_EQ(plots->lowerEdgeLine()->count(), 2);
    ASSERT_EQ(plots->upperEdgeLine()->count(), 2);
    // The band edges fall on either side of the 200 kHz echo frequency.
    EXPECT_LT(plots->lowerEdgeLine()->at(0).x(), 200);
    EXPECT_GT(plots->upperEdgeLine()->at(0).x(), 200);
    EXPECT_EQ(plots->responseView()->chart()->title(), "Filter 2 response, sweep 1");
    const QString result = plots->responseResult();
    EXPECT_TRUE(result.startsWith("Filter 2, sweep 1: Q ")) << result.toStdString();
    EXPECT_TRUE(result.endsWith(", database Q 15 (13.5 to 16.5): matched")) << result.toStdString();
    EXPECT_EQ(plots->sweepResult(), QStringLiteral("Filter 2: best pot %1 (reading ").arg(best2) +
                                        QString::number(plots->bestMarker(2)->at(0).y()) + ")");
}

TEST(Form7, AFailedFirstCheckIsCorrectedAndPassesTheSecond) {
    sim::RfModelConfig weak = midBandFilters();
    // With three quarters of the design Q, filter 1's first check lands below 13.5 and fails.
    weak.qScale = 0.75;  // the Q pot gives three quarters of the design Q
    Form7Rig f(2, weak);
    f.run();

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
    EXPECT_TRUE(f.messagesWhenLeft.empty());
    std::vector<QString> decisions;
    for (const QString& line : f.steps()) {
        if (line.contains("atched")) decisions.push_back(line);
    }
    const QString failed = "Caliculated q not matched this time to Database Value Q";
    const QString passed = "Finished Bodeplot caliculated Q  matched to Database Value Q";
    // Each filter fails once and passes after one correction, so four decisions alternate.
    EXPECT_EQ(decisions, (std::vector<QString>{failed, passed, failed, passed}));

    // Each correction scales the nominal pot 17 by 15 / CalQ; the second sweep's CalQ gives
    // the stored value.
    const std::vector<double> q = f.calQs();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_LT(q[0], 13.5);
    EXPECT_FALSE(qMatches(q[0], 15));
    EXPECT_TRUE(qMatches(q[1], 15));
    // Worked example: a first CalQ of 12 would give 15 / 12 * 17 = 21.25 before toWhole; q[1] and
    // q[3] are the passing second checks of filters 1 and 2.
    const int corrected1 = static_cast<int>(toWhole(15 / q[0] * 17));
    const int final1 = static_cast<int>(toWhole(15 / q[1] * 17));
    const int final2 = static_cast<int>(toWhole(15 / q[3] * 17));
    const std::string trace = f.traceAfterLoad();
    // Register 99 is RF1 Q, as the refusal message names it; the corrected pot is written and
    // filter 1's second check begins.
    EXPECT_NE(trace.find("99 +20 " + std::to_string(corrected1) + " +20 111 +500 65 +20 1 143"),
              std::string::npos)
        << "correction written, then the second sweep";
    EXPECT_TRUE(
        f.steps().back().endsWith(QStringLiteral("RF1Q=%1RF2Q=%2").arg(final1).arg(final2)));
    EXPECT_EQ(f.kept().registers.at(cmd::SET_RF1_Q), final1);
}

TEST(Form7, ChecksThatFailTwiceShowOneMessageEachAndKeepTheNominalQPot) {
    sim::RfModelConfig lossy = midBandFilters();
    // Every check fails, so each filter fails twice (four log lines) and both Q pots stay at the
    // nominal 17.
    lossy.qLimit = 8;  // no Q pot reaches the database Q of 15
    Form7Rig f(2, lossy);
    f.run();

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
    const QString text =
        "Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok ";
    // One for each filter, shown once the tuning has let go of the unit: none waits on the line.
    EXPECT_TRUE(f.messagesWhenLeft.empty());
    // One message per filter, shown only after the port was closed, since none were present at the
    // close.
    EXPECT_EQ(f.rig.messages.texts(), (std::vector<QString>{text, text}));
    EXPECT_EQ(f.rig.messages.shown[0].title, "Tavrin KT");
    EXPECT_EQ(
        f.logged(
            "Message shown to customer- Caliculated Q not Perfectly matching DB Qvalue.click ok"),
        2);
    EXPECT_EQ(f.logged("Caliculated q not matched this time to Database Value Q"), 4);
    EXPECT_TRUE(f.steps().back().endsWith("RF1Q=17RF2Q=17"));
    EXPECT_EQ(f.kept().registers.at(cmd::SET_RF1_Q), 17);
    EXPECT_EQ(f.kept().registers.at(cmd::SET_RF2_Q), 17);
}

TEST(Form7, TavrinKT50msDiffersOnlyInTheAveragingPause) {
    // Settle delay 5 is the slower unit; only its averaging pause, +50 in place of +20, should
    // differ.
    Form7Rig fast(2), slow(5);
    fast.run();
    slow.run();
    ASSERT_EQ(slow.rig.wizard->currentId(), PageId::Form8);

    std::string normalised = slow.traceAfterLoad();
    std::size_t replaced = 0;
    // The replaced text no longer matches, so searching again from the same position moves on to
    // the next pause.
    for (auto at = normalised.find("53 +50 ?"); at != std::string::npos;
         at = normalised.find("53 +50 ?", at)) {
        normalised.replace(at, 8, "53 +20 ?");
        ++replaced;
    }
    // 2 checks of 140 points with 16 averaged readings each: 4480 pauses.
    EXPECT_EQ(replaced, 2u * 140 * 16);
    EXPECT_EQ(normalised, fast.traceAfterLoad());
    EXPECT_EQ(slow.log(), fast.log());
    // Each pause is 30 ms longer: 4480 * 30 = 134400 ms more in all.
    EXPECT_EQ(slow.pageTrace().span() - fast.pageTrace().span(), Ms(2 * 140 * 16 * 30));
}

TEST(Form7, AUnitThatStopsAnsweringStopsTheTuningBeforeAnythingIsStored) {
    Form7Rig f;
    // The unit falls silent as soon as filter 2's Q pot is loaded, after filter 1 has been tuned
    // and checked.
    f.watched.silentForFilter2 = true;
    f.run();

    // Told once the page has let go of the unit and closed its port.
    EXPECT_TRUE(f.messagesWhenLeft.empty());
    EXPECT_EQ(f.rig.messages.texts(),
              std::vector<QString>{"TimeOut,no response from Tavrin KT ,Please Try again"});
    EXPECT_EQ(f.rig.messages.shown[0].title, "Tavrin KT");
    // A stopped tuning returns the wizard to Form6 rather than moving on to Form8.
    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form6);
    // Filter 1 tuned and checked, filter 2 swept without an answer.
    EXPECT_NE(std::find(f.events.begin(), f.events.end(), "Check2"), f.events.end());
    EXPECT_EQ(std::find(f.events.begin(), f.events.end(), "Check3"), f.events.end());
    const std::vector<QString> steps = f.steps();
    EXPECT_EQ(steps.back(),
              "Tuning stopped, nothing stored: no reply at 5 positions in a row of the tuning "
              "sweep of filter 2");
    // One unanswered-reply line per silent position, as many as SilenceWatch needs before it stops
    // the tuning.
    EXPECT_EQ(f.logged("No readable RF amplitude reply @Pot="), SilenceWatch::kSilentPositions);
    // The store sequence of the full run is never sent, so the unit keeps only its start-up
    // settings.
    EXPECT_EQ(f.traceAfterLoad().find("116 200 112"), std::string::npos);
    sim::UnitSettings untouched;
    untouched.activeChannel = 1;
    EXPECT_EQ(f.kept(), untouched);
    EXPECT_TRUE(f.releasedThenClosed());
}

// A band whose values put the nominal pots outside the pot's range.
void giveABandBeyondThePots(Form7Rig& f) {
    // ct 0.1 is enough to push the nominal pots out of range; the HF record is copied, changed,
    // and put back under the same key.
    RfcontRecord odd = f.rig.tuning.rfcont.find("HF")->second;
    odd.ct = 0.1;
    // Erased first so the insert puts in the changed record instead of leaving the old one.
    f.rig.tuning.rfcont.erase("HF");
    f.rig.tuning.rfcont.insert({"HF", odd});
}

TEST(Form7, AValueTheUnitCannotTakeIsNeverSent) {
    Form7Rig f;
    giveABandBeyondThePots(f);
    f.run();

    EXPECT_TRUE(f.messagesWhenLeft.empty()) << "told before the port was closed";
    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    EXPECT_TRUE(f.rig.messages.shown[0].text.startsWith(
        "Register 99 (RF1 Q) cannot be loaded with the value -"))
        << f.rig.messages.shown[0].text.toStdString();
    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form6);
    // Apart from the release, nothing reaches the unit: the value is refused before anything is
    // loaded.
    EXPECT_EQ(f.traceAfterLoad(), "33");
    EXPECT_TRUE(f.steps().back().startsWith("Tuning stopped: Register 99 (RF1 Q)"));
}

// In another language the technician and the report read the refusal translated; the log and
// the record keep its English.
TEST(Form7, ARefusedValueIsToldTranslatedAndLoggedInEnglish) {
    // Only texts in the marked context are shown translated, so a marked prefix shows which phrase
    // went through the translation.
    const MarkedTranslation translation({QStringLiteral("Form5")});
    Form7Rig f;
    giveABandBeyondThePots(f);
    f.run();

    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    const QString shown = f.rig.messages.shown[0].text;
    EXPECT_TRUE(
        shown.startsWith(MarkedTranslation::marked("Register 99 (RF1 Q) cannot be loaded with")))
        << shown.toStdString();
    EXPECT_TRUE(f.steps().back().startsWith("Tuning stopped: Register 99 (RF1 Q)"));
    // No marked text reaches the log at all, since the log keeps the English.
    EXPECT_FALSE(f.rig.logText().contains(MarkedTranslation::marked({})));
    ASSERT_TRUE(f.rig.wizard->installation().tuning);
    // The installation keeps the reason in both forms: English for the record and the translated
    // text exactly as the technician saw it.
    const Phrase& stopped = f.rig.wizard->installation().tuning->stopped;
    EXPECT_TRUE(stopped.english().startsWith("Register 99 (RF1 Q) cannot be loaded"));
    EXPECT_EQ(stopped.shown(), shown);
}

// The report reads why a silent unit stopped the tuning in its language; the log keeps it in
// English.
TEST(Form7, WhyASilentUnitStoppedTheTuningIsKeptInBothLanguages) {
    const MarkedTranslation translation({QStringLiteral("Form7")});
    Form7Rig f;
    f.watched.silentForFilter2 = true;
    f.run();

    const QString why =
        QStringLiteral("no reply at 5 positions in a row of the tuning sweep of filter 2");
    // The log line joins the English prefix with the English reason, unmarked, although the
    // context is translated.
    EXPECT_EQ(f.steps().back(), "Tuning stopped, nothing stored: " + why);
    ASSERT_TRUE(f.rig.wizard->installation().tuning);
    const Phrase& stopped = f.rig.wizard->installation().tuning->stopped;
    EXPECT_EQ(stopped.english(), why);
    EXPECT_EQ(stopped.shown(), MarkedTranslation::marked(why));
}

TEST(Form7, AnEmptySweepWindowWritesZeroToTheTunePots) {
    Form7Rig f;
    // The installed rows' HF values: the nominal tune pot is 1, the window 5..1 is empty.
    RfcontRecord small = typicalTuningData().rfcont.find("HF")->second;
    f.rig.tuning.rfcont.erase("HF");
    f.rig.tuning.rfcont.insert({"HF", small});
    f.run();

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
    // With no positions there are no readings, yet the run still reaches Form8.
    EXPECT_EQ(f.logged("RFVolt="), 0);
    const std::string trace = f.traceAfterLoad();
    // Both tune pots of filter 1 (100, 101) and of filter 2 (103, 104) are written 0.
    EXPECT_NE(trace.find("100 +20 0 +20 101 +20 0 +20 111 +500 65"), std::string::npos);
    EXPECT_NE(trace.find("103 +20 0 +20 104 +20 0 +20 111 +100 65"), std::string::npos);
    // With no best pot found, the Tune1 and Tune2 values in the final line are empty.
    EXPECT_TRUE(f.steps().back().startsWith("Final RF Pot Values are Tune1=  Tune2= RF1Q="))
        << f.steps().back().toStdString();
    EXPECT_EQ(f.kept().registers.at(cmd::SET_RF1_TUNE1), 0);
    EXPECT_EQ(f.kept().registers.at(cmd::SET_RF2_TUNE2), 0);
}

TEST(Form7, WaysOutBeforeTheSequence) {
    {
        SCOPED_TRACE("window closed while waiting for Timer1");
        Form7Rig f;
        f.show();
        // Closing before Timer1 ends the wizard; only the release is sent and the unit's working
        // registers stay empty.
        f.rig.page()->close();
        EXPECT_TRUE(f.rig.wizard->ended());
        EXPECT_EQ(f.traceAfterLoad(), "33");
        EXPECT_TRUE(f.releasedThenClosed());
        EXPECT_TRUE(f.rig.unit.working().registers.empty());
    }
    {
        SCOPED_TRACE("database cannot be read");
        Form7Rig f;
        // With the database failing, the page sends nothing at all, not even the byte 32 sent
        // while loading.
        f.rig.tuning.failWith = "wrong password or damaged file";
        f.show();
        ASSERT_FALSE(f.rig.messages.shown.empty());
        EXPECT_TRUE(f.rig.messages.shown[0].text.startsWith(
            "Tuning cannot start: the tuning database cannot be read (wrong password or damaged "
            "file)."));
        EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form6);
        EXPECT_EQ(f.rig.link.trace().bytesText(), "");
    }
}

TEST(Form7, EveryOfferedFrequencyTunesWithTheInstalledDataOnTheSimulatedUnit) {
    // The practice set-up: the database installed beside the programs, the simulated unit
    // with its default filters.
    SqlCipherTuningData installed(
        QStringLiteral(KT_INSTALLED_DB),
        AppSettings::load(QStringLiteral(KT_SETTINGS_FOLDER)).databasePassword);
    // Entries that are not whole numbers, such as "Other", are skipped below.
    const QStringList offered = installed.frequencyList();
    ASSERT_GT(offered.size(), 1);
    for (const QString& entry : offered) {
        bool isNumber = false;
        const int kHz = entry.toInt(&isNumber);
        if (!isNumber) continue;  // "Other"
        SCOPED_TRACE(kHz);
        // The procedure follows the frequency: up to 40 kHz is 100, up to 140 kHz is 105, above
        // that 111.
        const int procedure = kHz <= 40 ? 100 : kHz <= 140 ? 105 : 111;
        // Default filters, with only the installed band and jam records for this frequency and
        // procedure in the tuning data.
        Form7Rig f(2, sim::RfModelConfig{});
        f.rig.tuning.rfcont.clear();
        f.rig.tuning.jam.clear();
        RfcontRecord band;
        installed.getRFCONTvalues(kHz, band);
        f.rig.tuning.rfcont.insert({band.FreqBand, band});
        JamRecord jam;
        installed.getJamValues(procedure, jam);
        f.rig.tuning.jam.insert({procedure, jam});
        f.rig.wizard->state().EchoFrequency = kHz;
        f.rig.wizard->state().ProcedureNo = procedure;
        f.run();

        EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form8);
        // The message is streamed only on failure, and a failure means the list is not empty, so
        // front() is always valid here.
        EXPECT_TRUE(f.messagesWhenLeft.empty()) << f.messagesWhenLeft.front().toStdString();
        EXPECT_EQ(f.kept().frequency[1], kHz);
        // Both filters must match the database Q at this frequency.
        EXPECT_EQ(f.logged("Finished Bodeplot caliculated Q  matched to Database Value Q"), 2);
    }
}
