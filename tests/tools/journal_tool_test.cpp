// kt-journal: what --check reports in small journals that each show one fault (and what it
// leaves alone), the readable lines of typical exchanges, probe rounds, local times and line
// widths, and the program's options and exit statuses.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "link/clock.h"
#include "link/wire_journal.h"
#include "tools/journal/journal_check.h"
#include "tools/journal/journal_text.h"
#include "tools/journal/journal_tool.h"

using namespace kt;
using namespace kt::journal;

namespace {

// Parses the journal text, checks it without naming an asking run, and formats each finding as one
// "line N: ..." string, keeping the checker's order.
std::vector<std::string> findings(const std::string& journal) {
    std::vector<std::string> lines;
    for (const Finding& finding : checkJournal(readWireJournal(journal)))
        lines.push_back(findingLine(finding));
    return lines;
}

// Parses the text and renders it in readable form; with the default options each line is headed by
// its time in ms.
std::vector<std::string> readable(const std::string& journal, TextOptions options = {}) {
    return readableJournal(readWireJournal(journal), options);
}

// The same, but each time is shown as a local date and time worked out from the start line of its
// run.
std::vector<std::string> withClock(const std::string& journal) {
    return readable(journal, {.clock = true});
}

const std::string kStart = "0 start TavrinKT 2026-12-13T08:00:00 practice 20x\n";

// One small journal, the fault it shows and the exact findings expected for it.
struct CheckCase {
    const char* fault;
    std::string journal;
    std::vector<std::string> report;
};

}  // namespace

// The first case works out 95 − 12 = 83 ms for a pause of 100 ms. A query that gets "read none",
// or that gets no read before the next command, counts as unanswered; three unanswered in a row
// make one finding that gives the count of the others and the last line.
TEST(JournalCheck, EachFaultIsReportedWithItsLine) {
    // A value byte owed by a command is taken from the next send. SET_TXIC (41) took 1 and still
    // owes one at the close; in the RELEASE case the 33 is used up as that value, so the unit is
    // reported as never released. A journal that stops is reported at its last line, and a run cut
    // by the next start is reported at that start's line.
    const CheckCase cases[] = {
        {"a pause shorter than requested",
         kStart + "10 open COM3 /dev/ttyUSB0 tuning\n"
                  "12 send 32\n"
                  "12 pause 100 ms\n"
                  "95 send 33\n"
                  "96 close COM3\n"
                  "99 end\n",
         {"line 4: a pause of 100 ms lasted 83 ms"}},
        {"a command byte where a value was owed",
         kStart + "10 open COM3 /dev/ttyUSB0 channel page\n"
                  "11 send 32\n"
                  "12 send 114\n"
                  "13 send 113\n"
                  "13 pause 1000 ms\n"
                  "1014 send 33\n"
                  "1015 close COM3\n"
                  "1020 end\n",
         {"line 4: SELECT_CHANNEL takes 0 to 3, got 113: APPLY_CHANNEL sent where the value was "
          "owed"}},
        {"a read while a value was owed",
         kStart + "10 open COM3 /dev/ttyUSB0 commissioning\n"
                  "11 send 32\n"
                  "12 send 97\n"
                  "12 pause 20 ms\n"
                  "32 read none\n"
                  "33 send 33\n"
                  "34 close COM3\n"
                  "40 end\n",
         {"line 4: SET_GIMBAL_GAIN still owed 1 value byte when the line was read (line 6)"}},
        {"a port closed while a value was owed",
         kStart + "10 open COM3 /dev/ttyUSB0 commissioning\n"
                  "11 send 33\n"
                  "12 send 41\n"
                  "12 send 1\n"
                  "13 close COM3\n"
                  "20 end\n",
         {"line 4: SET_TXIC still owed 1 value byte when the port was closed (line 6)"}},
        {"RELEASE sent where a value was owed: the unit takes it as the value",
         kStart + "10 open COM3 /dev/ttyUSB0 commissioning\n"
                  "11 send 32\n"
                  "12 send 41\n"
                  "12 send 1\n"
                  "13 send 33\n"
                  "14 close COM3\n"
                  "20 end\n",
         {"line 8: the unit on COM3 was left in command mode at the program's end: ATTENTION "
          "at line 3 had no RELEASE after it"}},
        {"a query answered by nothing",
         kStart + "10 open COM3 /dev/ttyUSB0 self test\n"
                  "11 send 32\n"
                  "12 send 55\n"
                  "12 pause 500 ms\n"
                  "512 read none\n"
                  "513 send 33\n"
                  "514 close COM3\n"
                  "520 end\n",
         {"line 4: GET_V1 got no reply"}},
        {"a query with no read before the next command",
         kStart + "10 open COM3 /dev/ttyUSB0 tool\n"
                  "11 send 32\n"
                  "12 send 105\n"
                  "12 pause 500 ms\n"
                  "513 send 33\n"
                  "514 close COM3\n"
                  "520 end\n",
         {"line 4: GET_GIMBAL_GAIN got no reply"}},
        {"a silent unit: one line for a run of unanswered queries",
         kStart + "10 open COM3 /dev/ttyUSB0 tuning\n"
                  "11 send 32\n"
                  "12 send 53\n"
                  "32 read none\n"
                  "33 send 53\n"
                  "53 read none\n"
                  "54 send 53\n"
                  "74 read none\n"
                  "75 send 33\n"
                  "76 close COM3\n"
                  "80 end\n",
         {"line 4: GET_RF_AMPLITUDE got no reply (and 2 more like it, the last at line 8)"}},
        {"a port left open at the program's end",
         kStart + "10 open COM3 /dev/ttyUSB0 tool\n"
                  "11 send 32\n"
                  "12 send 105\n"
                  "12 pause 500 ms\n"
                  "512 read 100\n"
                  "513 send 33\n"
                  "600 end\n",
         {"line 8: COM3 (opened at line 2) was still open at the program's end"}},
        {"the unit not released at the program's end",
         kStart + "10 open COM3 /dev/ttyUSB0 tool\n"
                  "11 send 32\n"
                  "12 send 105\n"
                  "12 pause 500 ms\n"
                  "512 read 100\n"
                  "513 close COM3\n"
                  "600 end\n",
         {"line 8: the unit on COM3 was left in command mode at the program's end: ATTENTION at "
          "line 3 had no RELEASE after it"}},
        {"a program cut short: the journal stops",
         kStart + "10 open COM3 /dev/ttyUSB0 self test\n"
                  "11 send 32\n"
                  "12 pause 100 ms\n",
         {"line 4: COM3 (opened at line 2) was still open at the journal's end",
          "line 4: the unit on COM3 was left in command mode at the journal's end: ATTENTION at "
          "line 3 had no RELEASE after it",
          "line 4: TavrinKT (started at line 1) has no end: the journal stops here, so it was "
          "stopped (a crash, a kill, a power cut) or still runs"}},
        {"a program cut short: the next one starts",
         kStart + "10 open COM3 /dev/ttyUSB0 tool\n"
                  "0 start ktgain 2026-12-13T08:05:00 serial ports\n"
                  "5 end\n",
         {"line 3: COM3 (opened at line 2) was still open at the next program's start",
          "line 3: TavrinKT (started at line 1) has no end before the next start: it was stopped "
          "(a crash, a kill, a power cut)"}},
        {"a line that is no event",
         kStart + "12 sned 32\n"
                  "20 end\n",
         {"line 2: not an event: unknown event \"sned\""}},
    };
    // The fault text goes out with any failure, so the failing case is named.
    for (const CheckCase& c : cases) EXPECT_EQ(findings(c.journal), c.report) << c.fault;
}

// None of these give findings: a channel page that closes without RELEASE before a later page
// releases, ATTENTION on a probe port with no unit, a reply that arrives in the next read, a page
// line inside a pause, a journal with no start line, and a pause ended early by an error line.
TEST(JournalCheck, WhatTheProgramsDoByDesignIsNotReported) {
    const CheckCase cases[] = {
        {"the channel page closes without RELEASE; a later page releases",
         kStart + "10 open COM3 /dev/ttyUSB0 channel page\n"
                  "11 send 32\n"
                  "12 send 115\n"
                  "12 pause 200 ms\n"
                  "213 read 0\n"
                  "214 close COM3\n"
                  "215 open COM3 /dev/ttyUSB0 self test\n"
                  "216 send 32\n"
                  "217 send 33\n"
                  "218 close COM3\n"
                  "220 end\n",
         {}},
        {"a probe meets the GPS (no unit there, nothing to release) and a silent port",
         kStart + "10 open COM1 /dev/ttyS0 probe\n"
                  "11 send 32\n"
                  "12 send 43\n"
                  "12 pause 1000 ms\n"
                  "1013 read 36 71 80 71 71 65\n"
                  "1014 close COM1\n"
                  "1015 open COM2 /dev/ttyS1 probe\n"
                  "1016 send 32\n"
                  "1017 send 43\n"
                  "1017 pause 1000 ms\n"
                  "2018 read none\n"
                  "2019 close COM2\n"
                  "2020 open COM4 - probe\n"
                  "2020 error COM4 cannot be opened: no device is assigned to it.\n"
                  "2030 end\n",
         {}},
        {"a reply that came late, in the next read",
         kStart + "10 open COM3 /dev/ttyUSB0 tuning\n"
                  "11 send 32\n"
                  "12 send 53\n"
                  "12 pause 20 ms\n"
                  "32 read none\n"
                  "33 send 53\n"
                  "33 pause 20 ms\n"
                  "53 read 0 192 0 193\n"
                  "54 send 33\n"
                  "55 close COM3\n"
                  "60 end\n",
         {}},
        {"a page line from the window thread inside a pause",
         kStart + "10 open COM3 /dev/ttyUSB0 channel page\n"
                  "11 send 114\n"
                  "11 pause 100 ms\n"
                  "50 page Form5\n"
                  "111 send 0\n"
                  "112 close COM3\n"
                  "120 end\n",
         {}},
        {"a journal that begins after rotation, inside a run", "5000 send 33\n5001 close COM3\n5002 end\n",
         {}},
        {"the harbour test's listening, ended early by a close; the gain then given back",
         kStart + "10 open COM3 /dev/ttyUSB0 commissioning\n"
                  "11 send 33\n"
                  "11 pause 100 ms\n"
                  "111 pause 2000 ms\n"
                  "600 error Stopped: the window was closed.\n"
                  "601 send 32\n"
                  "601 pause 1000 ms\n"
                  "1601 read none\n"
                  "1602 send 97\n"
                  "1602 pause 100 ms\n"
                  "1702 send 120\n"
                  "1702 pause 100 ms\n"
                  "1802 send 111\n"
                  "1802 pause 100 ms\n"
                  "1902 send 33\n"
                  "1903 close COM3\n"
                  "1910 end\n",
         {}},
    };
    for (const CheckCase& c : cases) EXPECT_EQ(findings(c.journal), c.report) << c.fault;
}

namespace {

// Lines that are no event, a page and unanswered queries inside an exchange and inside a
// round of probes: what is known only when a later line comes.
const std::string kInterleaved = kStart +
                                 "10 open COM3 /dev/ttyUSB0 self test\n"
                                 "11 send 32\n"
                                 "12 send 55\n"
                                 "12 pause 500 ms\n"
                                 "not an event\n"
                                 "400 read none\n"
                                 "401 close COM3\n"
                                 "402 open COM1 - probe\n"
                                 "402 error COM1 cannot be opened: no device is assigned to it.\n"
                                 "403 open COM2 - probe\n"
                                 "half a line\n"
                                 "403 error COM2 cannot be opened: no device is assigned to it.\n"
                                 "404 open COM4 /dev/ttyUSB1 probe\n"
                                 "405 send 32\n"
                                 "405 page Form4\n"
                                 "406 pause 10 ms\n"
                                 "407 sned 3\n"
                                 "420 close COM4\n"
                                 "421 open COM5 - probe\n"
                                 "422 x\n"
                                 "423 open COM6 /dev/ttyUSB2 probe\n"
                                 "424 close COM6\n"
                                 "430 end\n";

}  // namespace

TEST(JournalCheck, FindingsComeInLineOrderThoughSomeAreKnownOnlyLater) {
    // The query at line 4 is known to be unanswered only at the close (line 8), after the
    // short pause at line 5; the lines that are no event, with nothing between them, are one.
    const std::vector<std::string> expected = {
        "line 4: GET_V1 got no reply",
        "line 5: a pause of 500 ms lasted 388 ms",
        "line 6: not an event: no time in ms at its start (and 3 more like it, the last at line "
        "21)",
        "line 24: the unit on COM3 was left in command mode at the program's end: ATTENTION at "
        "line 3 had no RELEASE after it",
        "line 24: COM5 (opened at line 20) was still open at the program's end",
    };
    EXPECT_EQ(findings(kInterleaved), expected);
    // A journal cut inside an exchange ends at its last line, not at a line that is no event
    // before it.
    const std::vector<std::string> cut = {
        "line 5: not an event: no time in ms at its start",
        "line 6: COM3 (opened at line 2) was still open at the journal's end",
        "line 6: the unit on COM3 was left in command mode at the journal's end: ATTENTION at "
        "line 3 had no RELEASE after it",
        "line 6: TavrinKT (started at line 1) has no end: the journal stops here, so it was "
        "stopped (a crash, a kill, a power cut) or still runs",
    };
    EXPECT_EQ(findings(kStart + "10 open COM3 /dev/ttyUSB0 tool\n11 send 32\n11 pause 100 ms\n"
                                "garbage\n111 read none\n"),
              cut);
}

// The page at 405 and the lines that are not events are listed after the exchange or probe entry
// they fell inside. Pauses show the requested and the measured time: 500 ms (388), and 10 ms from
// 406 to the close at 420, which is 14. COM1 and COM2, both unassigned, merge into one probed
// line; COM6, opened and closed with nothing sent, reads as free.
TEST(JournalText, WhatFallsInsideAnExchangeOrARoundOfProbesIsListedAfterIt) {
    const std::vector<std::string> expected = {
        "       0  == TavrinKT started 2026-12-13T08:00:00 (practice 20x)",
        "      10  == open COM3 /dev/ttyUSB0, self test",
        "      11  ATTENTION",
        "      12  GET_V1                                  -> none                      pause "
        "500 ms (388)",
        "   line 6 ?? no time in ms at its start",
        "     401  == close COM3",
        "     402  == probed COM1-COM2: no device assigned",
        "   line 12 ?? no time in ms at its start",
        "     404  == open COM4 /dev/ttyUSB1, probe",
        "     405  ATTENTION                                                            pause 10 "
        "ms (14)",
        "     405  == page channel selection (Form4)",
        "   line 18 ?? unknown event \"sned\"",
        "     420  == close COM4",
        // COM5's opening is followed by another opening, not its outcome: shown whole.
        "     421  == open COM5 (no device), probe",
        "   line 21 ?? unknown event \"x\"",
        "     423  == probed COM6: free",
        "     430  == end",
    };
    EXPECT_EQ(readable(kInterleaved), expected);
}

// A program that checks the journal it is still writing (the support file saved before
// Finish): its own run, the last, is told as running; what ended is judged as always.
TEST(JournalCheck, TheAskingProgramsOwnRunIsToldAsStillRunning) {
    const std::string earlierRun = kStart +  // a crash: judged as always
                                   "10 open COM3 /dev/ttyUSB0 self test\n"
                                   "11 send 32\n";
    const std::string runningRun =
        "0 start TavrinKT 2026-12-13T09:00:00.250 serial ports\n"
        "10 open COM3 /dev/ttyUSB0 tuning\n"
        "11 send 32\n"
        "12 pause 100 ms\n"
        "95 send 53\n"  // a pause cut short: ended, so judged
        "95 pause 20 ms\n"
        "115 read none\n"
        "116 close COM3\n"  // no reply to it before the close
        "120 open COM3 /dev/ttyUSB0 commissioning\n"
        "121 send 32\n"
        "122 send 43\n"   // its reply still to come
        "123 send 97\n";  // its value byte on its way
    const std::string journal = earlierRun + runningRun;
    // Names the asking run by its program and by the start time exactly as its start line writes
    // it.
    const JournalRun self{"TavrinKT", "2026-12-13T09:00:00.250"};
    const std::vector<Finding> checked = checkJournal(readWireJournal(journal), self);
    std::vector<std::string> lines;
    for (const Finding& finding : checked) lines.push_back(findingLine(finding));
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "line 4: COM3 (opened at line 2) was still open at the next program's start",
                  "line 4: the unit on COM3 was left in command mode at the next program's start: "
                  "ATTENTION at line 3 had no RELEASE after it",
                  "line 4: TavrinKT (started at line 1) has no end before the next start: it was "
                  "stopped (a crash, a kill, a power cut)",
                  "line 7: a pause of 100 ms lasted 83 ms", "line 8: GET_RF_AMPLITUDE got no reply",
                  "line 15: TavrinKT (started at line 4) was still running when this was written: "
                  "the journal stops here, and what it had open then is not judged"}));

    // Another run's name or start time, or no asker: the last run is judged for its missing end.
    const std::vector<std::optional<JournalRun>> others = {
        std::nullopt, JournalRun{"ktgain", "2026-12-13T09:00:00.250"},
        JournalRun{"TavrinKT", "2026-12-13T09:00:00.251"},
        JournalRun{"TavrinKT", "2026-12-13T08:00:00"}};  // the earlier, ended run
    // The asker is absent, another program, a start one millisecond off, or the earlier run's
    // start: in each case the last run is judged like any other.
    for (const auto& other : others) {
        std::string report;
        for (const Finding& finding : checkJournal(readWireJournal(journal), other))
            report += findingLine(finding) + '\n';
        // Matched as substrings, since the report also carries the earlier run's findings.
        for (const char* judged :
             {"line 14: GET_IDENTITY got no reply",
              "line 15: SET_GIMBAL_GAIN still owed 1 value byte when the journal ended",
              "line 15: COM3 (opened at line 12) was still open at the journal's end",
              "(started at line 4) has no end"})
            EXPECT_NE(report.find(judged), std::string::npos) << judged << " in\n" << report;
        // No finding may call the run still running once it is not the asker's.
        EXPECT_EQ(report.find("still running"), std::string::npos) << report;
    }
}

// The journal a program writes names its run as the check reads it back.
TEST(JournalCheck, ARunningProgramFindsItsOwnRunInTheFileItWrites) {
    QTemporaryDir dir;
    const QString path = wireJournalPath(dir.path());
    RealClock clock;
    // Writes the start, the open and the send as a running program would, to the real file.
    WireJournal journal(path, clock);
    journal.programStarted("ktgain", "serial ports");
    journal.portOpened(3, "/dev/ttyUSB0", "tool");
    journal.byteSent(32);
    // run() gives the identity of the run this WireJournal started.
    const std::optional<JournalRun> self = journal.run();
    ASSERT_TRUE(self);
    EXPECT_EQ(self->program, "ktgain");
    EXPECT_EQ(checkJournalFile(path.toStdString(), self),
              "line 3: ktgain (started at line 1) was still running when this was written: the "
              "journal stops here, and what it had open then is not judged\n");
    // Asked with no run, the same file is judged, and the open COM3 is reported.
    EXPECT_NE(checkJournalFile(path.toStdString()).find("COM3 (opened at line 2) was still open"),
              std::string::npos);
}

// A journal written by another program that still runs on this computer (a second wizard
// while the support file is saved from the command line): the run is a live process of the
// start line's program that started then, and is told as still running; once it has gone, or
// for a process of that name started at another time, the run is judged.
TEST(JournalCheck, ARunOfAProgramThatStillRunsIsToldAsRunning) {
    // A name of its own: other tests running beside this one start sleep processes too.
    QTemporaryDir dir;
    // The link's file name is the program name written on the start line, so the sleep started
    // through it is a live process of that program.
    const QString program = dir.filePath("kt-live-check");
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("sleep"), program));
    QProcess running;
    // Sleeps for 30 s, long enough to outlast the checks before it is killed.
    running.start(program, {"30"});
    ASSERT_TRUE(running.waitForStarted());
    // Taken just after the process starts, and written as the run's start time.
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = dir.filePath("wire.log");
    // Writes a three-line journal for a run of the live program that started at when, then returns
    // the check's report.
    const auto checkStartedAt = [&](const QDateTime& when) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0 start kt-live-check " + when.toString(Qt::ISODateWithMs).toLatin1() +
                   " serial ports\n5 open COM3 /dev/ttyUSB0 tool\n6 send 32\n");
        file.close();
        return checkJournalFile(path.toStdString());
    };
    EXPECT_EQ(checkStartedAt(now),
              "line 3: kt-live-check (started at line 1) was still running when this was "
              "written: the journal stops here, and what it had open then is not judged\n");
    // Times an hour before or a minute after the process's start do not match it, so the run is
    // judged and its missing end is reported.
    for (const QDateTime& other : {now.addSecs(-3600), now.addSecs(60)})
        EXPECT_NE(checkStartedAt(other).find("kt-live-check (started at line 1) has no end"),
                  std::string::npos)
            << other.toString(Qt::ISODateWithMs).toStdString();
    // Once the process is killed and reaped, the same start time is judged as well.
    running.kill();
    running.waitForFinished();
    const std::string ended = checkStartedAt(now);
    EXPECT_NE(ended.find("COM3 (opened at line 2) was still open"), std::string::npos) << ended;
    EXPECT_NE(ended.find("has no end"), std::string::npos) << ended;
}

// A run whose start went to wire.1.log when the journal rotated is judged by what it did: the
// check reads its first part from there, and names those lines by that file.
TEST(JournalCheck, ARunThatBeganBeforeTheRotationIsReadFromTheOlderFile) {
    QTemporaryDir dir;
    // Writes one file into the temporary folder; the QFile closes when the lambda returns.
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("wire.1.log",
          "0 start ktgain 2026-03-02T09:00:00.000 serial ports\n5 end\n"
          "0 start TavrinKT 2026-03-02T09:30:00.000 serial ports\n"
          "10 open COM3 /dev/ttyUSB0 self test\n11 send 32\n");
    const std::string path = dir.filePath("wire.log").toStdString();

    write("wire.log", "20 pause 100 ms\n120 page Form6\n130 end\n");
    EXPECT_EQ(checkJournalFile(path),
              "line 3: COM3 (opened at wire.1.log line 4) was still open at the program's end\n"
              "line 3: the unit on COM3 was left in command mode at the program's end: ATTENTION "
              "at wire.1.log line 5 had no RELEASE after it\n");

    // The run now releases and closes COM3 but has no end; asked as that run, the check gives only
    // the still-running line, which cites the start in wire.1.log.
    write("wire.log", "20 pause 100 ms\n120 send 33\n121 close COM3\n");
    const JournalRun self{"TavrinKT", "2026-03-02T09:30:00.000"};
    EXPECT_EQ(checkJournalFile(path, self),
              "line 3: TavrinKT (started at wire.1.log line 3) was still running when this was "
              "written: the journal stops here, and what it had open then is not judged\n");

    // A wire.log that opens with its own start line takes nothing from wire.1.log, and its run is
    // complete.
    write("wire.log", "0 start ktgain 2026-03-02T10:00:00.000 serial ports\n5 end\n");
    EXPECT_EQ(checkJournalFile(path), "") << "a journal that starts with a start stands alone";
}

TEST(JournalText, ExchangesReadAsCommandsValuesRepliesAndPauses) {
    // A probe exchange with one of each kind: replies of text, a byte, words and a data line; a
    // command with a value and one with a two-byte value; and a query retried after "read none".
    const std::vector<std::string> lines = readable(
        kStart + "9242 open COM3 /dev/ttyUSB0 probe\n"
                 "9253 send 32\n"
                 "9254 send 43\n"
                 "9254 pause 1000 ms\n"
                 "10258 read 75 84 48 56 48 52 50 49\n"
                 "10260 send 115\n"
                 "10260 pause 200 ms\n"
                 "10461 read 2\n"
                 "10462 send 114\n"
                 "10462 pause 100 ms\n"
                 "10563 send 2\n"
                 "10564 send 65\n"
                 "10564 send 3\n"
                 "10564 send 31\n"
                 "10565 send 98\n"
                 "10565 send 170\n"
                 "10566 send 55\n"
                 "10566 pause 500 ms\n"
                 "11067 read 8 0\n"
                 "11068 send 53\n"
                 "11068 pause 20 ms\n"
                 "11088 read none\n"
                 "11089 send 53\n"
                 "11089 pause 20 ms\n"
                 "11110 read 0 192 0 193\n"
                 "11111 send 33\n"
                 "11111 pause 1000 ms\n"
                 "12111 read 68 48 48 48 48 49 44 32 49 50 46 56 13 10\n"
                 "12112 close COM3\n"
                 "12200 page Form4\n"
                 "12300 end\n");
    // Each pause shows the requested and the measured ms, measured to the next event: 10258 − 9254
    // = 1004. Channel byte 2 reads as channel 3, the value bytes 3 31 as 3 × 256 + 31 = 799, and
    // the read "8 0" as the word 8 × 256 = 2048. Commands with no pause after them, as at 10564
    // and 10565, have no pause column. CR and LF in the data line show as <0D><0A>.
    const std::vector<std::string> expected = {
        "       0  == TavrinKT started 2026-12-13T08:00:00 (practice 20x)",
        "    9242  == open COM3 /dev/ttyUSB0, probe",
        "    9253  ATTENTION",
        "    9254  GET_IDENTITY                            -> text \"KT080421\"           "
        "pause 1000 ms (1004)",
        "   10260  GET_ACTIVE_CHANNEL                      -> byte 2 (channel 3)        "
        "pause 200 ms (201)",
        "   10462  SELECT_CHANNEL = 2 (channel 3)                                       "
        "pause 100 ms (101)",
        "   10564  SET_TEST_FREQUENCY = 799 (word 3 31)",
        "   10565  SET_RF_GAIN = 170",
        "   10566  GET_V1                                  -> word 2048                 "
        "pause 500 ms (501)",
        "   11068  GET_RF_AMPLITUDE                        -> none                      "
        "pause 20 ms (20)",
        "   11089  GET_RF_AMPLITUDE                        -> word 192 + word 193       "
        "pause 20 ms (21)",
        "   11111  RELEASE                                 -> data line \"D00001, 12.8<0D><0A>\" "
        "pause 1000 ms (1000)",
        "   12112  == close COM3",
        "   12200  == page channel selection (Form4)",
        "   12300  == end",
    };
    EXPECT_EQ(lines, expected);
}

// A journal with no start line: the 113 after 114 is shown as the plain value with no channel
// named, and the pair makes a single line.
TEST(JournalText, AValueOutOfRangeIsGivenNoMeaning) {
    const std::vector<std::string> lines = readable("5 send 114\n6 send 113\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "       5  SELECT_CHANNEL = 113");
}

// The lines are the start, the ATTENTION, the bad line and the end; the bad line stays third, in
// file order, and shows its line number in place of a time.
TEST(JournalText, ALineThatIsNoEventIsShownWhereItStood) {
    const std::vector<std::string> lines = readable(kStart + "5 send 32\n6 sned 33\n7 end\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "   line 3 ?? unknown event \"sned\"");
}

TEST(JournalText, ARoundOfProbesThatFoundNothingIsOneLine) {
    // Ports that are opened and closed with nothing sent, or that fail to open, form one round of
    // probes. Only COM8, where a byte was sent, breaks the round.
    const std::vector<std::string> lines = readable(
        kStart + "10 page Form3\n"
                 "20 open COM1 /dev/ttyS0 probe\n"
                 "21 close COM1\n"
                 "22 open COM2 - probe\n"
                 "22 error COM2 cannot be opened: no device is assigned to it.\n"
                 "23 open COM3 - probe\n"
                 "23 error COM3 cannot be opened: no device is assigned to it.\n"
                 "24 open COM4 /dev/ttyUSB0 probe\n"
                 "24 error COM4 cannot be opened: you have no permission to use it. Add your "
                 "user to the dialout group (sudo usermod -aG dialout $USER), then log out and "
                 "in again.\n"
                 "25 open COM6 /dev/ttyUSB2 probe\n"
                 "25 error COM6 cannot be opened: the device /dev/ttyUSB2 is not present. Check "
                 "the cable or USB adapter, or the port map in tavrinkt.ini.\n"
                 "26 open COM7 /dev/ttyUSB3 probe\n"
                 "27 close COM7\n"
                 "30 open COM8 /dev/ttyUSB4 probe\n"
                 "31 send 32\n"
                 "32 close COM8\n"
                 "40 open COM9 - probe\n"
                 "40 error COM9 cannot be opened: no device is assigned to it.\n"
                 "41 open COM10 - probe\n"
                 "41 error COM10 cannot be opened: no device is assigned to it.\n"
                 "50 page Form4\n"
                 "60 end\n");
    // Neighbouring ports with the same outcome merge into a range, as COM2-COM3 and COM9-COM10.
    // The permission error shrinks to its group name, and a round too long for one line goes on
    // indented under it.
    const std::vector<std::string> expected = {
        "       0  == TavrinKT started 2026-12-13T08:00:00 (practice 20x)",
        "      10  == page connection status (Form3)",
        "      20  == probed COM1: free; COM2-COM3: no device assigned; COM4: no permission (the "
        "dialout group);",
        "             COM6: the device /dev/ttyUSB2 is not present; COM7: free",
        // A port where something was sent is shown whole; the round goes on after it.
        "      30  == open COM8 /dev/ttyUSB4, probe",
        "      31  ATTENTION",
        "      32  == close COM8",
        "      40  == probed COM9-COM10: no device assigned",
        "      50  == page channel selection (Form4)",
        "      60  == end",
    };
    EXPECT_EQ(lines, expected);
}

TEST(JournalText, PagesAreNamedByWhatTheyAreWithTheirFormName) {
    const std::pair<const char*, const char*> cases[] = {
        {"frmSplash", "splash screen (frmSplash)"}, {"Form1", "welcome (Form1)"},
        {"Form2", "connection instructions (Form2)"}, {"Form3", "connection status (Form3)"},
        {"Form4", "channel selection (Form4)"},     {"Form5", "self test (Form5)"},
        {"Form6", "customer settings (Form6)"},     {"Form7", "tuning (Form7)"},
        {"Form8", "commissioning (Form8)"},         {"Form9", "Form9"},
    };
    // Known form names get a description with the name in brackets; Form9 has no description and
    // is shown bare.
    for (const auto& [form, title] : cases) EXPECT_EQ(pageTitle(form), title);
}

TEST(JournalText, TheClockShowsEachLinesLocalTimeFromItsRunsStart) {
    struct ClockCase {
        const char* what;
        std::string journal;
        std::vector<std::string> times;  // the first column of each line
    };
    // The time since the start line is divided by the practice speed and cut to the whole second.
    // At 20x, 30099 − 100 = 29999 ms is 1.49995 s, still 23:59:59, and 40000 ms is 2 s, past
    // midnight. From 08:00:00.900, 99 ms stays in second 00 and 100 ms reaches 01. At 2.5x, 5000
    // ms is 2 s. A line before any start, or after an unreadable start time, shows ms instead.
    const ClockCase cases[] = {
        {"practice at 20x: the program's ms are 20 times the wall clock's; past midnight",
         "100 start TavrinKT 2026-12-13T23:59:58 practice 20x\n"
         "30099 page Form1\n"    // 1.49995 s later: still 23:59:59
         "30100 page Form2\n"    // 1.5 s
         "40100 end\n",          // 2 s: the next day
         {"2026-12-13 23:59:58", "2026-12-13 23:59:59", "2026-12-13 23:59:59",
          "2026-12-14 00:00:00"}},
        {"a start to the millisecond",
         "0 start TavrinKT 2026-12-13T08:00:00.900 serial ports\n"
         "99 page Form1\n"
         "100 end\n",
         {"2026-12-13 08:00:00", "2026-12-13 08:00:00", "2026-12-13 08:00:01"}},
        {"serial ports run at the wall clock's pace; past the year's end",
         "5 start ktgain 2026-12-31T23:59:59 serial ports\n"
         "1004 step read unit\n"
         "1005 end\n",
         {"2026-12-31 23:59:59", "2026-12-31 23:59:59", "2027-01-01 00:00:00"}},
        {"a journal that begins inside a run, then an unreadable start: milliseconds",
         "5000 page Form7\n"
         "5001 end\n"
         "0 start TavrinKT yesterday serial ports\n"
         "7 end\n",
         {"5000 ms", "5001 ms", "", "0 ms", "7 ms"}},
        {"each run by its own start",
         "0 start TavrinKT 2026-12-13T08:00:00 serial ports\n"
         "61000 end\n"
         "0 start ktgain 2026-12-13T09:30:00 practice 2.5x\n"
         "5000 end\n",
         {"2026-12-13 08:00:00", "2026-12-13 08:01:01", "", "2026-12-13 09:30:00",
          "2026-12-13 09:30:02"}},
    };
    for (const ClockCase& c : cases) {
        std::vector<std::string> times;
        for (const std::string& line : withClock(c.journal)) {
            // The first column ends where "  ==" begins, with its leading spaces dropped; the
            // empty line the text puts between runs is kept as an empty entry.
            const std::size_t end = line.find("  ==");
            times.push_back(line.empty() ? "" : line.substr(0, end).substr(line.find_first_not_of(' ')));
        }
        EXPECT_EQ(times, c.times) << c.what;
    }
}

TEST(JournalText, NoLineIsWiderThan120AndNothingIsCutOff) {
    const std::string permission =
        "COM5 cannot be opened: you have no permission to use it. Add your user to the dialout "
        "group (sudo usermod -aG dialout $USER), then log out and in again.";
    // The long parts are a device path, a permission error, a RELEASE answered by four reads with
    // five pauses, a 150-character line that is not an event, and a step with a damaged time.
    const std::string journal =
        kStart + "10 open COM5 /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0 tool\n"
                 "11 error " + permission + "\n"
                 "20 open COM3 /dev/ttyUSB0 commissioning\n"
                 "21 send 33\n"
                 "21 pause 100 ms\n"
                 "121 read 68 48 48 48 48 49 44 32 49 50 46 56 44 50 48 48 13 10\n"
                 "121 pause 2000 ms\n"
                 "2121 read none\n"
                 "2121 pause 10 ms\n"
                 "2131 read 68 48 48 48 48 50 44 32 49 50 46 56 44 50 48 48 13 10\n"
                 "2131 pause 200 ms\n"
                 "2331 read 1 2 3\n"
                 "2331 pause 20 ms\n"
                 "2351 close COM3\n"
                 "2360 " + std::string(150, 'x') + "\n"
                 "9000000000000000 step " + std::string(95, 's') + "\n"  // a damaged time
                 "2400 end\n";
    // Every line must stay within kLineWidth both with ms and with the clock.
    for (const bool clock : {false, true}) {
        const std::vector<std::string> lines = readable(journal, {.clock = clock});
        std::string words;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), kLineWidth) << line;
            // The lines are joined with a space, so the breaks can be undone below.
            words += ' ' + line;
        }
        // Rejoined at the breaks, the long lines say all they said.
        for (const char* piece : {"dialout group (sudo usermod -aG dialout $USER), then log out",
                                  "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0, tool",
                                  "pause 100 ms (100) + 2000 ms (2000) + 10 ms (10) + 200 ms "
                                  "(200) + 20 ms (20)"}) {
            std::string joined = words;
            // Each run of spaces shrinks to one. This undoes the indent of continuation lines and
            // the column padding, so a piece split over a break is found again.
            for (std::size_t at; (at = joined.find("  ")) != std::string::npos;) joined.erase(at, 1);
            EXPECT_NE(joined.find(piece), std::string::npos) << piece << " (clock " << clock << ')';
        }
    }
    // An exchange too wide for the columns goes on under its command.
    const std::vector<std::string> lines = readable(journal);
    // The four reads total 18 + 0 + 18 + 3 = 39 bytes; the pauses go on in a second indented line,
    // joined by "+".
    const std::vector<std::string> release = {
        "      21  RELEASE",
        "             -> 4 reads: data line \"D00001, 12.8,200<0D><0A>D00002, 12.8,200...\" (39 "
        "bytes) pause 100 ms (100)",
        "             + 2000 ms (2000) + 10 ms (10) + 200 ms (200) + 20 ms (20)",
    };
    // std::search requires the three lines to stand next to each other, in this order.
    EXPECT_NE(std::search(lines.begin(), lines.end(), release.begin(), release.end()), lines.end());
}

TEST(JournalText, AWholeRecordedInstallationFitsIn120Columns) {
    QFile file(KT_RECORDED_FOLDER "/whole-installation.wire.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    // A recording of a whole installation, parsed once and rendered in both modes.
    const WireJournalContent content = readWireJournal(file.readAll().toStdString());
    for (const bool clock : {false, true}) {
        const std::vector<std::string> lines = readableJournal(content, {.clock = clock});
        ASSERT_GT(lines.size(), 5000u);
        // ASSERT stops at the first wide line instead of reporting thousands.
        for (const std::string& line : lines) ASSERT_LE(line.size(), kLineWidth) << line;
    }
}

namespace {

// The exit status, or −1 for a crash or a program that never ended, with standard output and
// standard error as text.
struct Outcome {
    int status;
    QString output;
    QString errors;
};

// Runs the built program and waits up to 30 s; a program that runs longer is killed and reported
// as "did not end".
Outcome runJournalTool(const QStringList& arguments) {
    QProcess process;
    process.start(KT_JOURNAL_PROGRAM, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not end"};
    }
    // A crash has no meaningful exit code, so it becomes −1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

TEST(JournalProgram, ExitsZeroWhenCleanOneOnFaultsTwoWhenItCannotRun) {
    QTemporaryDir dir;
    const QString clean = dir.filePath("clean.log");
    const QString faulty = dir.filePath("faulty.log");
    // The faulty journal opens COM3 and ends without closing it.
    for (const auto& [path, text] : {std::pair{clean, kStart + "5 end\n"},
                                     std::pair{faulty, kStart + "5 open COM3 - tool\n9 end\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    // With --check, a journal with no finding gives status 0 and no output; findings give status
    // 1, one line each.
    EXPECT_EQ(runJournalTool({"--check", clean}).status, 0);
    EXPECT_EQ(runJournalTool({"--check", clean}).output, "");
    const Outcome faults = runJournalTool({"--check", faulty});
    EXPECT_EQ(faults.status, 1);
    EXPECT_EQ(faults.output, "line 3: COM3 (opened at line 2) was still open at the program's end\n");
    // Without --check the readable text is printed, ending with the "== end" line.
    EXPECT_EQ(runJournalTool({clean}).status, 0);
    EXPECT_TRUE(runJournalTool({clean}).output.contains("== end"));

    // An unreadable path or a folder gives status 2 with the reason in the error text; an unknown
    // option, no argument or two files also give 2.
    const Outcome missing = runJournalTool({"--check", dir.filePath("none.log")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.errors.contains("cannot read " + dir.filePath("none.log") +
                                        ": No such file or directory"))
        << missing.errors.toStdString();
    const Outcome folder = runJournalTool({dir.path()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_TRUE(folder.errors.contains("cannot read")) << folder.errors.toStdString();
    EXPECT_EQ(runJournalTool({"--chek", clean}).status, 2);
    EXPECT_EQ(runJournalTool({}).status, 2);
    EXPECT_EQ(runJournalTool({clean, faulty}).status, 2);
}

TEST(JournalProgram, RunShowsOrChecksOneRunOfTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("wire.log");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file holds a tail with no start line, then two runs; --run counts only the starts,
        // so the tail is not a run.
        file.write("4 page Form8\n"  // the tail of a run whose start went to wire.1.log
                   "5 end\n"
                   "0 start TavrinKT 2026-12-13T08:00:00 serial ports\n"
                   "2000 page Form1\n"
                   "3000 end\n"
                   "0 start ktgain 2026-12-13T08:10:00 serial ports\n"
                   "10 open COM3 - tool\n"
                   "20 end\n");
    }
    // "--run 2" with --clock prints only the ktgain run; every time is 08:10:00, since 10 and 20
    // ms stay within that second.
    const Outcome second = runJournalTool({"--run", "2", "--clock", path});
    EXPECT_EQ(second.status, 0) << second.errors.toStdString();
    EXPECT_EQ(second.output,
              "2026-12-13 08:10:00  == ktgain started 2026-12-13T08:10:00 (serial ports)\n"
              "2026-12-13 08:10:00  == open COM3 (no device), tool\n"
              "2026-12-13 08:10:00  == end\n");
    // Findings keep the lines of the whole file.
    const Outcome checked = runJournalTool({"--check", "--run=2", path});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.output, "line 8: COM3 (opened at line 7) was still open at the program's end\n");
    // Run 1, the TavrinKT run, has no finding.
    EXPECT_EQ(runJournalTool({"--check", "--run", "1", path}).status, 0);

    // Asking for a run past the last one names the number of runs and prints nothing.
    const Outcome beyond = runJournalTool({"--run", "3", path});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.errors, "kt-journal: " + path + " holds 2 runs; there is no run 3\n");
    EXPECT_EQ(beyond.output, "");
    // A run of 0, a non-number, a missing value or a negative number is refused, as is --check
    // together with --clock; each error starts with the program name and the option.
    for (const QStringList& bad : {QStringList{"--run", "0", path}, QStringList{"--run", "x", path},
                                   QStringList{path, "--run"}, QStringList{"--run=-1", path},
                                   QStringList{"--check", "--clock", path}}) {
        const Outcome refused = runJournalTool(bad);
        EXPECT_EQ(refused.status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(refused.errors.startsWith("kt-journal: --")) << refused.errors.toStdString();
    }
}

TEST(JournalProgram, AFileReadInPiecesReadsAsTheWholeText) {
    // Longer than one piece read, with a line longer than a piece, lines ending in CR LF
    // and a last line cut in the middle.
    QFile recorded(KT_RECORDED_FOLDER "/whole-installation.wire.log");
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const std::string installation = recorded.readAll().toStdString();
    // A short journal turned to CR LF: the loop puts a CR before each LF and steps past both.
    std::string crlf = kStart + "5 page Form1\n6 end\n";
    for (std::size_t at = 0; (at = crlf.find('\n', at)) != std::string::npos; at += 2)
        crlf.insert(at, 1, '\r');
    // The recording, a 200000-character step line, a 100000-character line that is not an event,
    // the CR LF journal, the recording again, and then the recording's first 100001 characters.
    const std::string text = installation + "12 step " + std::string(200000, 's') + "\n" +
                             std::string(100000, 'x') + "\n" + crlf + installation +
                             installation.substr(0, 100001);
    QTemporaryDir dir;
    const QString path = dir.filePath("wire.log");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string printed;
    // Parsed as one piece in this process, to compare with what the program prints from the file.
    for (const std::string& line : readable(text)) printed += line + '\n';
    std::string checked;
    for (const std::string& line : findings(text)) checked += line + '\n';
    // The text must hold findings, or the check comparison below would prove nothing.
    ASSERT_NE(checked, "");

    const Outcome print = runJournalTool({path});
    EXPECT_EQ(print.status, 0);
    // Compared with ==, so a failure does not print both huge texts.
    EXPECT_TRUE(print.output.toStdString() == printed);  // too long to show when it fails
    const Outcome check = runJournalTool({"--check", path});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.output.toStdString(), checked);
}
