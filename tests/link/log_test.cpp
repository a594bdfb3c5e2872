#include <QFile>
#include <QStringList>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "link/log.h"
#include "link/settings_files.h"
#include "sim/virtual_clock.h"

using namespace kt;

TEST(LogLine, QuotesCommaAndStamp) {
    const QDateTime when(QDate(2026, 3, 2), QTime(9, 5, 7));
    EXPECT_EQ(logLine("Serial No of KT is KT061234", when), "\"Serial No of KT is KT061234\",#2026-03-02 09:05:07#");
    EXPECT_EQ(logLine("", when), "\"\",#2026-03-02 09:05:07#");
    EXPECT_EQ(logLine("say \"hi\"", when), "\"say \"hi\"\",#2026-03-02 09:05:07#");  // not doubled
}

TEST(LogLine, MidnightShowsOnlyTheDate) {
    EXPECT_EQ(logLine("x", QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0))), "\"x\",#2026-12-31#");
    EXPECT_EQ(logLine("x", QDateTime(QDate(2026, 12, 31), QTime(0, 0, 1))), "\"x\",#2026-12-31 00:00:01#");
    // The stamp shows whole seconds, so the milliseconds of the clock do not count.
    EXPECT_EQ(logLine("x", QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0, 500))),
              "\"x\",#2026-12-31#");
    EXPECT_EQ(logLine("x", QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0, 999))),
              "\"x\",#2026-12-31#");
    EXPECT_EQ(logLine("x", QDateTime(QDate(2026, 12, 30), QTime(23, 59, 59, 999))),
              "\"x\",#2026-12-30 23:59:59#");
}

TEST(WriteLog, AppendsCrLfLinesAndRecreatesADeletedFile) {
    QTemporaryDir dir;
    sim::VirtualClock clock(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59)));
    Log log(dir.path() + "/log.txt", clock);
    log.WriteLog("first");
    clock.sleep(Ms(1000));
    log.WriteLog(QString::fromLatin1("d\xe9j\xe0"));  // single-byte text
    log.flush();
    QFile file(dir.path() + "/log.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\"first\",#2026-01-05 23:59:59#\r\n\"d\xe9j\xe0\",#2026-01-06#\r\n");
    file.close();
    file.remove();
    log.WriteLog("again");
    log.flush();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\"again\""));
}

TEST(WriteLog, AnUnwritableLogWarnsOnceAndNeverStops) {
    QTemporaryDir dir;
    sim::VirtualClock clock;
    Log log(dir.path() + "/missing-folder/log.txt", clock);
    int warnings = 0;
    log.onFailure = [&](const QString&) { ++warnings; };
    log.WriteLog("one");
    log.WriteLog("two");
    log.flush();
    EXPECT_EQ(warnings, 1);
}

// Lines logged from several threads at once (the window thread and the device worker) are
// written whole, each once, in the order of their calls, with the time of the call, and never
// by a thread that logs: the window thread does not wait on the disk. What is queued at the
// end is written before the log goes.
TEST(WriteLog, OneWriterOffTheCallersThreadsKeepsTheOrderOfTheCalls) {
    QTemporaryDir dir;
    sim::VirtualClock clock(QDateTime(QDate(2026, 1, 5), QTime(10, 0, 0)));
    std::atomic<int> writtenByCaller{0};
    const QThread* caller = QThread::currentThread();
    setFileWriteWatcher([&](const QString&) {
        if (QThread::currentThread() == caller) ++writtenByCaller;
    });
    QByteArray expected;
    {
        Log log(dir.path() + "/log.txt", clock);
        for (int i = 0; i < 300; ++i) {
            log.WriteLog(QStringLiteral("window %1").arg(i));
            expected += logLine(QStringLiteral("window %1").arg(i), clock.localNow()) + "\r\n";
            if (i % 100 == 99) clock.sleep(Ms(1000));
        }
        std::thread worker([&] {
            for (int i = 0; i < 300; ++i) log.WriteLog(QStringLiteral("worker %1").arg(i));
        });
        worker.join();
        for (int i = 0; i < 300; ++i)
            expected += logLine(QStringLiteral("worker %1").arg(i), clock.localNow()) + "\r\n";
    }  // not flushed: the log's end writes what is queued
    setFileWriteWatcher({});
    QFile file(dir.path() + "/log.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    EXPECT_EQ(writtenByCaller, 0);
}
