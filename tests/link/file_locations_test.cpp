#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "link/app_settings.h"
#include "link/file_locations.h"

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
        QString error;
        const auto locations = fileLocations(folders.program, folders.userData, &error,
                                             folders.programFolderWritable(c.programFolderWritable));
        ASSERT_TRUE(locations) << error.toStdString();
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
    QString error;
    EXPECT_FALSE(fileLocations(folders.program, folders.userData, &error,
                               folders.programFolderWritable(false)));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folders.userData))) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folders.program))) << error.toStdString();

    // Nor one that exists but that this user cannot write.
    Folders other;
    QDir().mkpath(other.userData);
    const WritableCheck nothingWritable = [](const QString&) { return false; };
    error.clear();
    EXPECT_FALSE(fileLocations(other.program, other.userData, &error, nothingWritable));
    EXPECT_FALSE(error.isEmpty());
}

// The real permission check, on a folder made read-only; root writes anywhere, so it is
// skipped there (the injected checks above cover the rule).
TEST(FileLocations, AReadOnlyProgramFolderSendsTheFilesToTheUserDataFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write into a read-only folder";
    Folders folders;
    ASSERT_TRUE(QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther));
    QString error;
    const auto locations = fileLocations(folders.program, folders.userData, &error);
    QFile::setPermissions(folders.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(locations) << error.toStdString();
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

    QString error;
    const auto installed = fileLocationsFor(user, folders.program, &error);
    ASSERT_TRUE(installed) << error.toStdString();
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
    ASSERT_TRUE(fromBuild) << error.toStdString();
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
