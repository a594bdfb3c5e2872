/*
 * Writes the two one-line settings files and reads them back. The writers build each line from
 * numbers and replace each file through writeFileAtomically, which first tells the single watcher,
 * a shared value guarded by a mutex. The readers take at most the first 4 KB of a file and split
 * it into fields separated by blanks or commas. Each field must be a number from -32768 to 32767,
 * and then a per-file rule applies: comms.ini must hold whole pairs ending in a unit port of 1 to
 * 16, and banks.ini gives its last number.
 */
#include "link/settings_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <mutex>

#include "link/file_owner.h"

namespace kt {

namespace {

// Pads both sides with a blank, so 12 becomes " 12 ".
QByteArray printNumber(int value) { return " " + QByteArray::number(value) + " "; }

// Fields are numbers separated by blanks, commas or line ends (ASCII white space only): a
// table, one look per byte (the readers take any file, and the fuzzer's files are long).
constexpr std::array<bool, 256> kSeparators = [] {
    std::array<bool, 256> table{};
    // Only these seven bytes are separators; every other byte, including bytes of 128 and above,
    // belongs to a field.
    for (unsigned char c : {',', ' ', '\t', '\n', '\v', '\f', '\r'}) table[c] = true;
    return table;
}();

std::mutex watcherMutex;
// A function-local static, so the watcher exists before the first file write; every read and write
// of it goes through watcherMutex.
FileWriteWatcher& watcher() {
    static FileWriteWatcher current;
    return current;
}

bool isSeparator(char c) {
    return kSeparators[static_cast<unsigned char>(c)];
}

// A field's number: a plain decimal one ([+-] and up to nine digits) read from its bytes,
// anything else as QString::toInt reads it.
std::optional<int> fieldNumber(QByteArrayView field) {
    const bool sign = field.startsWith('+') || field.startsWith('-');
    const QByteArrayView digits = field.sliced(sign ? 1 : 0);
    int value = 0;
    // Nine digits at most keep the value below 1,000,000,000, so it cannot overflow an int;
    // "+0012" reads here as 12, while a lone "-" has no digits and is left to toInt, which refuses
    // it.
    bool plain = !digits.isEmpty() && digits.size() <= 9;
    for (qsizetype i = 0; plain && i < digits.size(); ++i) {
        plain = digits[i] >= '0' && digits[i] <= '9';
        if (plain) value = value * 10 + (digits[i] - '0');
    }
    if (plain) return field.startsWith('-') ? -value : value;
    bool ok = false;
    value = QString::fromLatin1(field).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QList<int>> numberFields(QByteArrayView content, const QString& name, Phrase* error) {
    QList<int> numbers;
    // Walks the bytes once, skipping separators and taking each run of other bytes as a field: "2,
    // 1\r\n" gives "2" and "1".
    for (qsizetype at = 0; at < content.size();) {
        if (isSeparator(content[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < content.size() && !isSeparator(content[at])) ++at;
        const QByteArrayView field = content.sliced(start, at - start);
        const std::optional<int> value = fieldNumber(field);
        // One bad field ends the whole read, even a valid int such as "40000"; the quoted text is
        // cut to 20 characters.
        if (!value || *value < -32768 || *value > 32767) {
            if (error) {
                *error = phrase("kt::SettingsFiles", "%1 holds \"%2\", which is not a number.")
                             .arg(name, QString::fromLatin1(field).left(20));
            }
            return std::nullopt;
        }
        numbers.append(*value);
    }
    return numbers;
}

// The first 4 KB of <folder>/<name>: a settings file is one short line.
std::optional<QByteArray> readStart(const QString& folder, const QString& name, Phrase* error) {
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = phrase("kt::SettingsFiles", "%1 was not found in %2.")
                         .arg(name, QFileInfo(file).absolutePath());
        }
        return std::nullopt;
    }
    // A longer file is cut at 4096 bytes, possibly inside a number; an empty file gives an empty
    // array, which the content readers refuse as holding nothing.
    return file.read(4096);
}

}  // namespace

QByteArray commsLine(int gpsPort, int devicePort) {
    return printNumber(gpsPort) + " " + printNumber(devicePort) + "\r\n";
}

QByteArray banksLine(int systemType) { return printNumber(systemType) + "\r\n"; }

void setFileWriteWatcher(FileWriteWatcher newWatcher) {
    std::lock_guard lock(watcherMutex);
    watcher() = std::move(newWatcher);
}

// Copied under the lock and called outside it, so a slow watcher does not hold the lock and one
// that calls setFileWriteWatcher does not deadlock.
void noteFileWrite(const QString& path) {
    FileWriteWatcher told;
    {
        std::lock_guard lock(watcherMutex);
        told = watcher();
    }
    if (told) told(path);
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error) {
    // Told before the open, so the watcher hears of every attempt, failed ones included.
    noteFileWrite(path);
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (opened) giveToSudoCaller(file);  // a new file replaces the old one, owner and all
    // A failed write skips commit, and the uncommitted QSaveFile discards its temporary file,
    // leaving the old file as it was.
    if (!opened || file.write(content) != content.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<Phrase> WriteSettingsFiles(const SettingsFolders& folders, int gpsPort,
                                         int devicePort, int systemType) {
    const QByteArray comms = commsLine(gpsPort, devicePort);
    QString error;
    const QString programComms = folders.program + QStringLiteral("/comms.ini");
    // Only this write decides the result; when it fails, neither of the other files is written.
    if (!writeFileAtomically(programComms, comms, &error)) {
        return phrase("kt::SettingsFiles", "%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(programComms), error);
    }
    // The mapping copy and banks.ini are best effort: the wizard goes on without them.
    makeFolders(folders.mapping);
    writeFileAtomically(folders.mapping + QStringLiteral("/comms.ini"), comms, nullptr);
    writeFileAtomically(folders.program + QStringLiteral("/banks.ini"), banksLine(systemType), nullptr);
    return std::nullopt;
}

std::optional<int> ReadCommsFile(const QString& folder, Phrase* error) {
    const auto content = readStart(folder, QStringLiteral("comms.ini"), error);
    return content ? ReadCommsContent(*content, error) : std::nullopt;
}

std::optional<int> ReadBanksFile(const QString& folder, Phrase* error) {
    const auto content = readStart(folder, QStringLiteral("banks.ini"), error);
    return content ? ReadBanksContent(*content, error) : std::nullopt;
}

std::optional<int> ReadCommsContent(const QByteArray& content, Phrase* error) {
    const auto numbers = numberFields(content, QStringLiteral("comms.ini"), error);
    if (!numbers) return std::nullopt;
    // Pairs of GPS port and unit port; the last pair wins.
    if (numbers->isEmpty() || numbers->size() % 2 != 0) {
        if (error) {
            *error = phrase("kt::SettingsFiles",
                            "comms.ini does not hold a GPS port and a unit port.");
        }
        return std::nullopt;
    }
    // " 2   1 \r\n" reads as [2, 1] and gives COM1; "2 1 3 5" gives 5; a lone "2" fails the pair
    // test, and 0 or 17 fails the range.
    const int port = numbers->last();
    if (port < 1 || port > 16) {
        if (error) {
            *error = phrase("kt::SettingsFiles",
                            "comms.ini names COM%1; the unit port must be 1 to 16.")
                         .arg(port);
        }
        return std::nullopt;
    }
    return port;
}

std::optional<int> ReadBanksContent(const QByteArray& content, Phrase* error) {
    const auto numbers = numberFields(content, QStringLiteral("banks.ini"), error);
    if (!numbers) return std::nullopt;
    if (numbers->isEmpty()) {
        if (error) {
            *error = phrase("kt::SettingsFiles", "banks.ini does not hold the number of channels.");
        }
        return std::nullopt;
    }
    // Any count of numbers is accepted and the last one is returned with no range check, so "4"
    // and "1 4" both give 4.
    return numbers->last();
}

}  // namespace kt
