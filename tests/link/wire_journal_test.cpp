// wire.log: every event at the link, line by line, in the program's time; rotation at the
// size limit; a journal that cannot be written; reading it back.

#include "link/wire_journal.h"
#include "link/wire_journal_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "link/commands.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;

namespace {

// A far end that answers each byte with a fixed text.
class Answerer : public SimDevice {
  public:
    void receive(std::uint8_t, Ms) override { pending += answer; }
    std::string collect(Ms) override { return std::exchange(pending, {}); }
    std::string answer;
    std::string pending;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(WireJournal, RecordsEveryEventOfAnExchangeInTheProgramsTime) {
    QTemporaryDir dir;
    const QString path = wireJournalPath(dir.path());
    VirtualClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0)));
    SimPorts ports;
    Answerer unit;
    unit.answer = "s\x01";
    ports.attach(3, unit);
    {
        WireJournal journal(path, clock);
        MemoryLink link(clock, ports);
        link.setJournal(&journal);
        journal.programStarted("TavrinKT", "practice 10x");
        journal.page("Form3");
        EXPECT_THROW(link.OpenPort(2, PortProfile::Probe), LinkError);  // nothing on COM2
        link.OpenPort(3, PortProfile::ChannelPage);
        link.OpenPort(3, PortProfile::ChannelPage);  // already open: nothing happens
        link.SendByte(cmd::ATTENTION);
        link.Delay(100);
        link.ReadReply();
        clock.sleep(Ms(25));  // time passing outside a pause is not a pause
        link.ReadReply();     // nothing came
        journal.step("unload");
        link.ReleaseAndClose();
        EXPECT_THROW(link.SendByte(256), LinkError);  // refused: never sent, never recorded
        link.ClosePort();                             // already closed: no line
    }
    EXPECT_EQ(readAll(path),
              "0 start TavrinKT 2026-03-02T09:30:00.000 practice 10x\n"
              "0 page Form3\n"
              "0 open COM2 - probe\n"
              "0 error COM2 cannot be opened: the device is not present.\n"
              "0 open COM3 simulated channel page\n"
              "0 send 32\n"
              "0 pause 1000 ms\n"
              "1000 read 115 1\n"
              "1025 read none\n"
              "1025 step unload\n"
              "1025 send 33\n"
              "1025 close COM3\n"
              "1025 end\n");
}

TEST(WireJournal, AppendsEachRunAfterTheLast) {
    QTemporaryDir dir;
    const QString path = wireJournalPath(dir.path());
    VirtualClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0)));
    for (const char* program : {"TavrinKT", "ktgain"}) {
        WireJournal journal(path, clock);
        journal.programStarted(program, "serial ports");
    }
    EXPECT_EQ(readAll(path),
              "0 start TavrinKT 2026-03-02T09:30:00.000 serial ports\n0 end\n"
              "0 start ktgain 2026-03-02T09:30:00.000 serial ports\n0 end\n");
}

TEST(WireJournal, PastTheLimitTheJournalMovesToWire1AndOnlyOneOlderFileIsKept) {
    QTemporaryDir dir;
    const QString path = wireJournalPath(dir.path());
    const QString older = dir.path() + "/wire.1.log";
    VirtualClock clock;
    {
        WireJournal journal(path, clock, /*rotateAtBytes=*/20);
        journal.byteSent(1);  // "0 send 1\n": 9 bytes
        journal.byteSent(2);
        journal.byteSent(3);  // 27 bytes: past the limit, yet the file is still whole
        EXPECT_FALSE(QFile::exists(older));
        journal.byteSent(4);  // the line after it starts a new file
        EXPECT_EQ(readAll(older), "0 send 1\n0 send 2\n0 send 3\n");
        EXPECT_EQ(readAll(path), "0 send 4\n");
        for (int b = 5; b <= 7; ++b) journal.byteSent(b);
    }
    // The second move replaced the first older file: two files in all, nothing lost since.
    EXPECT_EQ(readAll(older), "0 send 4\n0 send 5\n0 send 6\n");
    EXPECT_EQ(readAll(path), "0 send 7\n0 end\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(WireJournal, AJournalThatCannotBeWrittenWarnsOnceAndTheExchangeGoesOn) {
    QTemporaryDir dir;
    VirtualClock clock;
    SimPorts ports;
    Answerer unit;
    unit.answer = "k";
    ports.attach(1, unit);
    QStringList warnings;
    {
        WireJournal journal(wireJournalPath(dir.path() + "/missing-folder"), clock);
        journal.onFailure = [&](const QString& reason) { warnings << reason; };
        MemoryLink link(clock, ports);
        link.setJournal(&journal);
        link.OpenPort(1, PortProfile::Tuning);
        link.SendByte(cmd::ATTENTION);
        link.Delay(5);
        EXPECT_EQ(link.ReadReply(), "k");
        link.ClosePort();
        EXPECT_EQ(link.trace().bytesText(), "32");
    }
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(warnings.value(0).isEmpty());
}

TEST(WireJournalReader, ReadsBackEveryEventTheJournalWrites) {
    const auto content = readWireJournal(
        "0 start TavrinKT 2026-03-02T09:30:00 practice 10x\n"
        "0 page Form3\n"
        "0 open COM2 - probe\n"
        "0 error COM2 cannot be opened: the device is not present.\n"
        "0 open COM3 /dev/pts/4 channel page\n"
        "0 send 32\n"
        "0 pause 1000 ms\n"
        "1000 read 115 0 255\n"
        "1025 read none\n"
        "1025 step unload\n"
        "1025 close COM3\n"
        "1025 end\r\n");
    EXPECT_TRUE(content.problems.empty());
    using Kind = JournalEvent::Kind;
    const auto& e = content.events;
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0].kind, Kind::Start);
    EXPECT_EQ(e[0].name, "TavrinKT");
    EXPECT_EQ(e[0].detail, "2026-03-02T09:30:00");
    EXPECT_EQ(e[0].mode, "practice 10x");
    EXPECT_EQ(e[2].kind, Kind::Open);
    EXPECT_EQ(e[2].port, 2);
    EXPECT_EQ(e[2].name, "");  // no device assigned
    EXPECT_EQ(e[3].name, "COM2 cannot be opened: the device is not present.");
    EXPECT_EQ(e[4].name, "/dev/pts/4");
    EXPECT_EQ(e[4].detail, "channel page");
    EXPECT_EQ(e[5].value, 32);
    EXPECT_EQ(e[6].value, 1000);
    EXPECT_EQ(e[7].at, 1000);
    EXPECT_EQ(e[7].bytes, std::string("s\0\xff", 3));
    EXPECT_EQ(e[8].kind, Kind::Read);
    EXPECT_EQ(e[8].bytes, "");
    EXPECT_EQ(e[9].name, "unload");
    EXPECT_EQ(e[10].port, 3);
    EXPECT_EQ(e[11].kind, Kind::End);
    EXPECT_EQ(e[11].line, 12);
}

TEST(WireJournalReader, ALineThatIsNoEventIsNamedAndTheRestIsStillRead) {
    const char* const broken[] = {
        "send 32",              // no time
        "-5 send 32",           // time before the start
        "12 sing 32",           // no such event
        "12 send 256",          // not a byte
        "12 send",              // byte missing
        "12 send 3 4",          // one byte a line
        "12 read 1 x",          // not a byte
        "12 read",              // neither bytes nor none
        "12 pause 200",         // unit missing
        "12 pause ms",          // length missing
        "12 open COM0 /dev/x probe",
        "12 open COM3 /dev/x",  // profile missing
        "12 close COMx",
        "12 end now",
        "12 page",
        "12 start TavrinKT",  // time missing
    };
    for (const char* line : broken) {
        const std::string text = std::string("1 send 32\n") + line + "\n2 read none";
        const auto content = readWireJournal(text);
        ASSERT_EQ(content.problems.size(), 1u) << line;
        EXPECT_EQ(content.problems[0].line, 2) << line;
        EXPECT_FALSE(content.problems[0].text.empty()) << line;
        EXPECT_EQ(content.events.size(), 2u) << line;
    }
}
