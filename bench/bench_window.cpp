// Window responsiveness: the tuning page of the wizard in real time, its device work on the
// worker thread through the serial link to the simulated unit on a pseudo-terminal, while a
// 5 ms heartbeat on the window thread records every gap between its ticks. Runs from the
// page's load to the end of filter 1's sweep (or with --whole-page until the page has moved
// on) and reports the longest stall during the sweep and over the whole run. The page before
// it is shown first, as in the program, so the tuning page does not pay for what any first
// window with text sets up (the font system, the style's pictures).
//
// A stall counts where the window thread was held up by the program. While the program left a
// processor free, two stretches are the machine's and are shown apart: the window thread ready
// but not run (the kernel's time on a run queue), and a pause that an idle thread of the
// program on the same beat sat out too (a virtual machine's host, other programs).

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_row.h"
#include "bench/served_unit.h"
#include "charts/charts_module.h"
#include "database/sqlcipher_tuning_data.h"
#include "frame/message_box.h"
#include "link/serial_link.h"
#include "wizard/page.h"
#include "wizard/wizard.h"
#include "wizard_program/page_table.h"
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
        double processBusyMs;  // processor time of the whole program (all its threads)
        double readyMs;        // time the window thread was ready to run but not run
    };
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = SteadyClock::now();
            const double busy = threadBusyMs();
            const long preempted = threadPreemptions();
            const double processBusy = processBusyMs();
            const double ready = readyMs();
            gaps_.push_back({std::chrono::duration<double, std::milli>(now - last_).count(),
                             secondsSince(start_, now), busy - lastBusy_,
                             preempted - lastPreempted_, processBusy - lastProcessBusy_,
                             ready - lastReady_});
            last_ = now;
            lastBusy_ = busy;
            lastPreempted_ = preempted;
            lastProcessBusy_ = processBusy;
            lastReady_ = ready;
        });
    }
    ~Heartbeat() {
        if (schedstat_ >= 0) close(schedstat_);
    }
    // On the window thread: the heartbeat's timer runs there.
    void start() {
        schedstat_ = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        lastReady_ = readyMs();
        start_ = last_ = SteadyClock::now();
        lastBusy_ = threadBusyMs();
        lastPreempted_ = threadPreemptions();
        lastProcessBusy_ = processBusyMs();
        timer_.start(kHeartbeatMs);
    }
    void stop() { timer_.stop(); }
    double now() const { return secondsSince(start_, SteadyClock::now()); }
    SteadyClock::time_point started() const { return start_; }

    // Gaps ending within [from, to] seconds.
    std::vector<Gap> within(double from, double to) const {
        std::vector<Gap> found;
        for (const Gap& g : gaps_) {
            if (g.endSeconds >= from && g.endSeconds <= to) found.push_back(g);
        }
        return found;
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
    static double processBusyMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    // The window thread's time on a run queue so far (Linux: schedstat's second field, in ns);
    // 0 where the system does not tell.
    double readyMs() const {
        char text[96] = {};
        if (schedstat_ < 0 || pread(schedstat_, text, sizeof text - 1, 0) <= 0) return 0;
        unsigned long long running = 0, waiting = 0;
        if (std::sscanf(text, "%llu %llu", &running, &waiting) != 2) return 0;
        return waiting / 1e6;
    }
    QTimer timer_;
    SteadyClock::time_point start_, last_;
    double lastBusy_ = 0;
    long lastPreempted_ = 0;
    double lastProcessBusy_ = 0;
    double lastReady_ = 0;
    int schedstat_ = -1;
    std::vector<Gap> gaps_;
};

// An idle thread of the program on the same 5 ms beat, asleep in between, touching nothing
// the window thread uses. When it wakes late, nothing of the program held it up: the machine
// ran it late (no free processor, or a paused virtual machine).
class MachineBeat {
  public:
    ~MachineBeat() { stop(); }
    void start(SteadyClock::time_point origin) {
        origin_ = origin;
        running_ = true;
        thread_ = std::thread([this] { beat(); });
    }
    void stop() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
    }
    // How much of [from, to] (seconds since the origin) the idle thread was late as well.
    double lateMs(double from, double to) const {
        double overlap = 0;
        for (const auto& [lateFrom, lateTo] : late_)
            overlap += std::max(0.0, std::min(to, lateTo) - std::max(from, lateFrom));
        return overlap * 1000;
    }
    // Its late stretches over 2 ms within [from, to]: how many, and the longest in ms.
    std::pair<int, double> pauses(double from, double to) const {
        int count = 0;
        double longest = 0;
        for (const auto& [lateFrom, lateTo] : late_) {
            const double ms = (lateTo - lateFrom) * 1000;
            if (lateTo < from || lateFrom > to || ms <= 2) continue;
            ++count;
            longest = std::max(longest, ms);
        }
        return {count, longest};
    }

  private:
    void beat() {
        auto last = SteadyClock::now();
        while (running_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kHeartbeatMs));
            const auto now = SteadyClock::now();
            const auto due = last + std::chrono::milliseconds(kHeartbeatMs);
            if (now > due)
                late_.emplace_back(secondsSince(origin_, due), secondsSince(origin_, now));
            last = now;
        }
    }
    SteadyClock::time_point origin_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::vector<std::pair<double, double>> late_;  // seconds since the origin; read after stop()
};

// One gap as the window thread's own: how late its tick came, less the machine's part, the
// longer of the time the window thread was ready but not run and the stretch the idle thread
// was late too. That part is the machine's only while the program left a processor free (used
// less than one processor meanwhile): the program's own threads crowding out the window
// thread stay its own.
struct Stall {
    Heartbeat::Gap gap;
    double lateMs;     // past the 5 ms beat
    double machineMs;  // of it, the machine's part
    double ownMs() const { return lateMs - machineMs; }
};

std::vector<Stall> stallsOf(const std::vector<Heartbeat::Gap>& gaps, const MachineBeat& machine) {
    std::vector<Stall> stalls;
    for (const Heartbeat::Gap& g : gaps) {
        const double late = std::max(0.0, g.ms - kHeartbeatMs);
        const double to = g.endSeconds;
        const bool processorLeftFree = g.processBusyMs < g.ms;
        const double paused = machine.lateMs(to - late / 1000, to);
        const double machineMs =
            processorLeftFree ? std::min(late, std::max(g.readyMs, paused)) : 0;
        stalls.push_back({g, late, machineMs});
    }
    std::sort(stalls.begin(), stalls.end(),
              [](const Stall& a, const Stall& b) { return a.ownMs() > b.ownMs(); });
    return stalls;
}

double longestOwnMs(const std::vector<Stall>& stalls) {
    return stalls.empty() ? 0 : stalls.front().ownMs();
}

double longestLateMs(const std::vector<Stall>& stalls) {
    double longest = 0;
    for (const Stall& s : stalls) longest = std::max(longest, s.lateMs);
    return longest;
}

std::string describe(const Stall& stall) {
    const Heartbeat::Gap& gap = stall.gap;
    return bench::format("%.0f ms busy%s", gap.busyMs, gap.preempted > 0 ? ", preempted" : "") +
           (stall.machineMs >= 0.5 ? bench::format(", of %.0f ms late %.0f ms the machine's",
                                                   stall.lateMs, stall.machineMs)
                                   : std::string());
}

std::string whereStalls(const std::vector<Stall>& stalls) {
    std::string out;
    for (std::size_t i = 0; i < stalls.size() && i < 3; ++i) {
        const Stall& s = stalls[i];
        out += bench::format("%s%.0f ms at %.2f s (", i ? ", " : "", s.ownMs(),
                             std::max(0.0, s.gap.endSeconds - s.gap.ms / 1000)) +
               describe(s) + ")";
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

// The machine's own pauses in [from, to] as the idle thread saw them.
std::string machinePauses(const MachineBeat& machine, double from, double to) {
    const auto [count, longest] = machine.pauses(from, to);
    if (count == 0) return "the machine never paused";
    return bench::format(
        "the machine paused %d times (an idle thread woke over 2 ms late), "
        "longest %.0f ms",
        count, longest);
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
    MachineBeat machine;
    double sweepStart = -1;
    double sweepEnd = -1;
    heartbeat.start();
    machine.start(heartbeat.started());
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
    machine.stop();
    device.shutdown();

    const auto sweepGaps = heartbeat.within(sweepStart, sweepEnd);
    const auto allGaps = heartbeat.within(0, took);
    const auto sweep = stallsOf(sweepGaps, machine);
    const auto all = stallsOf(allGaps, machine);
    // The start on the monotonic clock, to find a stall in a system-wide trace (perf -k
    // CLOCK_MONOTONIC).
    std::printf(
        "%zu heartbeats in %.1f s from %.4f s of the monotonic clock; filter 1's sweep "
        "from %.2f s to %.2f s\n",
        heartbeat.ticks(), took,
        std::chrono::duration<double>(heartbeat.started().time_since_epoch()).count(), sweepStart,
        sweepEnd);
    const bool swept = sweepStart >= 0 && sweepEnd > sweepStart;
    bench::printRow(
        "window: longest stall during filter 1's sweep (Form7, worker thread, real time, pty)",
        bench::format(
            "%.1f ms%s (heartbeat 5 ms, %.0f s sweep; longest gap past the beat "
            "%.1f ms; ",
            longestOwnMs(sweep),
            sweep.empty() ? "" : bench::format(", %.0f ms busy", sweep.front().gap.busyMs).c_str(),
            sweepEnd - sweepStart, longestLateMs(sweep)) +
            machinePauses(machine, sweepStart, sweepEnd) + ")",
        "<= 10 ms",
        swept ? bench::verdict(longestOwnMs(sweep) <= kTargetMs) : "FAIL (no sweep seen)");
    const bool finished = !wholePage || wizard.currentId() == PageId::Form8;
    bench::printRow(
        wholePage ? "window: longest stall, whole tuning page from its load"
                  : "window: longest stall, tuning page from its load to the sweep's end",
        bench::format("%.1f ms (longest: ", longestOwnMs(all)) + whereStalls(all) +
            "; most processor time in a gap: " + busiest(allGaps) +
            bench::format("; longest gap past the beat %.1f ms; ", longestLateMs(all)) +
            machinePauses(machine, 0, took) + ")",
        "<= 10 ms",
        finished ? bench::verdict(longestOwnMs(all) <= kTargetMs) : "FAIL (page did not finish)");
    return 0;
}
