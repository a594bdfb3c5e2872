// One hundred whole installations in one process, each on a new simulated unit in virtual
// time: every one reaches Finish and leaves the same log, and the memory the process holds
// stays flat once the first runs have warmed up Qt's and the allocator's caches.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "tests/support/virtual_installation.h"

using namespace kt;
using kt::test::VirtualInstallation;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers hold freed memory back in quarantine, so the process grows by design; their
// own leak check at exit speaks for memory there.
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif

constexpr int kRuns = 100;
constexpr int kWarmUpRuns = 20;
// 80 runs after the warm-up: a leak of 50 KB an installation (far less than one page with
// its widgets) would add 4 MB. Below it lies what the allocator keeps for itself.
constexpr long kGrowthBoundKb = 4 * 1024;

// Resident memory of this process in KB (VmRSS).
long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

QByteArray logOf(const QTemporaryDir& dir) {
    QFile file(dir.path() + "/log.txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no log>");
}

}  // namespace

TEST(Soak, HundredInstallationsCompleteAlikeWithFlatMemory) {
    QByteArray firstLog;
    long warmKb = 0;
    for (int run = 1; run <= kRuns; ++run) {
        QTemporaryDir dir;
        {
            VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), dir.path());
            ASSERT_TRUE(installation.run(Ms(3600 * 1000)))
                << "installation " << run << " did not reach Finish";
            EXPECT_EQ(installation.unit().stored().frequency[0], 200) << "installation " << run;
            EXPECT_EQ(installation.unit().stored().calibrated[0], 1) << "installation " << run;
        }
        // Same unit, same clock start, same clicks: anything carried over from an earlier
        // run would show in the log.
        const QByteArray log = logOf(dir);
        if (run == 1) {
            firstLog = log;
            ASSERT_FALSE(firstLog.isEmpty());
        } else {
            ASSERT_EQ(log, firstLog) << "installation " << run << " differs from the first";
        }
        if (run == kWarmUpRuns) warmKb = residentKb();
    }
    if (!kMeasureMemory) return;
    const long growthKb = residentKb() - warmKb;
    RecordProperty("rss_growth_kb", std::to_string(growthKb));
    EXPECT_LT(growthKb, kGrowthBoundKb) << "resident memory grew by " << growthKb << " KB from run "
                                        << kWarmUpRuns << " to run " << kRuns;
}
