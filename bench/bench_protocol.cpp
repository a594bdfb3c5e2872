// Protocol floor: the channel page's load exchange and one 41-position sweep of filter 1's
// tune pots, in real time through the serial link to the simulated unit on a
// pseudo-terminal. The figure is the wall time over the sum of the pauses the exchange
// asks for; a pseudo-terminal has no baud rate, so the bytes themselves take no line time.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "bench/bench_row.h"
#include "bench/pause_counting_clock.h"
#include "bench/served_unit.h"
#include "link/commands.h"
#include "link/serial_link.h"
#include "link/stopping.h"
#include "pages/connection/channel_reads.h"
#include "pages/tuning/filter_tuning.h"

using namespace kt;

namespace {

constexpr int kUnitCom = 3;
constexpr double kTarget = 1.01;

class CountingView : public TuningView {
  public:
    void WriteLog(const QString&) override {}
    void progress(double) override {}
    void message(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    void sweepReading(int, int, int) override { ++readings; }
    int readings = 0;
};

struct Timing {
    double wallSeconds;
    double pauseSeconds;
    double ratio() const { return wallSeconds / pauseSeconds; }
};

template <typename Exchange>
Timing timed(bench::PauseCountingClock& clock, Exchange exchange) {
    clock.resetCount();
    const auto start = std::chrono::steady_clock::now();
    exchange();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), std::chrono::duration<double>(clock.asked()).count()};
}

void printTiming(const char* measure, const Timing& t, const std::string& check) {
    bench::printRow(measure,
                    bench::format("%.3f s wall / %.3f s of pauses%s", t.wallSeconds, t.pauseSeconds,
                                  check.c_str()),
                    "<= 1.01",
                    bench::format("%.4f ", t.ratio()) + bench::verdict(t.ratio() <= kTarget));
}

// Form4's load: open with the channel page's options, then read every channel.
Timing channelPageLoad(Link& link, bench::PauseCountingClock& clock, bool* answered) {
    ChannelOverview overview;
    const ChannelLoadView view{
        [answered](const QString& active) { *answered = active != "Can't find"; },
        [](const QString& text) { std::printf("message: %s\n", qPrintable(text)); },
        [](const QString&) {}};
    const Timing t = timed(clock, [&] {
        link.OpenPort(kUnitCom, PortProfile::ChannelPage);
        overview = readChannelOverview(link, kMaxChannels, view);
    });
    link.ClosePort();
    return t;
}

// Filter 1's sweep over positions 120 down to 80, on a port opened as the tuning page does.
Timing tuningSweep(Link& link, bench::PauseCountingClock& clock, int* readings) {
    link.OpenPort(kUnitCom, PortProfile::Tuning);
    link.SendByte(cmd::ATTENTION);
    link.Delay(50);
    TuningValues values;
    values.PotHigh = 120;
    values.PotLow = 80;
    values.PotSpan = 40;
    CountingView view;
    // As the tuning runs it: its stop points inside a StoppableWork.
    StoppableWork tuning(link, QStringLiteral("Tuning"), StoppableWork::LogLine{});
    const Timing t = timed(clock, [&] { tuning.run([&] { tunefilter1(link, values, view); }); });
    link.ReleaseAndClose();
    *readings = view.readings;
    return t;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const auto simulation = bench::serveSimulatedUnit();
    if (!simulation) return 1;
    bench::PauseCountingClock clock;
    SerialLink link(clock, PortMap({{kUnitCom, simulation->unitDevice()}}));
    try {
        bool answered = false;
        const Timing load = channelPageLoad(link, clock, &answered);
        printTiming("protocol floor: channel-page load (4 channels), pty", load,
                    answered ? "" : " (the unit did not answer!)");
        int readings = 0;
        const Timing sweep = tuningSweep(link, clock, &readings);
        printTiming("protocol floor: tuning sweep of filter 1 (41 positions), pty", sweep,
                    bench::format(", %d of 41 readings", readings));
        return answered && readings == 41 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exchange failed: %s\n", e.what());
        return 1;
    }
}
