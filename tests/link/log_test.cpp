#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/log.h"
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
    QFile file(dir.path() + "/log.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\"first\",#2026-01-05 23:59:59#\r\n\"d\xe9j\xe0\",#2026-01-06#\r\n");
    file.close();
    file.remove();
    log.WriteLog("again");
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
    EXPECT_EQ(warnings, 1);
}
