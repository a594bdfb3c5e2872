// Test speed: the whole simulated installation, detection to Finish, in virtual time, as
// the soak test runs it a hundred times. Prints the wall time of each run and the median.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/bench_row.h"
#include "charts/charts.h"
#include "tests/support/virtual_installation.h"

using namespace kt;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kt::useBuiltInCharts(&kt::builtInCharts());  // as in the tests
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> seconds;
    double unitMinutes = 0;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        const auto start = std::chrono::steady_clock::now();
        bool completed = false;
        {
            test::VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), dir.path());
            // Passes 3600 x 1000 ms, one hour of virtual time, as the limit; completed stays false
            // when Finish was not reached.
            completed = installation.run(Ms(3600 * 1000));
            // Virtual milliseconds converted to minutes; only the last run's figure reaches the
            // summary row.
            unitMinutes = installation.unitTime().count() / 60000.0;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // A single incomplete run fails the whole benchmark at once with exit code 1, and no
        // median is printed.
        if (!completed) {
            std::fprintf(stderr, "installation %d did not reach Finish\n", run + 1);
            bench::printRow("test speed: whole installation in virtual time", "did not complete",
                            "< 2 s", "FAIL");
            return 1;
        }
        std::printf("installation %d: %.3f s wall, %.1f min of unit time\n", run + 1, took.count(),
                    unitMinutes);
        seconds.push_back(took.count());
    }
    std::sort(seconds.begin(), seconds.end());
    // Upper median: with 5 runs this is sorted element 2; with 4 runs it is also element 2, the
    // higher of the middle pair.
    const double median = seconds[seconds.size() / 2];
    bench::printRow("test speed: whole installation in virtual time (detection to Finish)",
                    bench::format("median %.3f s, worst %.3f s of %d runs (%.1f min of unit time)",
                                  median, seconds.back(), runs, unitMinutes),
                    "< 2 s", bench::verdict(median < 2.0));
    return 0;
}
