// The self test: conversions, the whole run on the simulated unit in virtual time, replies
// that are no readings, the watchdog and the ways back.

#include "pages/tuning/self_test_run.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <algorithm>

#include "link/commands.h"
#include "pages/tuning/self_test_page.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"
#include "tests/pages/tuning/scripted_unit.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/marked_translation.h"

using namespace kt;
using namespace kt::test;

// Tests the self-test procedure tuneandselftest and its page Form5. The conversion helpers are
// checked against fixed log lines. ProcedureRig then runs the whole procedure on port 3 in virtual
// time, against either the simulated unit or a ScriptedUnit, and compares the log, the progress
// values, the kept measurements, the wire trace and the elapsed time. Form5Rig shows the page
// inside a WizardRig and advances its clock to check the 100 ms start, the 60 s watchdog, a
// refused default set, translation and the page the wizard moves to.
TEST(SelfTestConversions, LogLinesOfTheMeasurements) {
    struct Case {
        const char* legend;
        QString line;
        const char* expected;
    };
    // Raw 2048 gives 2.75 V on each supply, and equal supplies give 0 mA. The milliamps are
    // printed to three decimals. The three Vcc cases lie on one line from 0 V at 0 to 5 V at 4095,
    // and the temperature legend is the unrounded value behind "31.6 C".
    const Case cases[] = {
        {"equal supplies", currentLine(supplyVolts(2048), supplyVolts(2048)),
         "0 mA and V1=2.75 V2=2.75"},
        {"current flows", currentLine(supplyVolts(2100), supplyVolts(2048)),
         "211.589 mA and V1=2.82 V2=2.75"},
        {"half to even at 3 decimals", currentLine(supplyVolts(2000), supplyVolts(2048)),
         "-195.312 mA and V1=2.69 V2=2.75"},
        {"31.599999999999966", temperatureLine(1800), "31.6 C"},
        {"full scale", vccLine(4095), "5 V"},
        {"three volts", vccLine(2457), "3 V"},
        {"nothing", vccLine(0), "0 V"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, QString::fromLatin1(c.expected)) << c.legend;
}

namespace {

struct ProcedureRig : ::testing::Test {
    // Every test here starts from the jam record of procedure 999 in the typical tuning data.
    explicit ProcedureRig() { test::typicalTuningData().getJamValues(999, jam); }
    // The device is attached before the port opens. ATTENTION and a 10 ms wait come before the
    // procedure's own bytes.
    void open(sim::SimDevice& device) {
        ports.attach(3, device);
        link.OpenPort(3, PortProfile::SelfTest);
        link.SendByte(cmd::ATTENTION);
        link.Delay(10);
    }
    sim::VirtualClock clock;
    sim::SimPorts ports;
    // Declared after clock and ports, which it holds by reference.
    sim::MemoryLink link{clock, ports};
    JamRecord jam;
    RecordingView report;
    SelfTestMeasurements measured;
};

std::vector<QString> repeated(const char* line, int times) {
    return std::vector<QString>(times, line);
}

}  // namespace

TEST_F(ProcedureRig, WholeSelfTestOnTheSimulatedUnit) {
    sim::SimUnit unit;
    open(unit);
    const std::size_t from = link.trace().size();
    const Ms start = clock.elapsed();

    EXPECT_EQ(tuneandselftest(link, jam, {}, report, measured), SelfTestResult::Passed);

    EXPECT_EQ(report.progressValues,
              (std::vector<double>{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60, 70, 80, 100}));
    EXPECT_TRUE(report.passedShown);
    // One load line, ten capture reads, then three headers with 10 current, 10 temperature and 11
    // Vcc lines: 45 in all.
    ASSERT_EQ(report.log.size(), 45u);
    EXPECT_TRUE(report.log[0].startsWith("Loading Jam values started.... E1IC= 1200"));
    // What the running unit sent, read by read: its data lines, cut wherever a read fell.
    QString captured;
    // Each capture read logs whatever text the unit had sent by then. Lines can be cut between
    // reads, so the reads are joined before splitting on CRLF.
    for (int read = 1; read <= 10; ++read) {
        EXPECT_FALSE(report.log[read].isEmpty()) << read;
        captured += report.log[read];
    }
    const QStringList lines = captured.split(QStringLiteral("\r\n"));
    EXPECT_GE(lines.size(), 10);
    // The last piece may be an unfinished line, so it is exempt from the 'D' check.
    for (int k = 0; k + 1 < lines.size(); ++k)
        EXPECT_TRUE(lines[k].startsWith('D')) << lines[k].toStdString();
    std::vector<QString> measurements(report.log.begin() + 11, report.log.end());
    std::vector<QString> expected{"[Input Current ,V1,V2 values]"};
    for (const auto& part :
         {repeated("0 mA and V1=2.75 V2=2.75", 10), std::vector<QString>{"[Temparature value]"},
          repeated("31.6 C", 10), std::vector<QString>{"[Vcc value]"}, repeated("5 V", 11)}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(measurements, expected);
    // The same readings, kept as numbers for the report.
    EXPECT_EQ(measured.currentMilliamps, std::vector<double>(10, 0.0));
    EXPECT_EQ(measured.v1Volts, std::vector<double>(10, supplyVolts(2048)));
    EXPECT_EQ(measured.v2Volts, std::vector<double>(10, supplyVolts(2048)));
    EXPECT_EQ(measured.temperatureCelsius, std::vector<double>(10, temperatureCelsius(1800)));
    EXPECT_EQ(measured.vccVolts, std::vector<double>(11, vccVolts(4095)));
    EXPECT_EQ(measured.unreadable, 0);

    // The wire from the end of the register load: release and capture, stop and set-up,
    // then every measurement with its 500 ms before the read.
    const std::string trace = link.trace().since(from).text();
    // In trace text, +N is a wait of N ms and ? is a read. Ten reads 500 ms apart come before the
    // set-up.
    const std::string captureAndSetUp =
        "111 +200 33 +1000 ? +500 ? +500 ? +500 ? +500 ? +500 ? +500 ? +500 ? +500 ? +500 ? +500 "
        "32 +1000 64 +20 2 +20 79 +200 32 +1000 ? +200 ? 55 +500 ? 56 +500 ? 55";
    EXPECT_NE(trace.find(captureAndSetUp), std::string::npos) << trace.substr(0, 400);
    // Each search restarts one past the previous hit, so overlapping exchanges are also counted.
    auto count = [&](const std::string& exchange) {
        std::size_t n = 0;
        for (auto at = trace.find(exchange); at != std::string::npos;
             at = trace.find(exchange, at + 1))
            ++n;
        return n;
    };
    // The four counts match the cycles of each measurement: 10, 10, 10 and 11.
    EXPECT_EQ(count("55 +500 ?"), 10u);
    EXPECT_EQ(count("56 +500 ?"), 10u);
    EXPECT_EQ(count("58 +500 ?"), 10u);
    EXPECT_EQ(count("59 +500 ?"), 11u);
    // About 31 s: 1.7 s load, 6 s capture, 2.44 s set-up, 10 + 5 + 5.5 s measuring, 0.5 s.
    EXPECT_EQ(clock.elapsed() - start, Ms(1700 + 6000 + 2440 + 20500 + 500));
}

TEST_F(ProcedureRig, RepliesThatAreNoReadingsSkipTheirCycleAndAreLoggedRaw) {
    ScriptedUnit unit;
    // Fallbacks give normal readings once the scripts below are used up, so only the first cycles
    // differ.
    unit.fallback(cmd::GET_V1, ScriptedUnit::word(2048));
    unit.fallback(cmd::GET_V2, ScriptedUnit::word(2048));
    unit.fallback(cmd::GET_TEMPERATURE, ScriptedUnit::word(1800));
    unit.fallback(cmd::GET_VCC, ScriptedUnit::word(4095));
    // Cycle 0: a third byte is ignored. Cycle 1: V1 missing. Cycle 2: V2 of one byte.
    unit.script(cmd::GET_V1, {std::string("\x08\x00Z", 3), "", ScriptedUnit::word(2048)});
    unit.script(cmd::GET_V2, {ScriptedUnit::word(2048), ScriptedUnit::word(2048), "\x08"});
    unit.script(cmd::GET_TEMPERATURE, {std::string("\x80\x10", 2)});  // first byte above 127
    open(unit);

    EXPECT_EQ(tuneandselftest(link, jam, {}, report, measured), SelfTestResult::Passed);

    // Index 11 is the current header, so these are cycles 0 to 2. Unreadable bytes are shown as
    // <hex> and an empty reply as (nothing).
    const std::vector<QString> currents(report.log.begin() + 12, report.log.begin() + 15);
    EXPECT_EQ(currents, (std::vector<QString>{
                            "0 mA and V1=2.75 V2=2.75",
                            "Measurement skipped, no readable reply: V1=(nothing) V2=<08><00>",
                            "Measurement skipped, no readable reply: V1=<08><00> V2=<08>"}));
    // Index 22 is the temperature header, so this is the first temperature cycle.
    EXPECT_EQ(report.log[23], "Measurement skipped, no readable reply: <80><10>");
    EXPECT_EQ(report.log[24], "31.6 C");
    // A skipped cycle still logs one line, so the count stays 45.
    EXPECT_EQ(report.log.size(), 45u);
    EXPECT_TRUE(report.passedShown);
    // A skipped cycle keeps neither of its values, so V1, V2 and the current stay paired.
    EXPECT_EQ(measured.currentMilliamps.size(), 8u);
    EXPECT_EQ(measured.v1Volts.size(), 8u);
    EXPECT_EQ(measured.v2Volts.size(), 8u);
    EXPECT_EQ(measured.temperatureCelsius.size(), 9u);
    EXPECT_EQ(measured.vccVolts.size(), 11u);
    EXPECT_EQ(measured.unreadable, 3);  // V1 of cycle 1, V2 of cycle 2, the first temperature
}

TEST_F(ProcedureRig, AUnitThatAnswersNoMeasurementHasNotPassed) {
    ScriptedUnit unit;  // answers nothing
    open(unit);
    EXPECT_EQ(tuneandselftest(link, jam, {}, report, measured), SelfTestResult::NoAnswer);
    EXPECT_FALSE(report.passedShown);
    // One skip line per cycle: 10 current, 10 temperature and 11 Vcc.
    EXPECT_EQ(report.count("Measurement skipped, no readable reply: "), 31);
    // V1 and V2 each count as unreadable, which is why this total is larger than the 31 skipped
    // lines.
    EXPECT_EQ(measured.unreadable, 2 * 10 + 10 + 11);  // V1 and V2, temperature, Vcc
    EXPECT_TRUE(measured.currentMilliamps.empty() && measured.vccVolts.empty());
    EXPECT_EQ(report.progressValues.back(), 80);  // never 100
}

// ---- the page ----

namespace {

struct Form5Rig {
    Form5Rig() {
        rig.ports.attach(3, rig.unit);
        // DevicePort must name the port the unit is attached to before the page is shown.
        rig.wizard->state().DevicePort = 3;
    }
    std::string bytesAfterLoad() { return rig.link.trace().since(afterLoad).bytesText(); }
    // What this page sent after loading, up to closing its port (the next page opens anew).
    std::string bytesUntilClosed() {
        // Events after the first Close belong to whatever page opens the port next.
        const sim::WireTrace all = rig.link.trace().since(afterLoad);
        sim::WireTrace mine;
        for (const sim::WireEvent& e : all.events()) {
            if (e.kind == sim::WireEvent::Kind::Close) break;
            mine.add(e);
        }
        return mine.bytesText();
    }
    // Procedure 999 with a TVG clock that is no byte: the load is refused.
    void breakTheDefaultSet() {
        JamRecord broken;
        rig.tuning.getJamValues(999, broken);
        // 300 does not fit in a byte, so the load is refused before anything is sent.
        broken.C_TVG = 300;
        rig.tuning.jam.erase(999);
        rig.tuning.jam.insert({999, broken});
    }
    void show() {
        rig.show(PageId::Form5);
        // Marks the trace after the page's load, so later checks see only what the self test sent.
        afterLoad = rig.link.trace().size();
    }
    WizardRig rig;
    std::size_t afterLoad = 0;
};

}  // namespace

TEST(Form5, SelfTestRunsAfter100msAndGoesOnToCustomerSettings) {
    Form5Rig f;
    f.show();
    QPointer<Form5> page = f.rig.page<Form5>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->windowTitle(), "SELF TEST");
    EXPECT_EQ(f.rig.control<QLabel>("Label1")->text(),
              "Please wait whilst system performs a self test");
    EXPECT_TRUE(f.rig.control<QLabel>("Label2")->isHidden());
    EXPECT_EQ(f.rig.control<QProgressBar>("ProgressBar1")->value(), 5);
    EXPECT_EQ(f.rig.link.lastProfile(), PortProfile::SelfTest);
    // Only the first byte is sent at load; the procedure waits for the 100 ms timer.
    EXPECT_EQ(f.rig.link.trace().text(), "32");
    EXPECT_EQ(f.rig.wizard->state().JamRecord.S_RG, 170);  // procedure 999 loaded

    EXPECT_EQ(f.bytesAfterLoad(), "");
    f.rig.advance(Ms(100));

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form6);
    // The QPointer stays non-null because the wizard has moved on without deleting the page.
    ASSERT_TRUE(page);  // left, not yet deleted
    EXPECT_FALSE(page->findChild<QLabel*>("Label2")->isHidden());
    EXPECT_EQ(page->findChild<QProgressBar*>("ProgressBar1")->value(), 100);
    EXPECT_TRUE(f.rig.messages.shown.empty());
    EXPECT_FALSE(f.rig.link.isOpen());
    const std::vector<QString> log = logEntries(f.rig);
    // The 45 procedure lines, framed by the start and finish lines.
    ASSERT_EQ(log.size(), 47u);
    EXPECT_EQ(log.front(), "system selftest started");
    EXPECT_TRUE(log[1].startsWith("Loading Jam values started...."));
    EXPECT_EQ(log[45], "5 V");
    EXPECT_EQ(log.back(), "system selftest Finished");
    // The unload released the unit after the final 500 ms.
    const std::string trace = f.rig.link.trace().text();
    EXPECT_TRUE(trace.ends_with("59 +500 ? +500 33")) << trace.substr(trace.size() - 40);
}

TEST(Form5, ASilentUnitIsNotReportedAsPassed) {
    Form5Rig f;
    // A silent unit answers no measurement, so the page goes back to Form4 instead of on to Form6.
    f.rig.unit.faults().silent = true;
    f.show();
    QPointer<Form5> page = f.rig.page<Form5>();
    f.rig.advance(Ms(100));

    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form4);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QLabel*>("Label2")->isHidden());
    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    EXPECT_TRUE(
        f.rig.messages.shown[0].text.startsWith("The Tavrin KT did not answer the self test"));
    const std::vector<QString> log = logEntries(f.rig);
    EXPECT_EQ(log[log.size() - 2],
              "Self test not passed: the unit answered no measurement command");
    EXPECT_EQ(log.back(), "system selftest Finished");
}

TEST(Form5, WatchdogShowsItsMessageOnceAndGoesBackToTheChannelPage) {
    Form5Rig f;
    f.show();
    // With the timer stopped, only the watchdog can end the page.
    f.rig.page<Form5>()->Timer1()->stop();  // the self test never starts
    int shownWhileOpen = 0;
    // The minute that passes while the first box is open must not raise a second timeout message.
    f.rig.messages.whileOpen = [&](const RecordedMessages::Shown&) {
        // A modal box lets ticks through: another minute passes before OK.
        if (++shownWhileOpen == 1) f.rig.advance(Ms(60000));
    };
    // Brings the total to 59999 ms since the page began to load, one short of the watchdog.
    f.rig.advance(Ms(59999) - f.rig.clock.elapsed());  // 60 s after the page began to load
    EXPECT_TRUE(f.rig.messages.shown.empty());
    f.rig.advance(Ms(1));

    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    EXPECT_EQ(f.rig.messages.shown[0].text, "TimeOut,Please restart KT and click OK ");
    EXPECT_EQ(f.rig.messages.shown[0].title, "Tavrin KT");
    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form4);
    // Only the release is sent.
    EXPECT_EQ(f.bytesUntilClosed(), "33");
    EXPECT_EQ(logEntries(f.rig).back(), "system selftest Finished");
}

TEST(Form5, ADefaultSetThatCannotBeLoadedIsNotSent) {
    Form5Rig f;
    f.breakTheDefaultSet();
    f.show();
    f.rig.advance(Ms(100));

    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    EXPECT_TRUE(f.rig.messages.shown[0].text.startsWith(
        "Register 68 (TVG clock) cannot be loaded with the value 300 (C_TVG)"));
    EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form4);
    EXPECT_EQ(f.bytesUntilClosed(), "33");  // only the release on the way out
}

// In another language the technician reads the refusal translated, and the report in the same
// language; the log and the record keep its English.
TEST(Form5, ARefusedDefaultSetIsToldTranslatedAndLoggedInEnglish) {
    // Marks every Form5 string as translated, so shown text can be told apart from logged English.
    const MarkedTranslation translation({QStringLiteral("Form5")});
    Form5Rig f;
    f.breakTheDefaultSet();
    f.show();
    f.rig.advance(Ms(100));

    const QString english = QStringLiteral(
        "Register 68 (TVG clock) cannot be loaded with the value 300 (C_TVG): it must be a whole "
        "number from 0 to 255. Nothing has been sent to the unit.");
    ASSERT_EQ(f.rig.messages.shown.size(), 1u);
    EXPECT_EQ(f.rig.messages.shown[0].text, MarkedTranslation::marked(english));
    const std::vector<QString> log = logEntries(f.rig);
    EXPECT_NE(std::find(log.begin(), log.end(), "Self test not started: " + english), log.end());
    // No translated text reaches the log.
    EXPECT_FALSE(f.rig.logText().contains(MarkedTranslation::marked({})));
    ASSERT_TRUE(f.rig.wizard->installation().selfTest);
    const Phrase& outcome = f.rig.wizard->installation().selfTest->outcome;
    EXPECT_EQ(outcome.english(), "not started: " + english);
    // The shown outcome puts the translated reason into the translated template, while english()
    // keeps both parts in English.
    EXPECT_EQ(outcome.shown(),
              MarkedTranslation::marked("not started: %1").arg(MarkedTranslation::marked(english)));
}

TEST(Form5, WaysOutWithoutASelfTest) {
    {
        SCOPED_TRACE("database cannot be read");
        Form5Rig f;
        // The database read fails at show, so the page leaves for Form4 before any timer runs.
        f.rig.tuning.failWith = "file is not a database";
        f.show();
        ASSERT_EQ(f.rig.messages.shown.size(), 1u);
        EXPECT_TRUE(f.rig.messages.shown[0].text.contains("file is not a database"));
        EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form4);
        // A whole minute later no second message appears, so no watchdog remains after the page is
        // left.
        f.rig.advance(Ms(60000));
        EXPECT_EQ(f.rig.messages.shown.size(), 1u);  // no watchdog after leaving
    }
    {
        SCOPED_TRACE("window closed while waiting");
        Form5Rig f;
        f.show();
        // Closing the page ends the wizard. The unit is still released and the log still gets its
        // finish line.
        f.rig.page()->close();
        EXPECT_TRUE(f.rig.wizard->ended());
        EXPECT_EQ(f.bytesUntilClosed(), "33");
        EXPECT_FALSE(f.rig.link.isOpen());
        EXPECT_EQ(logEntries(f.rig).back(), "system selftest Finished");
    }
}
