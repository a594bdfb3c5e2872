#pragma once
// Started with sudo, a program works for the user who called sudo: every file and folder it
// makes is that user's from the moment it exists, so that user's own runs can append to the
// log and the wire journal and replace the rest, even after a run that was killed. Root's own
// runs (logged in as root, or sudo called by root) keep root's files.

#include <QString>
#include <optional>

class QFileDevice;

namespace kt {

struct FileOwner {
    unsigned uid = 0;
    unsigned gid = 0;
};

// The user who started this program with sudo (SUDO_UID and SUDO_GID, when the real user is
// root and they name someone else); nothing otherwise.
std::optional<FileOwner> sudoCaller();

// Gives a file or folder this program has just made to the user who started it with sudo;
// nothing when it was not started with sudo or when root does not own it.
void giveToSudoCaller(const QString& path);
// The same for an open file (a QSaveFile before its commit: the file has its owner before it
// takes its name).
void giveToSudoCaller(QFileDevice& file);

// QDir::mkpath, each folder it makes given to the user who started the program with sudo.
bool makeFolders(const QString& folder);

}  // namespace kt
