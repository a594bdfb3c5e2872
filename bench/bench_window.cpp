// Window responsiveness: the tuning page of the wizard in real time, its device work on the
// worker thread through the serial link to the simulated unit on a pseudo-terminal, while a
// 5 ms heartbeat on the window thread records every gap between its ticks. Runs from the
// page's load to the end of filter 1's sweep (or with --whole-page until the page has moved
// on) and reports the longest stall during the sweep and over the whole run. The page before
// it is shown first, as in the program, so the tuning page does not pay for what any first
// window with text sets up (the font system, the style's pictures).

#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/page.h"
#include "app/wizard.h"
#include "bench/bench_row.h"
#include "bench/served_unit.h"
#include "charts/charts_module.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/serial_link.h"
#include "pages/page_registry.h"
#include "worker/device_runner.h"

using namespace kt;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr int kHeartbeatMs = 5;
constexpr double kTargetMs = 10;
// The tuning page sets its bar to 15 when the registers are in and filter 1's sweep starts.
constexpr int kSweepStartProgress = 15;

double secondsSince(SteadyClock::time_point start, SteadyClock::time_point t) {
    return std::chrono::duration<double>(t - start).count();
}

// Ticks every 5 ms on the window thread and keeps every gap between ticks with its end.
class Heartbeat {
  public:
    struct Gap {
        double ms;
        double endSeconds;  // since start()
        double busyMs;      // of it, processor time the window thread used (the rest it was
                            // waiting: descheduled on a busy machine, or blocked)
        long preempted;     // times the system took the processor from it meanwhile
    };
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = SteadyClock::now();
            const double busy = threadBusyMs();
            const long preempted = threadPreemptions();
            gaps_.push_back({std::chrono::duration<double, std::milli>(now - last_).count(),
                             secondsSince(start_, now), busy - lastBusy_,
                             preempted - lastPreempted_});
            last_ = now;
            lastBusy_ = busy;
            lastPreempted_ = preempted;
        });
    }
    void start() {
        start_ = last_ = SteadyClock::now();
        lastBusy_ = threadBusyMs();
        lastPreempted_ = threadPreemptions();
        timer_.start(kHeartbeatMs);
    }
    void stop() { timer_.stop(); }
    double now() const { return secondsSince(start_, SteadyClock::now()); }

    // Gaps ending within [from, to] seconds, longest first.
    std::vector<Gap> longest(double from, double to) const {
        std::vector<Gap> within;
        for (const Gap& g : gaps_) {
            if (g.endSeconds >= from && g.endSeconds <= to) within.push_back(g);
        }
        std::sort(within.begin(), within.end(),
                  [](const Gap& a, const Gap& b) { return a.ms > b.ms; });
        return within;
    }
    std::size_t ticks() const { return gaps_.size(); }

  private:
    static double threadBusyMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    static long threadPreemptions() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nivcsw;
    }
    QTimer timer_;
    SteadyClock::time_point start_, last_;
    double lastBusy_ = 0;
    long lastPreempted_ = 0;
    std::vector<Gap> gaps_;
};

double stallMs(const std::vector<Heartbeat::Gap>& gaps) {
    return gaps.empty() ? 0 : gaps.front().ms - kHeartbeatMs;
}

std::string describe(const Heartbeat::Gap& gap) {
    return bench::format("%.0f ms busy%s", gap.busyMs, gap.preempted > 0 ? ", preempted" : "");
}

std::string whereStalls(const std::vector<Heartbeat::Gap>& gaps) {
    std::string out;
    for (std::size_t i = 0; i < gaps.size() && i < 3; ++i) {
        out += bench::format("%s%.0f ms at %.2f s (%s)", i ? ", " : "", gaps[i].ms - kHeartbeatMs,
                             std::max(0.0, gaps[i].endSeconds - gaps[i].ms / 1000),
                             describe(gaps[i]).c_str());
    }
    return out;
}

// The gaps in which the window thread used the processor longest, with when they ended: on a
// busy machine the longest gaps are often the thread waiting for a processor, not working.
std::string busiest(std::vector<Heartbeat::Gap> gaps) {
    std::sort(gaps.begin(), gaps.end(),
              [](const Heartbeat::Gap& a, const Heartbeat::Gap& b) { return a.busyMs > b.busyMs; });
    std::string out;
    for (std::size_t i = 0; i < gaps.size() && i < 3; ++i) {
        out += bench::format("%s%.1f ms at %.2f s", i ? ", " : "", gaps[i].busyMs,
                             gaps[i].endSeconds);
    }
    return out;
}

// How long one read of the tuning database takes (the key derivation dominates).
double databaseReadMs(TuningData& tuning, int procedure) {
    JamRecord jam;
    const auto start = SteadyClock::now();
    tuning.getJamValues(procedure, jam);
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kt::useChartsModule(QStringLiteral(KT_CHARTS_MODULE));  // the module the programs load
    const bool wholePage = argc > 1 && std::strcmp(argv[1], "--whole-page") == 0;

    const auto simulation = bench::serveSimulatedUnit();
    if (!simulation) return 1;
    QTemporaryDir dir;
    const QString programFolder = QStringLiteral(KT_PROGRAM_FOLDER);
    AppSettings settings = AppSettings::load(programFolder);
    settings.portDevices = simulation->portDevices();
    settings.mappingFolder = dir.path() + QStringLiteral("/Plotvane");

    RealClock clock;
    PrintedMessages messages;
    const PortMap ports(settings.portDevices);
    ThreadedRunner device([&] { return std::make_unique<SerialLink>(clock, ports); }, messages);
    SqlCipherTuningData tuning(programFolder + QStringLiteral("/tavrinkt.db"),
                               settings.databasePassword);
    Log log(dir.path() + QStringLiteral("/log.txt"), clock);
    Wizard wizard(Environment{
        clock, device, messages, log, tuning, programFolder, dir.path(), settings, 2, {}});
    registerPages(wizard);

    // What the customer-settings page leaves for 200 kHz, 3 m, narrow beam, up to 3 kW.
    ProgramState& s = wizard.state();
    s.DevicePort = sim::kSimulatedUnitCom;
    s.SelectedChannel = 0;
    s.EchoFrequency = 200;
    s.ProcedureNo = 112;
    s.PowerCode = 2;
    std::printf("one tuning-database read: %.1f ms\n", databaseReadMs(tuning, s.ProcedureNo));

    // The page before it, shown and drawn: what the program has set up by then (the font
    // system, the style's pictures) is not the tuning page's to pay for.
    wizard.GoToPage(PageId::Form6);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 200) QApplication::processEvents();

    Heartbeat heartbeat;
    double sweepStart = -1;
    double sweepEnd = -1;
    heartbeat.start();
    wizard.GoToPage(PageId::Form7);
    Page* page = wizard.currentPage();
    QObject::connect(page->findChild<QProgressBar*>("ProgressBar1"), &QProgressBar::valueChanged,
                     [&](int value) {
                         if (value >= kSweepStartProgress && sweepStart < 0)
                             sweepStart = heartbeat.now();
                     });
    QObject::connect(page->findChild<QCheckBox*>("Check1"), &QCheckBox::toggled, [&](bool on) {
        if (on && sweepEnd < 0) sweepEnd = heartbeat.now();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const bool done = wholePage ? wizard.currentId() != PageId::Form7 : sweepEnd >= 0;
        if (done && !wizard.ending()) {
            heartbeat.stop();
            wizard.endProgram();
        }
    });
    QObject::connect(&wizard, &Wizard::programEnded, &app, &QApplication::quit);
    watch.start(100);
    QApplication::exec();
    const double took = heartbeat.now();
    device.shutdown();

    const auto sweep = heartbeat.longest(sweepStart, sweepEnd);
    const auto all = heartbeat.longest(0, took);
    std::printf("%zu heartbeats in %.1f s; filter 1's sweep from %.2f s to %.2f s\n",
                heartbeat.ticks(), took, sweepStart, sweepEnd);
    const bool swept = sweepStart >= 0 && sweepEnd > sweepStart;
    bench::printRow(
        "window: longest stall during filter 1's sweep (Form7, worker thread, real time, pty)",
        bench::format(
            "%.1f ms%s (heartbeat 5 ms, %.0f s sweep)", stallMs(sweep),
            sweep.empty() ? "" : bench::format(", %.0f ms busy", sweep.front().busyMs).c_str(),
            sweepEnd - sweepStart),
        "<= 10 ms", swept ? bench::verdict(stallMs(sweep) <= kTargetMs) : "FAIL (no sweep seen)");
    const bool finished = !wholePage || wizard.currentId() == PageId::Form8;
    bench::printRow(
        wholePage ? "window: longest stall, whole tuning page from its load"
                  : "window: longest stall, tuning page from its load to the sweep's end",
        bench::format("%.1f ms (longest: %s; most processor time in a gap: %s)", stallMs(all),
                      whereStalls(all).c_str(), busiest(all).c_str()),
        "<= 10 ms",
        finished ? bench::verdict(stallMs(all) <= kTargetMs) : "FAIL (page did not finish)");
    return 0;
}
