// Who holds a serial port: a real pseudo-terminal held by a child process and by this one,
// lock files in both formats, a modem manager that hides its open files, and --list-ports.

#include "link/port_holders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "link/port_listing.h"
#include "link/serial_link.h"
#include "tests/support/marked_translation.h"
#include "tests/support/pty.h"

using namespace kt;
using kt::test::Pty;

namespace {

// Reads this process's name from /proc/self/comm, or gives empty text when that cannot be read;
// holder names are compared with it.
QString ownName() {
    QFile comm("/proc/self/comm");
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

// A child that holds `device` open as a terminal program would, until the test ends.
struct HoldingChild {
    // The shell opens the device read-write on descriptor 3 and exec replaces the shell with
    // sleep, so the holder's pid is the child's pid; the loop waits up to 250 × 20 ms = 5 s for
    // /proc to show the open file.
    explicit HoldingChild(const QString& device) {
        child.start("/bin/sh", {"-c", "exec sleep 60 3<>" + device});
        child.waitForStarted();
        for (int i = 0; i < 250 && !holds(device); ++i) QThread::msleep(20);
    }
    // Each test declares the Pty before the child, so the child is killed and reaped before the
    // pseudo-terminal is destroyed.
    ~HoldingChild() {
        child.kill();
        child.waitForFinished();
    }
    bool holds(const QString& device) const {
        // Scans the real /proc and matches on pid alone, so other holders of the same device do
        // not count.
        for (const PortHolder& holder : ProcessTable().holdersOf(device))
            if (holder.pid == child.processId()) return true;
        return false;
    }
    QProcess child;
};

// A /proc of our own: processes by pid with their name and open files.
struct FakeProc {
    // Each process gets a comm file ending in a newline and, for each open file, a symlink in fd
    // numbered from 3, leaving 0 to 2 free as for standard streams.
    void process(qint64 pid, const QByteArray& name, const QStringList& openFiles = {}) {
        const QString folder = dir.filePath(QString::number(pid));
        QDir().mkpath(folder + "/fd");
        QFile comm(folder + "/comm");
        ASSERT_TRUE(comm.open(QIODevice::WriteOnly));
        comm.write(name + '\n');
        for (int fd = 0; fd < openFiles.size(); ++fd)
            QFile::link(openFiles[fd], folder + "/fd/" + QString::number(fd + 3));
    }
    // Reads the fake folder and no lock folders; with this table, pid 1 is described as this
    // program, as the last check of the several-holders test shows.
    ProcessTable table() const { return {dir.path(), {}, 1}; }
    QTemporaryDir dir;
};

}  // namespace

TEST(PortHolders, AChildHoldingARealPortIsNamedWithItsProcessId) {
    Pty pty;
    HoldingChild terminal(pty.slavePath);
    ASSERT_TRUE(terminal.holds(pty.slavePath));
    // The holder is described by its process name and pid from the real process table.
    const QString held = QStringLiteral("sleep (process %1)").arg(terminal.child.processId());
    EXPECT_EQ(ProcessTable().describe(ProcessTable().holdersOf(pty.slavePath)).english(), held);
    // The system error text "Device or resource busy" selects the in-use wording, which names the
    // holder and ends with the advice to close it.
    const QString text =
        openFailureText("COM5 (" + pty.slavePath + ")", pty.slavePath, "Device or resource busy")
            .english();
    EXPECT_EQ(text, "COM5 (" + pty.slavePath +
                        ") cannot be opened: it is in use by another program: " + held +
                        ". Close that program and try again.");
}

// A second wizard: the port's lock file and open file lead to this program.
TEST(PortHolders, APortThisProgramHoldsIsNamedAsThisProgram) {
    Pty pty;
    RealClock clock;
    // Two links in one process map COM3 to the same pseudo-terminal; the second open must fail as
    // PortInUse and name this process with its pid and "this program".
    SerialLink first(clock, PortMap({{3, pty.slavePath}}));
    first.OpenPort(3, PortProfile::Probe);
    SerialLink second(clock, PortMap({{3, pty.slavePath}}));
    try {
        second.OpenPort(3, PortProfile::Probe);
        FAIL() << "a port held by this program opened a second time";
    } catch (const LinkError& e) {
        EXPECT_EQ(e.kind(), LinkError::Kind::PortInUse);
        const QString text = QString::fromStdString(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("it is in use by another program: %1 (process %2, "
                                                 "this program)")
                                      .arg(ownName())
                                      .arg(QCoreApplication::applicationPid())))
            << text.toStdString();
    }
    // Once the first link closes, the second opens, so the refusal came from the first holder
    // alone.
    first.ClosePort();
    second.OpenPort(3, PortProfile::Probe);  // let go: free again
    EXPECT_TRUE(second.isOpen());
}

TEST(PortHolders, LockFilesNameTheirLiveOwnerInEitherFormat) {
    QTemporaryDir locks;
    const qint64 self = QCoreApplication::applicationPid();
    // Two lock formats: a pid line followed by program and host lines, and a pid right-justified
    // in ten columns. The device's slash under /dev becomes an underscore in the lock name, as in
    // LCK..pts_97. A pid with no running process, or no number at all, names nobody.
    const std::pair<QString, QByteArray> files[] = {
        {"LCK..ttyKT7", QByteArray::number(self) + "\nTavrinKT\nboat-pc\n"},  // Qt's
        {"LCK..pts_97", QByteArray::number(self).rightJustified(10) + '\n'},  // UUCP
        {"LCK..ttyKT8", "999999999\nTavrinKT\nboat-pc\n"},                    // its owner ended
        {"LCK..ttyKT9", "garbage\n"},
    };
    for (const auto& [name, content] : files) {
        QFile lock(locks.filePath(name));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(content);
    }
    // The lock folders are searched in order and a folder that does not exist is skipped.
    const ProcessTable table{"/proc", {"/no/such/folder", locks.path()}, 0};
    const std::vector<PortHolder> none;
    for (const char* device : {"/dev/ttyKT7", "/dev/pts/97"}) {
        const auto holders = table.holdersOf(device);
        ASSERT_EQ(holders.size(), 1u) << device;
        EXPECT_EQ(holders[0].pid, self);
        EXPECT_EQ(holders[0].name, ownName());
    }
    // A device with no lock file and the empty device path both give no holders.
    for (const char* device : {"/dev/ttyKT8", "/dev/ttyKT9", "/dev/ttyKT6", ""})
        EXPECT_TRUE(table.holdersOf(device).empty()) << device;
}

// A modem manager runs as root: its open files cannot be seen, so it is named by its kind.
TEST(PortHolders, BusyWithoutAVisibleHolderNamesARunningAdapterClaimer) {
    struct Case {
        std::vector<std::pair<qint64, QByteArray>> processes;
        QString cause;
    };
    // With no visible holder, a running process whose name is exactly one of the known claimers is
    // named with its pid and the command to stop it; unrelated processes are ignored, and a longer
    // name that merely contains a claimer's name, as in the third case, leaves the generic advice.
    const Case cases[] = {
        {{{812, "ModemManager"}, {900, "bash"}},
         "it is in use by another program. ModemManager (process 812) is running: it takes new "
         "USB serial adapters for itself and keeps them busy. Stop it (sudo systemctl stop "
         "ModemManager) and try again."},
        {{{433, "brltty"}},
         "it is in use by another program. brltty (process 433) is running: it takes new USB "
         "serial adapters for itself and keeps them busy. Stop it (sudo apt remove brltty) and "
         "try again."},
        {{{900, "bash"}, {901, "modemmanager-gui"}},
         "it is in use by another program. Close that program and try again."},
    };
    for (const Case& c : cases) {
        FakeProc proc;
        for (const auto& [pid, name] : c.processes) proc.process(pid, name);
        EXPECT_EQ(portInUseCause("/dev/ttyUSB0", proc.table()).english(), c.cause);
    }
}

TEST(PortHolders, SeveralHoldersAreNamedUpToThreeThenCounted) {
    FakeProc proc;
    // Six processes hold ttyUSB0: three are named and 6 − 3 = 3 are counted, including pid 46. Pid
    // 45 holds only ttyUSB1; its socket entry is not a device.
    for (qint64 pid : {40, 41, 42, 43, 44}) proc.process(pid, "minicom", {"/dev/ttyUSB0"});
    proc.process(45, "bash", {"/dev/ttyUSB1", "socket:[123]"});
    proc.process(46, "ktgain", {"/dev/ttyUSB0"});
    EXPECT_EQ(proc.table().describe(proc.table().holdersOf("/dev/ttyUSB0")).english(),
              "minicom (process 40), minicom (process 41), minicom (process 42) and 3 more");
    EXPECT_EQ(proc.table().describe(proc.table().holdersOf("/dev/ttyUSB1")).english(),
              "bash (process 45)");
    EXPECT_EQ(proc.table().describe(PortHolder{1, "TavrinKT"}).english(),
              "TavrinKT (process 1, this program)");
}

// The window shows the cause in its language, every piece of it; the log keeps the English.
TEST(PortHolders, TheCauseIsShownTranslatedAndKeptInEnglish) {
    FakeProc proc;
    proc.process(4242, "minicom", {"/dev/ttyUSB0"});
    // The marked translation prefixes each translated piece with [xx] for the two contexts, so
    // shown() proves the sentence and the holder description are translated as separate pieces
    // while english() stays unmarked for the log.
    const test::MarkedTranslation translated({"PortHolders", "kt::SerialLink"});
    const Phrase cause = portInUseCause("/dev/ttyUSB0", proc.table());
    EXPECT_EQ(cause.english(),
              "it is in use by another program: minicom (process 4242). Close that program and "
              "try again.");
    EXPECT_EQ(cause.shown(),
              "[xx] it is in use by another program: [xx] minicom (process 4242). Close that "
              "program and try again.");
    // The system error text "Permission denied" selects the permission wording instead of the
    // in-use one.
    const Phrase denied = openFailureText("COM1 (/dev/null)", "/dev/null", "Permission denied");
    EXPECT_TRUE(denied.english().startsWith(
        "COM1 (/dev/null) cannot be opened: you have no permission to use it."));
    EXPECT_TRUE(denied.shown().startsWith(
        "[xx] COM1 (/dev/null) cannot be opened: [xx] you have no permission to use it."));
}

TEST(PortHolders, ListPortsNamesHoldersAndARunningModemManager) {
    FakeProc proc;
    proc.process(812, "ModemManager");
    proc.process(4242, "minicom", {"/dev/ttyUSB0"});
    // Only ttyUSB0 has a holder, so its holder line follows its COM5 line and "in use by" appears
    // exactly once; the running claimer holds no port and gets a line of its own.
    const AdapterList adapters{
        {"/dev/ttyUSB0", "ttyUSB0", "FT232R USB UART", "FTDI", 0x0403, 0x6001, "A1", ""},
        {"/dev/ttyUSB1", "ttyUSB1", "CP2102", "Silicon Labs", 0x10c4, 0xea60, "B2", ""}};
    const PortMap map({}, [adapters] { return adapters; });
    const ProcessTable table = proc.table();
    const QString text = portListing(map, adapters, "/etc/tavrinkt/tavrinkt.ini", &table);
    EXPECT_TRUE(text.contains("-> COM5\n      in use by minicom (process 4242)\n  /dev/ttyUSB1"))
        << text.toStdString();
    EXPECT_EQ(text.count("in use by"), 1) << text.toStdString();
    EXPECT_TRUE(
        text.contains("\nModemManager (process 812) is running: it takes new USB serial "
                      "adapters for itself and keeps them busy. Stop it (sudo systemctl "
                      "stop ModemManager) and try again.\n"))
        << text.toStdString();
    // Without a process table the listing is as it always was.
    EXPECT_FALSE(portListing(map, adapters, "/etc/tavrinkt/tavrinkt.ini").contains("process"));
}
