// Pause exactness: Delay(n) on the real clock against the n x 10 ms asked for.
// Prints, per n, the median and worst (largest) ratio of measured to requested time,
// and the smallest ratio, which must never fall below 1. Targets: median below 1.01 for
// n >= 2 (one 10 ms pause is at the mercy of the scheduler's wake-up), never below 1.0.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_row.h"
#include "link/link.h"

namespace {
class NullLink : public kt::Link {
public:
    using kt::Link::Link;
    bool isOpen() const override { return false; }

protected:
    void openDevice(int, const kt::PortOptions&) override {}
    void writeByte(std::uint8_t) override {}
    kt::Reply readAvailable() override { return {}; }
    void closeDevice() override {}
};
}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    kt::RealClock clock;
    NullLink link(clock);
    std::printf("%-8s %6s %10s %10s %10s\n", "Delay(n)", "runs", "min", "median", "worst");
    for (int n : {1, 2, 5, 10, 50, 100, 200}) {
        std::vector<double> ratios;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            link.Delay(n);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            ratios.push_back(took.count() / (n * 10.0));
        }
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        std::printf("%-8d %6d %10.4f %10.4f %10.4f\n", n, runs, ratios.front(), median,
                    ratios.back());
        const bool exactEnough = n < 2 || median < 1.01;
        kt::bench::printRow(kt::bench::format("pause exactness: Delay(%d) measured / requested", n),
                            kt::bench::format("median %.4f, worst %.4f, least %.4f (%d runs)",
                                              median, ratios.back(), ratios.front(), runs),
                            n < 2 ? "never < 1.0" : "median < 1.01, never < 1.0",
                            kt::bench::verdict(exactEnough && ratios.front() >= 1.0));
    }
    return 0;
}
