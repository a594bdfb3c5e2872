#pragma once
// Which programs hold a serial port: a modem manager probing a new USB adapter, a terminal,
// a second wizard. Told by name and process id where a port cannot be opened and in
// --list-ports. On Linux the processes come from /proc (each one's open files and its name)
// and from the lock files serial programs leave (LCK..ttyUSB0 with the holder's pid);
// elsewhere nothing is found.

#include <QString>
#include <QStringList>
#include <vector>

#include "link/phrase.h"

namespace kt {

struct PortHolder {
    qint64 pid = 0;
    QString name;  // as the system names the process: "ModemManager", "minicom"
};

// Where the processes and the lock files are looked up; tests point it at their own.
struct ProcessTable {
    QString procFolder = QStringLiteral("/proc");
    // The folders serial programs keep their lock files in (the ones Qt Serial Port uses).
    QStringList lockFolders = {QStringLiteral("/var/lock"),
                               QStringLiteral("/etc/locks"),
                               QStringLiteral("/var/spool/locks"),
                               QStringLiteral("/var/spool/uucp"),
                               QStringLiteral("/tmp"),
                               QStringLiteral("/var/tmp"),
                               QStringLiteral("/var/lock/lockdev"),
                               QStringLiteral("/run/lock")};
    qint64 ownPid = 0;  // this program; 0 for the running one

    // The processes holding `device` open (by any of its names) or named in its lock file,
    // in process order, each once. Processes of another user (a modem manager running as
    // root) are found only where this user may read their open files.
    std::vector<PortHolder> holdersOf(const QString& device) const;
    // Running services known to claim new USB serial adapters: ModemManager, brltty.
    std::vector<PortHolder> adapterClaimers() const;
    // "minicom (process 4242)", "TavrinKT (process 17, this program)"
    Phrase describe(const PortHolder& holder) const;
    Phrase describe(const std::vector<PortHolder>& holders) const;
};

// "ModemManager (process 812) is running: it takes new USB serial adapters for itself and
// keeps them busy. Stop it (sudo systemctl stop ModemManager) and try again."
Phrase adapterClaimerNote(const PortHolder& claimer, const ProcessTable& processes);

// The lock file Qt Serial Port keeps for `device` while this program holds it open: Qt takes
// the first lock folder where the file already is or that it may write, so the first folder
// that holds it is where Qt put it. Empty where there is none.
QString serialLockFile(const QString& device, const ProcessTable& processes = {});

// The cause told when `device` is in use by another program: the holders by name and
// process id where they can be found, else a running adapter claimer as the likely one.
Phrase portInUseCause(const QString& device, const ProcessTable& processes = {});

}  // namespace kt
