#pragma once
// The support file: one .zip with what support needs to understand a fault at sea (the log,
// the wire journal and its check, the reports, the settings files with the database password
// hidden, and an about.txt on the program, the machine and its serial adapters).

#include <QDateTime>
#include <QString>
#include <functional>

#include "link/app_settings.h"
#include "worker/device_runner.h"

class QWidget;

namespace kt {

struct SupportSources {
    QString program;       // the program as run: TavrinKT, TavrinKT50ms, ktchannel, ktgain
    QString variant;       // what sets this program apart, for about.txt
    QString dataFolder;    // log.txt, wire.log, wire.1.log, comms.ini, banks.ini, reports
    QString settingsFile;  // the tavrinkt.ini in use
    QString databaseFile;  // tavrinkt.db
    PortMap ports;
    // What `kt-journal --check` prints for a journal file. The checker sits above this
    // module, so the program hands it in.
    std::function<QString(const QString& journalFile)> checkJournal;
    // The wizard's installation report as it stands now, while the wizard runs (the report
    // files are written only at Finish or when asked for); none elsewhere.
    std::function<QString()> installationSoFar = nullptr;
};

// The name of the report so far in the zip.
inline const QString kInstallationSoFarFile = QStringLiteral("installation-so-far.html");

// tavrinkt.ini with the value of every password key replaced by ***.
QByteArray withoutPasswords(const QByteArray& ini);

// about.txt: program, variant, version, Qt and OS, the tuning database's checksum, and the
// serial ports with their adapters and COM numbers.
QString aboutText(const SupportSources& sources, const AdapterList& adapters);

// tavrinkt-support-YYYYMMDD-HHMM.zip
QString supportFileName(const QDateTime& when);

// Writes the zip, replacing `zipFile` only once it is whole. Files that are missing are
// left out. Empty on success, else a message for the technician.
QString writeSupportFile(const SupportSources& sources, const QString& zipFile);

// Where to save: a save dialog that starts at `suggested`; empty when cancelled.
using SupportPathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
QString askSupportFilePath(QWidget* parent, const QString& suggested);

// "Save support file...": asks where (the default name in the data folder), writes, and
// says where the file went or why it could not be written.
void saveSupportFile(QWidget* parent, const SupportSources& sources, MessageSink& messages,
                     const SupportPathChooser& choosePath = askSupportFilePath);

}  // namespace kt
