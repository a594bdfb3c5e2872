// Stopping latency: how long after the technician closes the window the program has ended,
// in real time, with each page's work on the worker thread against the simulated unit. The
// work ends at its next stop point and makes its own finishing steps first, so the figure is
// the longest exchange plus those steps, never a cut pause.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/bench_row.h"
#include "charts/charts_module.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/app_settings.h"
#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "wizard/page.h"
#include "wizard/wizard.h"
#include "wizard_program/page_table.h"
#include "worker/device_runner.h"

using namespace kt;

namespace {

constexpr int kUnitPort = 3;

class Answered : public MessageSink {
  public:
    void show(const QString&, const QString&) override {}
    bool ask(const QString&, const QString&) override { return true; }
};

struct Case {
    const char* name;
    PageId page;
    const char* button;  // pressed once the page is up; empty: the page starts its own work
    std::vector<int> closeAfterMs;
};

void waitFor(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Milliseconds from the close to the program's end; negative when it did not end.
double stopOnce(const Case& c, int closeAfterMs) {
    RealClock clock;
    sim::SimPorts ports;
    sim::SimUnit unit;
    ports.attach(kUnitPort, unit);
    Answered messages;
    const QString folder = QStringLiteral(KT_PROGRAM_FOLDER);
    AppSettings settings = AppSettings::load(folder);
    SqlCipherTuningData tuning(folder + QStringLiteral("/tavrinkt.db"), settings.databasePassword);
    QTemporaryDir dir;
    settings.mappingFolder = dir.path();
    Log log(dir.path() + QStringLiteral("/log.txt"), clock);
    ThreadedRunner runner([&] { return std::make_unique<sim::MemoryLink>(clock, ports); },
                          messages);
    Wizard wizard(Environment{clock, runner, messages, log, tuning, folder, dir.path(), settings,
                              2, {}});
    registerPages(wizard);
    for (PageId id : {PageId::Form3, PageId::Form4, PageId::Form6, PageId::Form8}) {
        if (id != c.page) wizard.registerPage(id, [](Wizard& w) { return new Page(w); });
    }
    ProgramState& s = wizard.state();
    s.DevicePort = kUnitPort;
    s.EchoFrequency = 200;
    s.ProcedureNo = 111;
    s.PowerCode = 2;

    wizard.GoToPage(c.page);
    if (*c.button) {
        waitFor([&] { return wizard.currentPage() && !wizard.currentPage()->working(); }, 30000);
        wizard.currentPage()->findChild<QPushButton*>(c.button)->click();
    }
    waitFor([] { return false; }, closeAfterMs);
    QElapsedTimer sinceClose;
    sinceClose.start();
    if (Page* page = wizard.currentPage()) page->close();
    waitFor([&] { return wizard.ended(); }, 30000);
    const double ms = wizard.ended() ? sinceClose.nsecsElapsed() / 1e6 : -1;
    runner.shutdown();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kt::useChartsModule(QStringLiteral(KT_CHARTS_MODULE));  // the module the programs load
    const std::vector<Case> cases{
        {"channel page load", PageId::Form4, "", {2000, 7000, 15000}},
        {"self test", PageId::Form5, "", {3000, 9000, 16000}},
        {"tuning", PageId::Form7, "", {5000, 20000, 60000}},
        {"harbour test", PageId::Form8, "Command1", {1000, 6000, 15000}},
        {"calibration", PageId::Form8, "Command2", {1500, 6000, 20000}},
    };
    std::printf("%-20s %s\n", "closed during", "ms from the close to the end, per close point");
    double worst = 0;
    for (const Case& c : cases) {
        std::printf("%-20s", c.name);
        for (int after : c.closeAfterMs) {
            const double ms = stopOnce(c, after);
            worst = std::max(worst, ms < 0 ? 1e9 : ms);
            std::printf(" %8.0f", ms);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    bench::printRow("stopping latency after a close, worst", bench::format("%.2f s", worst / 1000),
                    "<= 2.5 s + finishing steps", bench::verdict(worst <= 4000));
    return 0;
}
