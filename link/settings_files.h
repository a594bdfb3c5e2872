#pragma once
// comms.ini (GPS port, unit port) and banks.ini (system type): one line each, numbers in
// the numeric print layout (blank, digits, blank), CR LF.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "link/phrase.h"

namespace kt {

// " 2   1 \r\n" for GPS on COM2 and the unit on COM1.
QByteArray commsLine(int gpsPort, int devicePort);
// " 4 \r\n"
QByteArray banksLine(int systemType);

struct SettingsFolders {
    QString program;  // comms.ini and banks.ini the tools read
    QString mapping;  // the mapping program's copy of comms.ini
};

// Writes the program folder's comms.ini, then (errors ignored) the mapping copy and
// banks.ini. Each file is replaced atomically. Returns why when the program folder's
// comms.ini could not be written, nothing on success.
std::optional<Phrase> WriteSettingsFiles(const SettingsFolders& folders, int gpsPort,
                                         int devicePort, int systemType);

// The unit port of the last line of <folder>/comms.ini; empty with *error set when the
// file is missing or malformed.
std::optional<int> ReadCommsFile(const QString& folder, Phrase* error);
// The last value of <folder>/banks.ini; empty with *error set when missing or malformed.
std::optional<int> ReadBanksFile(const QString& folder, Phrase* error);

// The same from a file's content (at most its first 4 KB are read from the file).
std::optional<int> ReadCommsContent(const QByteArray& content, Phrase* error);
std::optional<int> ReadBanksContent(const QByteArray& content, Phrase* error);

// Replaces a file as a whole (temporary file, then rename): no half-written files. It waits
// for the disk (the file is synced), so the wizard calls it from device work only.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error);

// Told the path of each file the program is about to write (writeFileAtomically, the
// report's reserved name, each append to log.txt), on the thread that writes it: the tests
// check that no file is written on the window thread. None by default.
using FileWriteWatcher = std::function<void(const QString& path)>;
void setFileWriteWatcher(FileWriteWatcher watcher);
// Tells the watcher, if one is set.
void noteFileWrite(const QString& path);

}  // namespace kt
