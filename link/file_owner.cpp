/*
 * Hands files and folders made by root back to the user who ran sudo, named by SUDO_UID and
 * SUDO_GID. makeFolders creates a path and then gives each folder it created to that user.
 */
#include "link/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kt {

namespace {

std::optional<unsigned> idFromEnvironment(const char* name) {
    bool ok = false;
    // An unset or non-numeric variable fails toUInt and gives nothing.
    const unsigned id = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? std::optional<unsigned>(id) : std::nullopt;
}

}  // namespace

std::optional<FileOwner> sudoCaller() {
    if (::getuid() != 0) return std::nullopt;
    const auto uid = idFromEnvironment("SUDO_UID");
    const auto gid = idFromEnvironment("SUDO_GID");
    // Both ids are needed, and a caller who is root itself has nothing to be given.
    if (!uid || !gid || *uid == 0) return std::nullopt;
    return FileOwner{*uid, *gid};
}

void giveToSudoCaller(const QString& path) {
    const auto caller = sudoCaller();
    if (!caller) return;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Only a path root owns is changed.
    if (::lstat(name.constData(), &status) != 0 || status.st_uid != 0) return;
    // Not followed: a link root made is given, never what it points at.
    (void)::lchown(name.constData(), caller->uid, caller->gid);
}

void giveToSudoCaller(QFileDevice& file) {
    const auto caller = sudoCaller();
    const int handle = file.handle();
    // A closed device has no handle and is left alone.
    if (!caller || handle < 0) return;
    struct stat status {};
    if (::fstat(handle, &status) != 0 || status.st_uid != 0) return;
    (void)::fchown(handle, caller->uid, caller->gid);
}

bool makeFolders(const QString& folder) {
    const QString wanted = QDir::cleanPath(QDir(folder).absolutePath());
    QString firstMissing;
    // Walks up to the first existing ancestor, keeping the highest missing folder. For example,
    // with /a present, /a/b/c gives /a/b.
    for (QString path = wanted; !QFileInfo::exists(path); path = QFileInfo(path).path()) {
        firstMissing = path;
        // Stops at the root so the walk cannot loop.
        if (QFileInfo(path).path() == path) break;  // the root: nothing above it
    }
    if (!QDir().mkpath(wanted)) return false;
    // Nothing was missing, so nothing changes owner.
    if (firstMissing.isEmpty()) return true;
    // From the deepest folder made up to the first one that was missing.
    for (QString path = wanted;; path = QFileInfo(path).path()) {
        giveToSudoCaller(path);
        if (path == firstMissing) break;
    }
    return true;
}

}  // namespace kt
