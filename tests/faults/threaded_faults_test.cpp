// The line pulled in the middle of a page's work with the work on the device worker, as in
// the program: the failure comes back through the window thread, the page leaves, and the
// contract holds as with the inline runner.

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "frame/hands.h"
#include "tests/faults/fault_rig.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/threaded_wizard.h"
#include "wizard_program/page_table.h"

using namespace kt;
using namespace kt::test;

namespace {

struct WorkerCase {
    const char* name;
    PageId page;
    long unplugAfter;         // bytes the unit receives before the line goes
    const char* startButton;  // pressed once the page is up; empty: the page starts itself
};
void PrintTo(const WorkerCase& c, std::ostream* out) {
    *out << c.name;
}

class LineLostOnTheWorker : public ::testing::TestWithParam<WorkerCase> {};

TEST_P(LineLostOnTheWorker, EndsCleanly) {
    const WorkerCase& c = GetParam();
    RealClock clock(200);  // pauses and timers two hundred times faster
    sim::SimPorts ports;
    sim::SimUnit unit;
    unit.config().rf = midBandFilters();
    unit.faults().unplugAfterBytes = c.unplugAfter;
    ports.attach(kUnitPort, unit);
    RecordedMessages messages;
    FakeTuningData tuning = typicalTuningData();
    matchSimulatedFilters(tuning, midBandFilters());
    ThreadedWizard program(clock, ports, messages, tuning);
    Wizard& wizard = program.wizard;
    sim::MemoryLink* const& link = program.link;  // set once the worker made it
    registerPages(wizard);
    for (PageId id : {PageId::Form3, PageId::Form4, PageId::Form6}) {
        wizard.registerPage(id, [](Wizard& w) { return new Page(w); });
    }
    ProgramState& s = wizard.state();
    s.DevicePort = kUnitPort;
    s.EchoFrequency = 200;
    s.ProcedureNo = 111;
    s.PowerCode = 2;

    wizard.GoToPage(c.page);
    if (*c.startButton) {
        // The page takes clicks once its load work has come back to the window thread.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.currentPage()->working(); }, 20000));
        auto* button = wizard.currentPage()->findChild<QPushButton*>(c.startButton);
        ASSERT_NE(button, nullptr);
        kt::hands::click(button);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == PageId::Form3; }, 20000))
        << "still on " << pageName(wizard.currentId()) << " after " << messages.texts().size()
        << " messages; unit got " << unit.bytesReceived()
        << (link ? " trace: " + link->trace().bytesText() : std::string());
    wizard.endProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.ended(); }, 20000));

    ASSERT_NE(link, nullptr);
    expectPortClosed(*link, c.name);
    QStringList told;
    for (const QString& text : messages.texts()) told << text;
    expectTold(told, QStringLiteral("The line to COM3 was lost"), c.name);
    expectNoPartialFiles(program.dir.path(), c.name);
}

INSTANTIATE_TEST_SUITE_P(Pages, LineLostOnTheWorker,
                         ::testing::Values(WorkerCase{"SelfTest", PageId::Form5, 90, ""},
                                           WorkerCase{"Tuning", PageId::Form7, 400, ""},
                                           WorkerCase{"HarbourTest", PageId::Form8, 12, "Command1"},
                                           WorkerCase{"Calibration", PageId::Form8, 40,
                                                      "Command2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
