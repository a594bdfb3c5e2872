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
