// Started with sudo, every file and folder a program makes belongs to the user who called
// sudo from the moment it exists, so that user's own runs append to the log and the wire
// journal and replace the rest, even after a run that was killed half-way.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr unsigned kCaller = 65534;  // nobody, the user who called sudo here

// Programs in a folder of the caller's (as a build in the home folder is, so their data folder
// is that folder and no home is made), run as root with the environment sudo gives them.
class SudoRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "sudo's programs run as root";
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid != kCaller) GTEST_SKIP() << "no user nobody here";
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
        QDir().mkpath(programs);
        const QString built = QFileInfo(QStringLiteral(KT_WIZARD_PROGRAM)).absolutePath();
        for (const char* name :
             {"TavrinKT", "ktgain", "libktcharts.so", "tavrinkt.db", "tavrinkt.ini", "kthelp.html"})
            ASSERT_TRUE(QFile::copy(built + '/' + name, programs + '/' + name)) << name;
        giveToCaller(programs);
        QDir().mkpath(home);
        giveToCaller(home);
        QDir().mkpath(rootsHome);
    }

    static void giveToCaller(const QString& path) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kCaller, kCaller), 0);
    }

    void startProgram(QProcess& process, const QString& name, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SUDO_USER", "nobody");
        env.insert("SUDO_UID", QString::number(kCaller));
        env.insert("SUDO_GID", QString::number(kCaller));
        env.insert("HOME", rootsHome);  // sudo gives root's home
        env.remove("XDG_DATA_HOME");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(programs + '/' + name, arguments);
    }

    int run(const QString& name, const QStringList& arguments) {
        QProcess process;
        startProgram(process, name, arguments);
        if (!process.waitForFinished(300000)) process.kill();
        process.waitForFinished();
        output = QString::fromLocal8Bit(process.readAll());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The serial port's lock on the simulated unit's terminal that a killed program leaves:
    // removed, as it would keep an ordinary user's later run off a terminal of that number.
    static void removeLockLeftBy(qint64 pid, const QString& output) {
        static const QRegularExpression terminal(QStringLiteral("/dev/pts/(\\d+)"));
        for (auto it = terminal.globalMatch(output); it.hasNext();) {
            QLockFile lock(QStringLiteral("/var/lock/LCK..pts_%1").arg(it.next().captured(1)));
            qint64 holder = 0;
            QString host, program;
            if (lock.getLockInfo(&holder, &host, &program) && holder == pid)
                lock.removeStaleLockFile();
        }
    }

    // Every file and folder below `folder` that is not the caller's.
    static QStringList notTheCallers(const QString& folder) {
        QStringList found;
        for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry(it.nextFileInfo());
            if (entry.ownerId() != kCaller || entry.groupId() != kCaller)
                found << QStringLiteral("%1 (%2:%3)")
                             .arg(entry.filePath())
                             .arg(entry.ownerId())
                             .arg(entry.groupId());
        }
        return found;
    }

    QTemporaryDir dir;
    QString programs = dir.filePath("programs");
    QString home = dir.filePath("home");       // the caller's
    QString rootsHome = dir.filePath("root");  // HOME under sudo
    QString output;
};

}  // namespace

// Killed once its log and wire journal exist: both are already the caller's.
TEST_F(SudoRun, AKilledRunLeavesItsFilesToTheCaller) {
    const QString practice = home + "/killed";
    QDir().mkpath(practice);
    giveToCaller(practice);
    {
        QFile comms(practice + "/comms.ini");  // as the caller's wizard left it: unit on COM3
        ASSERT_TRUE(comms.open(QIODevice::WriteOnly));
        comms.write(" 1   3 \r\n");
    }
    giveToCaller(practice + "/comms.ini");

    QProcess gain;
    startProgram(gain, "ktgain", {"--simulate", "--autopilot", "--simulation-folder", practice});
    ASSERT_TRUE(gain.waitForStarted());
    const QDeadlineTimer deadline(30000);
    while (!(QFile::exists(practice + "/log.txt") && QFile::exists(practice + "/wire.log")) &&
           !deadline.hasExpired() && gain.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_EQ(gain.state(), QProcess::Running)
        << "ended before it was killed: " << gain.readAll().toStdString();
    const qint64 pid = gain.processId();
    gain.kill();  // SIGKILL: nothing of the program's end runs
    gain.waitForFinished();
    removeLockLeftBy(pid, QString::fromLocal8Bit(gain.readAll()));
    ASSERT_TRUE(QFile::exists(practice + "/log.txt"));
    ASSERT_TRUE(QFile::exists(practice + "/wire.log"));
    EXPECT_EQ(notTheCallers(practice), QStringList());
}

// A whole installation, a tool after it and a support file: the practice folder and the
// folders made on the way, the log, the wire journal, comms.ini, banks.ini, the mapping copy,
// the report, the simulated unit's state and the zip are the caller's; root's home gets
// nothing.
TEST_F(SudoRun, EveryFileOfAWholeInstallationIsTheCallers) {
    const QString practice = home + "/practice/run";
    const QStringList practiceOptions{"--simulate", "--simulation-folder", practice};
    ASSERT_EQ(run("TavrinKT", practiceOptions + QStringList{"--autopilot", "--speed", "50"}), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains("Started with sudo")) << output.toStdString();
    ASSERT_EQ(run("ktgain", practiceOptions + QStringList{"--autopilot", "--speed", "50"}), 0)
        << output.toStdString();
    ASSERT_EQ(
        run("TavrinKT", practiceOptions + QStringList{"--support-file", practice + "/support.zip"}),
        0)
        << output.toStdString();

    for (const char* name : {"log.txt", "wire.log", "comms.ini", "banks.ini", "Plotvane/comms.ini",
                             "simulated-unit.json", "support.zip"})
        EXPECT_TRUE(QFile::exists(practice + '/' + name)) << name;
    EXPECT_FALSE(QDir(practice).entryList({"report-*.html"}, QDir::Files).isEmpty());
    EXPECT_EQ(notTheCallers(home), QStringList());
    EXPECT_EQ(QDir(rootsHome).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}
