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
#include <vector>

#include "link/phrase.h"

namespace kt {

// The user a program started with sudo works for: the one who called sudo. The wizard run
// with sudo and the tools run without it then share one data folder.
struct InvokingUser {
    QString name;
    QString home;
    unsigned uid = 0;
    unsigned gid = 0;
    std::vector<unsigned> groups;  // every group the user is in
};
using UserLookup = std::function<std::optional<InvokingUser>(const QString& name)>;
// The password database's entry and groups of a user, if there is one.
std::optional<InvokingUser> lookUpUser(const QString& name);
// Under sudo (SUDO_USER names a user other than root, and the real user is root): that user.
std::optional<InvokingUser> sudoInvoker(const QString& sudoUser, unsigned realUid,
                                        const UserLookup& lookUp = lookUpUser);
// Whether that user could write into a folder (by its owner, group and other permissions).
bool isWritableFolderFor(const InvokingUser& user, const QString& folder);
// ~/.local/share/TavrinKT of that user.
QString userDataFolderOf(const InvokingUser& user);
// The user who called sudo to start the running program, if it was started so.
std::optional<InvokingUser> programSudoInvoker();

struct FileLocations {
    QString programFolder;  // kthelp.html, tavrinkt.db
    QString dataFolder;     // log.txt, wire.log, comms.ini, banks.ini, reports
    QString settingsFile;   // the tavrinkt.ini to read
    // Started with sudo: the user the data folder and the files in it belong to.
    std::optional<InvokingUser> forUser = std::nullopt;
};

// Whether this user can write into a folder. Injected in tests: as root every folder is.
using WritableCheck = std::function<bool(const QString& folder)>;
bool isWritableFolder(const QString& folder);

// The per-user data folder shared by every program: ~/.local/share/TavrinKT on Linux.
QString userDataFolder();
// The home and the per-user data folder of the user who called the running program: under sudo
// those of the user who called sudo, not root's.
QString callingUserHome();
QString callingUserDataFolder();

// The locations for programs in programFolder, the data folder created when it is needed and
// missing. Nothing, with *error saying why, when the program folder cannot be written and the
// data folder cannot be created or written.
std::optional<FileLocations> fileLocations(const QString& programFolder,
                                           const QString& dataFolderForUser, Phrase* error,
                                           const WritableCheck& writable = isWritableFolder);

// The locations as `user` would have them, for a program started by that user with sudo:
// the program folder where that user could write it, else that user's data folder, made
// and given to that user.
std::optional<FileLocations> fileLocationsFor(const InvokingUser& user,
                                              const QString& programFolder, Phrase* error);

// The same for the running program.
std::optional<FileLocations> programFileLocations(Phrase* error);

// Started with sudo: the data folder and the files in it that root owns are given to the user
// (the tools, run without sudo, must append to the log). What a run makes is that user's
// from the start; this mends what an earlier run left to root. Nothing otherwise.
void handOverDataFolder(const FileLocations& locations);
// Started with sudo: a line saying where the files go and whose they are; else empty.
QString sudoNote(const FileLocations& locations);

}  // namespace kt
