/*
 * Chooses where the programs read and write their files, and under sudo makes that choice as the
 * calling user would. programFileLocations finds the sudo caller through SUDO_USER and the
 * password database. It then checks folders against that user's owner, group and other permission
 * bits, not root's. Folders and files root creates for that user are chowned to them, so later
 * runs without sudo can write there. Without sudo, the plain process-writability check and the
 * process's own data folder are used.
 */
#include "link/file_locations.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "link/file_owner.h"

namespace kt {

namespace {

const QString kSettingsName = QStringLiteral("tavrinkt.ini");

}  // namespace

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/TavrinKT");
}

std::optional<FileLocations> fileLocations(const QString& programFolder,
                                           const QString& dataFolderForUser, Phrase* error,
                                           const WritableCheck& writable) {
    // Program folder writable: it holds the data and the settings file too.
    if (writable(programFolder))
        return FileLocations{programFolder, programFolder, programFolder + u'/' + kSettingsName};

    // On this path `error` is written, so the caller must pass a valid pointer.
    if (!makeFolders(dataFolderForUser) || !writable(dataFolderForUser)) {
        *error = phrase("kt::FileLocations",
                        "The folder %1 cannot be created or written. The programs in %2 keep "
                        "their log, the port settings and the reports there, since their own "
                        "folder cannot be written. Check that folder's permissions and the free "
                        "space on the disk.")
                     .arg(QDir::toNativeSeparators(dataFolderForUser),
                          QDir::toNativeSeparators(programFolder));
        return std::nullopt;
    }
    const QString ownSettings = dataFolderForUser + u'/' + kSettingsName;
    // The user's own tavrinkt.ini wins only if it already exists; otherwise the installed one is
    // read.
    return FileLocations{programFolder, dataFolderForUser,
                         QFileInfo::exists(ownSettings) ? ownSettings
                                                        : programFolder + u'/' + kSettingsName};
}

std::optional<InvokingUser> lookUpUser(const QString& name) {
    const passwd* entry = ::getpwnam(name.toLocal8Bit().constData());
    if (!entry) return std::nullopt;
    InvokingUser user{
        name, QString::fromLocal8Bit(entry->pw_dir), entry->pw_uid, entry->pw_gid, {}};
    // Starts with room for 64 groups. When the user has more, getgrouplist fails and sets `count`
    // to the number needed, and the call is repeated with that size.
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        ::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count);
    }
    // Guards against a negative count before resizing.
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    user.groups.assign(groups.begin(), groups.end());
    return user;
}

std::optional<InvokingUser> sudoInvoker(const QString& sudoUser, unsigned realUid,
                                        const UserLookup& lookUp) {
    // Nothing unless the real user is root and SUDO_USER names a non-root user.
    if (realUid != 0 || sudoUser.isEmpty() || sudoUser == QStringLiteral("root"))
        return std::nullopt;
    return lookUp(sudoUser);
}

bool isWritableFolderFor(const InvokingUser& user, const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) return false;
    // Follows Unix order: an owner gets only the owner bit, even when the group bit would allow
    // writing. Group members get the group bit and everyone else the other bit.
    if (info.ownerId() == user.uid) return info.permission(QFile::WriteOwner);
    const bool inGroup =
        info.groupId() == user.gid ||
        std::find(user.groups.begin(), user.groups.end(), info.groupId()) != user.groups.end();
    if (inGroup) return info.permission(QFile::WriteGroup);
    return info.permission(QFile::WriteOther);
}

QString userDataFolderOf(const InvokingUser& user) {
    return user.home + QStringLiteral("/.local/share/TavrinKT");
}

std::optional<InvokingUser> programSudoInvoker() {
    return sudoInvoker(qEnvironmentVariable("SUDO_USER"), ::getuid());
}

QString callingUserHome() {
    const auto invoker = programSudoInvoker();
    return invoker ? invoker->home : QDir::homePath();
}

QString callingUserDataFolder() {
    const auto invoker = programSudoInvoker();
    return invoker ? userDataFolderOf(*invoker) : userDataFolder();
}

namespace {

// Gives `path` to the user when root made it.
void giveToUser(const QString& path, const InvokingUser& user) {
    // Only root-owned paths change hands, and chown's result is ignored.
    if (QFileInfo(path).ownerId() != 0) return;
    (void)::chown(QFile::encodeName(path).constData(), user.uid, user.gid);
}

// The folders of `folder` below the user's home that root made, the folder itself included.
void giveFoldersToUser(const QString& folder, const InvokingUser& user) {
    const QString home = QDir::cleanPath(user.home);
    // Walks up from the folder and stops before the home itself. For example,
    // /home/u/.local/share/TavrinKT visits TavrinKT, share, then .local.
    for (QString path = QDir::cleanPath(folder); path.startsWith(home + u'/');
         path = QFileInfo(path).path())
        giveToUser(path, user);
}

}  // namespace

std::optional<FileLocations> fileLocationsFor(const InvokingUser& user,
                                              const QString& programFolder, Phrase* error) {
    const QString dataFolder = userDataFolderOf(user);
    if (!isWritableFolderFor(user, programFolder)) {
        // Made as root and handed over first, so the check below, done with the user's
        // permissions, can succeed on it.
        QDir().mkpath(dataFolder);
        giveFoldersToUser(dataFolder, user);
    }
    auto locations =
        fileLocations(programFolder, dataFolder, error,
                      [&user](const QString& folder) { return isWritableFolderFor(user, folder); });
    // Setting forUser is what makes handOverDataFolder and sudoNote act.
    if (locations) locations->forUser = user;
    return locations;
}

std::optional<FileLocations> programFileLocations(Phrase* error) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const auto invoker = programSudoInvoker();
    // No sudo caller: the process's own data folder and plain writability apply.
    if (!invoker) return fileLocations(programFolder, userDataFolder(), error);
    auto locations = fileLocationsFor(*invoker, programFolder, error);
    if (locations) handOverDataFolder(*locations);
    return locations;
}

void handOverDataFolder(const FileLocations& locations) {
    if (!locations.forUser) return;
    giveToUser(locations.dataFolder, *locations.forUser);
    // Only what the programs write: the data folder may be a program folder the user owns.
    const QStringList written{QStringLiteral("log.txt"), QStringLiteral("wire*.log"),
                              QStringLiteral("comms.ini"), QStringLiteral("banks.ini"),
                              QStringLiteral("report-*.html")};
    const QDir folder(locations.dataFolder);
    // Only these name patterns, including hidden files matching them, are handed over.
    for (const QString& name : folder.entryList(written, QDir::Files | QDir::Hidden))
        giveToUser(folder.filePath(name), *locations.forUser);
}

QString sudoNote(const FileLocations& locations) {
    if (!locations.forUser) return {};
    return QStringLiteral(
               "Started with sudo: the log, the port settings and the reports go to "
               "%1 and belong to the user %2, as when %2 starts the programs.")
        .arg(QDir::toNativeSeparators(locations.dataFolder), locations.forUser->name);
}

}  // namespace kt
