#include "link/port_holders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <set>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kt {

namespace {

// A service that takes new USB serial adapters for itself, and how to stop it.
struct AdapterClaimer {
    const char* name;  // its process name
    const char* stop;
};
constexpr AdapterClaimer kAdapterClaimers[] = {
    {"ModemManager", "sudo systemctl stop ModemManager"},
    {"brltty", "sudo apt remove brltty"},
};

// More holders than this are counted, not named.
constexpr std::size_t kHoldersNamed = 3;

std::vector<qint64> processIds(const QString& procFolder) {
    std::vector<qint64> pids;
    const QStringList names = QDir(procFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number && pid > 0) pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

QString processFolder(const QString& procFolder, qint64 pid) {
    return procFolder + u'/' + QString::number(pid);
}

// Empty when there is no such process.
QString processName(const QString& procFolder, qint64 pid) {
    QFile comm(processFolder(procFolder, pid) + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// What a symbolic link points to, as written in it ("/dev/ttyUSB0", "socket:[123]").
QString linkTarget(const QString& path) {
#ifdef Q_OS_UNIX
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    if (length > 0) return QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
#else
    Q_UNUSED(path);
#endif
    return {};
}

// The device as given and as the system has it (a /dev/serial/by-id/ name leads to ttyUSBn).
QStringList deviceNames(const QString& device) {
    QStringList names{QDir::cleanPath(device)};
    const QString real = QFileInfo(device).canonicalFilePath();
    if (!real.isEmpty() && !names.contains(real)) names << real;
    return names;
}

bool holdsOpen(const QString& procFolder, qint64 pid, const QStringList& devices) {
    const QDir fds(processFolder(procFolder, pid) + QStringLiteral("/fd"));
    const QStringList entries =
        fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.begin(), entries.end(), [&](const QString& fd) {
        return devices.contains(linkTarget(fds.filePath(fd)));
    });
}

// The lock file names serial programs use for a device: "LCK..ttyUSB0" for /dev/ttyUSB0,
// "LCK..pts_3" for /dev/pts/3.
QStringList lockFileNames(const QStringList& devices) {
    QStringList names;
    for (QString device : devices) {
        if (device.startsWith(QStringLiteral("/dev/"))) device = device.mid(5);
        names << QStringLiteral("LCK..") + device.replace(u'/', u'_');
    }
    return names;
}

// The pid a lock file names on its first line (Qt's lock files and the UUCP ones alike).
qint64 lockOwner(const QString& file) {
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    const QByteArray first = lock.readLine(64).trimmed();
    bool number = false;
    const qint64 pid = first.toLongLong(&number);
    return number ? pid : 0;
}

}  // namespace

QString serialLockFile(const QString& device, const ProcessTable& processes) {
    const QString name = lockFileNames({device}).value(0);
    for (const QString& folder : processes.lockFolders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

std::vector<PortHolder> ProcessTable::holdersOf(const QString& device) const {
    if (device.isEmpty()) return {};
    const QStringList devices = deviceNames(device);
    std::set<qint64> pids;
    for (const qint64 pid : processIds(procFolder)) {
        if (holdsOpen(procFolder, pid, devices)) pids.insert(pid);
    }
    for (const QString& folder : lockFolders) {
        for (const QString& name : lockFileNames(devices)) {
            if (const qint64 pid = lockOwner(QDir(folder).filePath(name)); pid > 0)
                pids.insert(pid);
        }
    }
    std::vector<PortHolder> holders;
    for (const qint64 pid : pids) {
        // A lock file left behind by a process that has ended holds nothing.
        const QString name = processName(procFolder, pid);
        if (!name.isEmpty()) holders.push_back({pid, name});
    }
    return holders;
}

std::vector<PortHolder> ProcessTable::adapterClaimers() const {
    std::vector<PortHolder> claimers;
    for (const qint64 pid : processIds(procFolder)) {
        const QString name = processName(procFolder, pid);
        for (const AdapterClaimer& claimer : kAdapterClaimers) {
            if (name == QLatin1String(claimer.name)) claimers.push_back({pid, name});
        }
    }
    return claimers;
}

Phrase ProcessTable::describe(const PortHolder& holder) const {
    const qint64 self = ownPid ? ownPid : QCoreApplication::applicationPid();
    const Phrase text = holder.pid == self
                            ? phrase("PortHolders", "%1 (process %2, this program)")
                            : phrase("PortHolders", "%1 (process %2)");
    return text.arg(holder.name, QString::number(holder.pid));
}

Phrase ProcessTable::describe(const std::vector<PortHolder>& holders) const {
    Phrase named;
    for (std::size_t i = 0; i < holders.size() && i < kHoldersNamed; ++i) {
        const Phrase one = describe(holders[i]);
        named = i == 0 ? one : named + Phrase(QStringLiteral(", ")) + one;
    }
    if (holders.size() <= kHoldersNamed) return named;
    return phrase("PortHolders", "%1 and %2 more")
        .arg(named, QString::number(holders.size() - kHoldersNamed));
}

Phrase adapterClaimerNote(const PortHolder& claimer, const ProcessTable& processes) {
    for (const AdapterClaimer& known : kAdapterClaimers) {
        if (claimer.name != QLatin1String(known.name)) continue;
        return phrase("PortHolders",
                      "%1 is running: it takes new USB serial adapters for itself and keeps them "
                      "busy. Stop it (%2) and try again.")
            .arg(processes.describe(claimer), QLatin1String(known.stop));
    }
    return {};
}

Phrase portInUseCause(const QString& device, const ProcessTable& processes) {
    const std::vector<PortHolder> holders = processes.holdersOf(device);
    if (!holders.empty())
        return phrase("PortHolders",
                      "it is in use by another program: %1. Close that program and try again.")
            .arg(processes.describe(holders));
    // A service running as another user keeps its open files to itself; name it by its kind.
    const std::vector<PortHolder> claimers = processes.adapterClaimers();
    if (!claimers.empty())
        return phrase("PortHolders", "it is in use by another program. %1")
            .arg(adapterClaimerNote(claimers.front(), processes));
    return phrase("PortHolders",
                  "it is in use by another program. Close that program and try again.");
}

}  // namespace kt
