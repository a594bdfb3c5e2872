// A replayed journal against a program in virtual time: each recorded reply reaches the read
// that took it in the recording, and the first byte, pause, open or close where the program
// departs from the recording is named with its journal line.

#include "sim/journal_replay.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "sim/memory_link.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;

namespace {

// A program as a script: "o3" opens COM3, "s32" sends 32, "p1000" pauses 1000 ms, "r" reads,
// "c" closes. Gives what each read returned, in decimal like the journal ("none" for nothing,
// "lost" when the line was lost).
struct Program {
    VirtualClock clock;
    SimPorts ports;
    MemoryLink link{clock, ports};
    QStringList reads;

    // Splits the script on spaces and lets the first letter pick the step; the rest of the step is
    // read as an integer, so "p1000" gives 1000, while "r" and "c" give 0 because an empty string
    // reads as 0. A step with any other letter is skipped.
    void run(const QString& script) {
        for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
            const int n = step.mid(1).toInt();
            switch (step[0].toLatin1()) {
                case 'o':
                    open(n);
                    break;
                case 's':
                    link.SendByte(n);
                    break;
                case 'p':
                    // Delay counts in tens of milliseconds, so the script's milliseconds are
                    // divided by ten: "p1000" becomes Delay(100). The integer division drops the
                    // last digit, so "p905" pauses 900 ms.
                    link.Delay(n / 10);
                    break;
                case 'r':
                    reads << read();
                    break;
                case 'c':
                    link.ClosePort();
                    break;
            }
        }
    }
    // A port the replay set does not serve makes OpenPort throw. Swallowing the error lets the
    // script go on, as the recorded program did after COM2 failed to open.
    void open(int port) {
        try {
            link.OpenPort(port, PortProfile::Probe);
        } catch (const LinkError&) {
            // a port the replay does not serve, as it did not open in the recording
        }
    }
    // A lost line shows up as a LinkError from ReadReply, and "lost" takes its place in the list
    // of reads.
    QString read() {
        try {
            return readText(link.ReadReply());
        } catch (const LinkError&) {
            return QStringLiteral("lost");
        }
    }
    // Each byte is cast to unsigned char before printing, so a byte above 127 prints as 128 to 255
    // even where char is signed. This matches the journal's decimal form.
    static QString readText(const Reply& reply) {
        if (reply.empty()) return QStringLiteral("none");
        QStringList bytes;
        for (const char c : reply) bytes << QString::number(static_cast<unsigned char>(c));
        return bytes.join(' ');
    }
};

// The tolerance is 0 here. EXPECT_TRUE reports the parser's reason but does not stop the test, so
// callers still get the null set and must check it.
std::unique_ptr<JournalReplaySet> replaysOf(const char* journal) {
    QString error;
    auto set = JournalReplaySet::fromText(journal, 0, &error);
    EXPECT_TRUE(set) << error.toStdString();
    return set;
}

// Plays the script against the journal's replays and gives the verdict.
std::string replay(const char* journal, const QString& script, QStringList* reads = nullptr) {
    auto set = replaysOf(journal);
    if (!set) return "refused";
    Program program;
    // Every port the journal saw open gets its replay device, attached under the same number
    // before the script runs. Ports not in the set stay unattached, so opening them fails.
    for (const auto& [port, device] : set->ports()) program.ports.attach(port, *device);
    program.run(script);
    if (reads) *reads = program.reads;
    // The verdict is read only after the whole script has run, so a script that stops early is
    // judged against what the recording still expected.
    return set->verdict();
}

// Detection as the wizard records it: a unit that answers its identity and version, a GPS
// port read once, a free-port scan, pauses with no port open, a port that did not open.
const char* const kDetection =
    "0 start TavrinKT 2026-03-02T09:30:00 practice 20x\n"             // 1
    "10 page Form3\n"                                                 // 2
    "20 open COM1 /dev/pts/1 probe\n"                                 // 3
    "30 close COM1\n"                                                 // 4
    "31 open COM2 - probe\n"                                          // 5
    "32 error COM2 cannot be opened: no device is assigned to it.\n"  // 6
    "40 pause 500 ms\n"                                               // 7
    "540 open COM3 /dev/pts/0 probe\n"                                // 8
    "541 send 32\n"                                                   // 9
    "541 send 43\n"                                                   // 10
    "541 pause 1000 ms\n"                                             // 11
    "1545 read 75 84 48 56\n"                                         // 12
    "1546 send 42\n"                                                  // 13
    "1546 pause 200 ms\n"                                             // 14
    "1749 read none\n"                                                // 15
    "1749 pause 100 ms\n"                                             // 16
    "1851 read 86 49\n"                                               // 17
    "1852 send 33\n"                                                  // 18
    "1860 close COM3\n"                                               // 19
    "1870 open COM1 /dev/pts/1 probe\n"                               // 20
    "1871 pause 1000 ms\n"                                            // 21
    "2873 read 36 71 80\n"                                            // 22
    "2880 close COM1\n"                                               // 23
    "2900 end\n";                                                     // 24

const QString kRecordedProgram =
    "o1 c o2 p500 o3 s32 s43 p1000 r s42 p200 r p100 r s33 c o1 p1000 r c";

}  // namespace

TEST(JournalReplay, EachReplyReachesTheReadThatTookItInTheRecording) {
    QStringList reads;
    // Port 2 is not served, as it did not open in the recording.
    auto set = replaysOf(kDetection);
    ASSERT_TRUE(set);
    // COM1 and COM3 opened in the recording; COM2 never did, so two ports are served.
    EXPECT_EQ(set->ports().size(), 2u);
    EXPECT_EQ(replay(kDetection, kRecordedProgram, &reads),
              "the program's bytes match the recording (4 bytes, 4 reads)");
    EXPECT_EQ(reads, QStringList({"75 84 48 56", "none", "86 49", "36 71 80"}));
}

TEST(JournalReplay, NamesTheFirstPlaceWhereTheProgramDeparts) {
    struct Case {
        const char* what;
        QString script;
        std::string verdict;
    };
    const Case cases[] = {
        {"a changed command byte", "o1 c o3 s32 s44 p1000 r s42",
         "line 10 (COM3): the recording sends 43 here; the program sent 44"},
        {"a shorter pause", "o1 c o3 s32 s43 p900 r s42",
         "line 13 (COM3): the program sent 42 after 900 ms; the recording pauses 1000 ms "
         "before it (line 11)"},
        {"a longer pause", "o1 c o3 s32 s43 p1000 r s42 p200 r p200 r s33",
         "line 18 (COM3): the program sent 33 after 400 ms; the recording pauses 300 ms before "
         "it (lines 14, 16) and took 306 ms"},
        {"a byte sent at once where the recording paused", "o1 c o3 s32 s43 s42",
         "line 13 (COM3): the program sent 42 after 0 ms; the recording pauses 1000 ms before "
         "it (line 11)"},
        {"a pause where the recording had none", "o1 c o3 s32 p100 s43",
         "line 10 (COM3): the program sent 43 after 100 ms; the recording has no pause before "
         "it"},
        {"a byte more", "o1 c o3 s32 s43 p1000 r s42 p200 r p100 r s33 s33",
         "line 19 (COM3): the recording closes COM3 here; the program sent 33"},
        {"the port closed early", "o1 c o3 s32 s43 p1000 r c",
         "line 13 (COM3): the recording sends 42 here; the program closed COM3"},
        {"the port closed late", "o1 c o3 s32 s43 p1000 r s42 p200 r p100 r s33 p100 c",
         "line 19 (COM3): the program closed COM3 after 100 ms; the recording has no pause "
         "before it and took 8 ms"},
        {"an open more", kRecordedProgram + " o1",
         "line 23 (COM1): the recording does not open COM1 again after this line; the program "
         "opened it"},
        {"the program stopped before the recording's end", "o1 c o3 s32 s43 p1000 r",
         "line 13 (COM3): the recording sends 42 here; the program sent nothing more"},
        {"a port never opened again", "o1 c o3 s32 s43 p1000 r s42 p200 r p100 r s33 c",
         "line 20 (COM1): the recording opens COM1 here; the program did not"},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the case's description, so one broken case among eleven
        // can be told apart.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(replay(kDetection, c.script), c.verdict);
    }
}

TEST(JournalReplay, AfterADifferenceThePortFallsSilentAndTheFirstDifferenceStays) {
    QStringList reads;
    // The wrong byte 44 comes first; s99 and the later steps differ again but must not replace the
    // verdict.
    const std::string verdict =
        replay(kDetection, "o1 c o3 s32 s44 p1000 r s42 p200 r s99 c o1 p1000 r c", &reads);
    EXPECT_EQ(verdict, "line 10 (COM3): the recording sends 43 here; the program sent 44");
    // The first read follows the difference, so the silent port gives nothing where the recording
    // had 75 84 48 56.
    EXPECT_EQ(reads.first(), "none");
}

TEST(JournalReplay, ALineLostInTheRecordingIsLostAtTheSamePointAndBackAtTheNextOpen) {
    // The error line at 1205 marks where the recording lost the line, during the pause after send
    // 115. The close and reopen at 2000 restore it.
    const char* journal =
        "0 open COM3 /dev/pts/0 tuning\n"
        "1 send 32\n"
        "1 pause 1000 ms\n"
        "1002 read 0\n"
        "1003 send 115\n"
        "1003 pause 200 ms\n"
        "1205 error The line to COM3 was lost. Check the cable.\n"
        "1206 close COM3\n"
        "2000 open COM3 /dev/pts/0 tuning\n"
        "2001 send 32\n"
        "2001 pause 1000 ms\n"
        "3003 read 0\n"
        "3004 close COM3\n";
    QStringList reads;
    // 3 bytes: 32, 115, 32. 2 reads: only the two "read 0" lines; the lost read has no read line
    // in the journal.
    EXPECT_EQ(replay(journal, "o3 s32 p1000 r s115 p200 r c o3 s32 p1000 r c", &reads),
              "the program's bytes match the recording (3 bytes, 2 reads)");
    EXPECT_EQ(reads, QStringList({"0", "lost", "0"}));
}

// A close that ended a listening pause early left the line as it was: the replay goes on.
TEST(JournalReplay, AListeningPauseEndedByACloseIsNoLostLine) {
    // The "Stopped" error cut the 2000 ms pause short at 500 ms. The program still pauses the full
    // 2000 ms and the replay counts it as a match.
    const char* journal =
        "0 open COM3 /dev/pts/0 commissioning\n"
        "1 send 33\n"
        "1 pause 2000 ms\n"
        "500 error Stopped: the window was closed.\n"
        "501 send 32\n"
        "501 pause 1000 ms\n"
        "1502 read 7\n"
        "1503 send 33\n"
        "1504 close COM3\n";
    QStringList reads;
    EXPECT_EQ(replay(journal, "o3 s33 p2000 s32 p1000 r s33 c", &reads),
              "the program's bytes match the recording (3 bytes, 1 reads)");
    EXPECT_EQ(reads, QStringList({"7"}));
}

// Here the tolerance passed to fromText is 50 ms. A pause of 1040 or 960 ms lies within 50 ms of
// the recorded 1000 ms and matches; 1100 and 900 lie outside.
TEST(JournalReplay, TheTimeIsCheckedWithinTheToleranceInRealTime) {
    const char* journal =
        "0 open COM3 /dev/pts/0 tool\n"
        "1 send 32\n"
        "1 pause 1000 ms\n"
        "1003 send 115\n"
        "1004 close COM3\n";
    for (const auto& [pause, matches] : {std::pair{1040, true}, std::pair{960, true},
                                         std::pair{1100, false}, std::pair{900, false}}) {
        QString error;
        // A fresh set and a fresh Program are built for each pause, since a replay moves forward
        // as it is played and keeps its first difference.
        auto set = JournalReplaySet::fromText(journal, 50, &error);
        ASSERT_TRUE(set);
        Program program;
        // Only COM3 opened in this journal, so port 3 is the one entry ports() holds.
        program.ports.attach(3, *set->ports().at(3));
        program.run(QStringLiteral("o3 s32 p%1 s115 c").arg(pause));
        // A null firstDifference means the run matched the recording, so its negation is compared
        // with the expected outcome.
        EXPECT_EQ(!set->firstDifference(), matches) << pause << ": " << set->verdict();
    }
}

TEST(JournalReplay, AJournalWithALineThatIsNoEventOrNoPortIsRefusedWithTheReason) {
    QString error;
    EXPECT_FALSE(
        JournalReplaySet::fromText("0 open COM3 /dev/pts/0 tool\n5 send 300\n", 0, &error));
    EXPECT_EQ(error,
              "Line 2 of the journal is no event (a send needs one byte, 0 to 255); mend "
              "or remove it.");
    // The only open failed, so no port is left to serve and the whole journal is refused.
    EXPECT_FALSE(JournalReplaySet::fromText(
        "0 open COM2 - probe\n1 error COM2 cannot be opened: no device is assigned to it.\n", 0,
        &error));
    EXPECT_EQ(error, "The journal records no port that opened: nothing to replay.");
    EXPECT_FALSE(JournalReplaySet::fromFile("/nonexistent/wire.log", 0, &error));
    // The path is named first; the rest of the message is the reason the file could not be read,
    // which varies by system and is not checked.
    EXPECT_TRUE(error.startsWith("The journal /nonexistent/wire.log cannot be read: "))
        << error.toStdString();
}
