#include "link/file_locations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "link/app_settings.h"
#include "link/file_owner.h"
#include "link/log.h"
#include "link/serial_link.h"
#include "link/settings_files.h"
#include "link/wire_journal.h"
#include "sim/virtual_clock.h"
#include "tests/support/pty.h"

using namespace kt;

namespace {

// A program folder with the installed tavrinkt.ini, and a per-user data folder not made yet.
struct Folders {
    QTemporaryDir root;
    QString program = root.filePath("opt/tavrinkt");
    QString userData = root.filePath("home/.local/share/TavrinKT");

    Folders() {
        QDir().mkpath(program);
        write(program + "/tavrinkt.ini", "[database]\npassword=INSTALLED\n");
    }
    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    // Writability as a test decides it: as root every folder can be written.
    WritableCheck programFolderWritable(bool writable) const {
        return [this, writable](const QString& folder) {
            return folder == program ? writable : isWritableFolder(folder);
        };
    }
};

}  // namespace

TEST(FileLocations, BesideTheProgramsWhereTheirFolderIsWritableElseInTheUserDataFolder) {
    struct Case {
        const char* name;
        bool programFolderWritable;
        bool userIni;
        bool expectUserData;
        const char* expectPassword;
    };
    const Case cases[] = {
        {"build or home install", true, false, false, "INSTALLED"},
        {"build, a stray user ini is not read", true, true, false, "INSTALLED"},
        {"package, installed ini", false, false, true, "INSTALLED"},
        {"package, user ini replaces the installed one", false, true, true, "OWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        if (c.userIni) {
            QDir().mkpath(folders.userData);
            Folders::write(folders.userData + "/tavrinkt.ini", "[database]\npassword=OWN\n");
        }
        Phrase error;
        const auto locations = fileLocations(folders.program, folders.userData, &error,
                                             folders.programFolderWritable(c.programFolderWritable));
        ASSERT_TRUE(locations) << error.english().toStdString();
        EXPECT_EQ(locations->programFolder, folders.program);
        const QString data = c.expectUserData ? folders.userData : folders.program;
        EXPECT_EQ(locations->dataFolder, data);
        EXPECT_TRUE(QDir(data).exists()) << "the data folder is created when missing";
        EXPECT_EQ(QDir(folders.userData).exists(), c.expectUserData || c.userIni)
            << "a build leaves the home folder alone";
        const AppSettings settings = AppSettings::read(locations->settingsFile);
        EXPECT_EQ(settings.databasePassword, c.expectPassword);
        EXPECT_EQ(settings.file, locations->settingsFile);
    }
}

TEST(FileLocations, AUserDataFolderThatCannotBeMadeIsNamed) {
    Folders folders;
    // A file where a parent folder should be: no user, root included, can make the folder.
    Folders::write(folders.root.filePath("home"), "not a folder");
    Phrase error;
    EXPECT_FALSE(fileLocations(folders.program, folders.userData, &error,
                               folders.programFolderWritable(false)));
    EXPECT_TRUE(error.english().contains(QDir::toNativeSeparators(folders.userData))) << error.english().toStdString();
    EXPECT_TRUE(error.english().contains(QDir::toNativeSeparators(folders.program))) << error.english().toStdString();

    // Nor one that exists but that this user cannot write.
    Folders other;
    QDir().mkpath(other.userData);
    const WritableCheck nothingWritable = [](const QString&) { return false; };
    error = {};
    EXPECT_FALSE(fileLocations(other.program, other.userData, &error, nothingWritable));
    EXPECT_FALSE(error.english().isEmpty());
}

// The real permission check, on a folder made read-only; root writes anywhere, so it is
// skipped there (the injected checks above cover the rule).
TEST(FileLocations, AReadOnlyProgramFolderSendsTheFilesToTheUserDataFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write into a read-only folder";
    Folders folders;
    ASSERT_TRUE(QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther));
    Phrase error;
    const auto locations = fileLocations(folders.program, folders.userData, &error);
    QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(locations) << error.english().toStdString();
    EXPECT_EQ(locations->dataFolder, folders.userData);

    const auto writable = fileLocations(folders.program, folders.userData, &error);
    ASSERT_TRUE(writable);
    EXPECT_EQ(writable->dataFolder, folders.program);
}

TEST(FileLocations, TheUserDataFolderFollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/technician/data");
    EXPECT_EQ(userDataFolder(), "/srv/technician/data/TavrinKT");
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

// ---- started with sudo: the files go where the user who called sudo has them ----

namespace {

InvokingUser technician(const QString& home) {
    return {QStringLiteral("technician"), home, 4321, 4321, {4321, 20}};
}

}  // namespace

TEST(FileLocations, SudoIsTheUserWhoCalledItOnlyWhenRootRunsForSomeoneElse) {
    const UserLookup known = [](const QString& name) -> std::optional<InvokingUser> {
        if (name != "technician") return std::nullopt;
        return technician("/home/technician");
    };
    struct Case {
        const char* name;
        const char* sudoUser;
        unsigned realUid;
        bool expectUser;
    };
    const Case cases[] = {
        {"sudo by the technician", "technician", 0, true},
        {"not sudo", "", 0, false},
        {"sudo -u technician from root's shell: the real user is not root", "technician", 4321,
         false},
        {"root calling sudo", "root", 0, false},
        {"a user the system does not know", "nobody-here", 0, false},
    };
    for (const Case& c : cases) {
        const auto user = sudoInvoker(QString::fromLatin1(c.sudoUser), c.realUid, known);
        EXPECT_EQ(user.has_value(), c.expectUser) << c.name;
        if (user) {
            EXPECT_EQ(user->home, "/home/technician") << c.name;
        }
    }
}

// The wizard under sudo decides as the tools, started by the same user without sudo, do: a
// program folder only root can write sends the files to that user's data folder, made and
// given to that user; a folder the user owns (a build) keeps them beside the programs.
TEST(FileLocations, UnderSudoTheFilesGoWhereTheUserWouldHaveThem) {
    if (geteuid() != 0) GTEST_SKIP() << "giving folders to another user needs root";
    Folders folders;
    const InvokingUser user = technician(folders.root.filePath("home"));
    QDir().mkpath(user.home);
    ASSERT_EQ(::chown(QFile::encodeName(user.home).constData(), user.uid, user.gid), 0);

    Phrase error;
    const auto installed = fileLocationsFor(user, folders.program, &error);
    ASSERT_TRUE(installed) << error.english().toStdString();
    EXPECT_EQ(installed->dataFolder, userDataFolderOf(user));
    ASSERT_TRUE(installed->forUser);
    for (const QString& made :
         {user.home + "/.local", user.home + "/.local/share", installed->dataFolder})
        EXPECT_EQ(QFileInfo(made).ownerId(), user.uid) << made.toStdString();
    EXPECT_TRUE(isWritableFolderFor(user, installed->dataFolder));

    // Files root wrote there during the run are the user's afterwards: the tools append.
    Folders::write(installed->dataFolder + "/log.txt", "\"a line\",#2026-12-13 10:00:00#\r\n");
    Folders::write(installed->dataFolder + "/other.txt", "not ours");
    handOverDataFolder(*installed);
    EXPECT_EQ(QFileInfo(installed->dataFolder + "/log.txt").ownerId(), user.uid);
    EXPECT_EQ(QFileInfo(installed->dataFolder + "/other.txt").ownerId(), 0u)
        << "only what the programs write is handed over";
    EXPECT_TRUE(sudoNote(*installed).contains("technician"));

    const QString build = folders.root.filePath("home/build");
    QDir().mkpath(build);
    ASSERT_EQ(::chown(QFile::encodeName(build).constData(), user.uid, user.gid), 0);
    const auto fromBuild = fileLocationsFor(user, build, &error);
    ASSERT_TRUE(fromBuild) << error.english().toStdString();
    EXPECT_EQ(fromBuild->dataFolder, build);
}

TEST(FileLocations, WritableForAUserFollowsOwnerGroupAndOthers) {
    if (geteuid() != 0) GTEST_SKIP() << "setting another owner needs root";
    QTemporaryDir dir;
    const InvokingUser user = technician(dir.path());
    const QByteArray path = QFile::encodeName(dir.path());
    struct Case {
        const char* name;
        unsigned uid, gid;
        QFile::Permissions permissions;
        bool writable;
    };
    const auto rx = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                    QFile::ReadOther | QFile::ExeOther;
    const Case cases[] = {
        {"the user's own", 4321, 4321, rx | QFile::WriteOwner, true},
        {"the user's own, read-only", 4321, 4321, rx, false},
        {"root's, group 20 may write", 0, 20, rx | QFile::WriteOwner | QFile::WriteGroup, true},
        {"root's only", 0, 0, rx | QFile::WriteOwner, false},
        {"anyone may write", 0, 0, rx | QFile::WriteOther, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(::chown(path.constData(), c.uid, c.gid), 0);
        ASSERT_TRUE(QFile::setPermissions(dir.path(), c.permissions));
        EXPECT_EQ(isWritableFolderFor(user, dir.path()), c.writable) << c.name;
    }
    EXPECT_EQ(::chown(path.constData(), 0, 0), 0);
}

// ---- started with sudo: what a run makes is the user's from the moment it exists ----

namespace {

// The environment sudo gives a program, for one test; put back as it was afterwards.
class SudoEnvironment {
  public:
    SudoEnvironment(const char* user, const char* uid, const char* gid) {
        set("SUDO_USER", user);
        set("SUDO_UID", uid);
        set("SUDO_GID", gid);
    }
    ~SudoEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

  private:
    void set(const char* name, const char* value) {
        saved_.emplace_back(name, qgetenv(name));
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

unsigned ownerOf(const QString& path) {
    return QFileInfo(path).ownerId();
}

}  // namespace

// Each kind of file at the one place that makes it: the log, the wire journal and its
// rotation, the settings files and the mapping copy (replacing a file an earlier root run
// left), and the folders made on the way. A killed run leaves nothing root's behind, as
// nothing waits for the end of the run to be handed over.
TEST(FileOwner, UnderSudoWhatARunMakesIsTheCallersFromTheStart) {
    if (geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
    struct Case {
        const char* user;  // SUDO_USER, with its SUDO_UID and SUDO_GID
        const char* id;
        unsigned expectedOwner;
    };
    const Case cases[] = {
        {"nobody", "65534", 65534},
        {"root", "0", 0},       // sudo called by root
        {nullptr, nullptr, 0},  // not sudo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user ? c.user : "not sudo");
        const SudoEnvironment sudo(c.user, c.id, c.id);
        QTemporaryDir root;
        const QString data = root.filePath("home/.local/share/TavrinKT");
        ASSERT_TRUE(makeFolders(data));
        EXPECT_EQ(ownerOf(root.path()), 0u) << "a folder that was there stays as it was";
        for (const QString& made : {root.filePath("home"), root.filePath("home/.local"), data})
            EXPECT_EQ(ownerOf(made), c.expectedOwner) << made.toStdString();

        sim::VirtualClock clock;
        Log(data + "/log.txt", clock).WriteLog("a line");
        {
            WireJournal journal(wireJournalPath(data), clock, /*rotateAtBytes=*/64);
            for (int i = 0; i < 20; ++i) journal.page(QStringLiteral("Form%1").arg(i));
        }
        ASSERT_TRUE(QFile::exists(data + "/wire.1.log")) << "the journal rotated";

        Folders::write(data + "/comms.ini", " 2   1 \r\n");  // left by an earlier root run
        const QString mapping = root.filePath("home/Plotvane");
        ASSERT_EQ(WriteSettingsFiles({data, mapping}, 2, 3, 4), std::nullopt);

        for (const char* name : {"log.txt", "wire.log", "wire.1.log", "comms.ini", "banks.ini"})
            EXPECT_EQ(ownerOf(data + '/' + name), c.expectedOwner) << name;
        EXPECT_EQ(ownerOf(mapping), c.expectedOwner);
        EXPECT_EQ(ownerOf(mapping + "/comms.ini"), c.expectedOwner);
    }
}

// Qt Serial Port locks a port with a file of root's under sudo, and a killed run leaves it: the
// user's next run could not replace it in the sticky lock folder. It is the caller's as soon as
// the port is open.
TEST(FileOwner, UnderSudoTheSerialPortsLockFileIsTheCallers) {
    if (geteuid() != 0) GTEST_SKIP() << "sudo's programs run as root";
    const SudoEnvironment sudo("nobody", "65534", "65534");
    test::Pty pty;
    RealClock clock;
    SerialLink link(clock, PortMap({{3, pty.slavePath}}));
    link.OpenPort(3, PortProfile::Probe);
    ASSERT_TRUE(link.isOpen());
    // Wherever Qt put it: a lock file of this port naming this process.
    const QString name = QStringLiteral("LCK..") + pty.slavePath.mid(5).replace(u'/', u'_');
    QStringList locks;
    for (const char* folder : {"/var/lock", "/run/lock", "/var/lock/lockdev", "/var/spool/locks",
                               "/var/spool/uucp", "/etc/locks", "/tmp", "/var/tmp"}) {
        const QString path = QDir(QString::fromLatin1(folder)).filePath(name);
        qint64 pid = 0;
        QString host, program;
        if (QLockFile(path).getLockInfo(&pid, &host, &program) && pid == getpid()) locks << path;
    }
    if (locks.isEmpty()) GTEST_SKIP() << "Qt made no lock file for " << name.toStdString();
    for (const QString& lock : locks) {
        EXPECT_EQ(ownerOf(lock), 65534u) << lock.toStdString();
        EXPECT_EQ(QFileInfo(lock).groupId(), 65534u) << lock.toStdString();
    }
    link.ReleaseAndClose();
    for (const QString& lock : locks) EXPECT_FALSE(QFile::exists(lock)) << "left after the close";
}

// Under sudo the mapping program's copy and the practice folder go to the home of the user
// who called sudo, as the data folder does, never to root's.
TEST(FileOwner, UnderSudoTheCallersHomeHoldsTheMappingCopyAndPractice) {
    if (geteuid() != 0) GTEST_SKIP() << "sudo's programs run as root";
    const auto nobody = lookUpUser("nobody");
    if (!nobody) GTEST_SKIP() << "no user nobody here";
    {
        const SudoEnvironment sudo("nobody", "65534", "65534");
        EXPECT_EQ(AppSettings::parse({}).mappingFolder, nobody->home + "/Plotvane");
        EXPECT_EQ(callingUserDataFolder(), userDataFolderOf(*nobody));
    }
    const SudoEnvironment notSudo(nullptr, nullptr, nullptr);
    EXPECT_EQ(AppSettings::parse({}).mappingFolder, QDir::homePath() + "/Plotvane");
    EXPECT_EQ(callingUserDataFolder(), userDataFolder());
}
