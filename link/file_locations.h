#pragma once
// Where every program finds its files. The program folder holds what is installed with the
// programs: kthelp.html, tavrinkt.db and the default tavrinkt.ini. What the programs write
// (log.txt, wire.log, comms.ini, banks.ini, the reports) stays beside them where that folder
// can be written (a build, an install into the home folder); where it cannot (the system
// package under /opt) it goes to one per-user data folder that all programs share, so the
// tools find what the wizard wrote. A tavrinkt.ini in the data folder replaces the installed
// one.

#include <QString>
#include <functional>
#include <optional>

namespace kt {

struct FileLocations {
    QString programFolder;  // kthelp.html, tavrinkt.db
    QString dataFolder;     // log.txt, wire.log, comms.ini, banks.ini, reports
    QString settingsFile;   // the tavrinkt.ini to read
};

// Whether this user can write into a folder. Injected in tests: as root every folder is.
using WritableCheck = std::function<bool(const QString& folder)>;
bool isWritableFolder(const QString& folder);

// The per-user data folder shared by every program: ~/.local/share/TavrinKT on Linux.
QString userDataFolder();

// The locations for programs in programFolder, the data folder created when it is needed and
// missing. Nothing, with *error saying why, when the program folder cannot be written and the
// data folder cannot be created or written.
std::optional<FileLocations> fileLocations(const QString& programFolder,
                                           const QString& dataFolderForUser, QString* error,
                                           const WritableCheck& writable = isWritableFolder);

// The same for the running program.
std::optional<FileLocations> programFileLocations(QString* error);

}  // namespace kt
