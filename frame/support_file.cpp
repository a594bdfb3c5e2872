/*
 * Gathers the files support asks for into one zip and writes it. supportEntries collects the data
 * folder's files, the settings file with its password values hidden by withoutPasswords, the
 * journal check, the wizard's report so far and about.txt. writeZip then streams them through
 * libarchive into a QSaveFile, which replaces the target only when committed. saveSupportFile asks
 * for a path, writes the zip and tells the technician where it went or why it failed.
 */
#include "frame/support_file.h"

#include <archive.h>
#include <archive_entry.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <memory>
#include <utility>
#include <vector>

#include "frame/help_window.h"
#include "link/file_owner.h"
#include "link/phrase.h"
#include "link/wire_journal.h"

#ifndef KT_VERSION
#error "KT_VERSION must be set by the build"
#endif

namespace kt {

namespace {

// One file in the zip: its name inside the archive and its bytes.
struct Entry {
    QString name;
    QByteArray content;
};

// Nothing when the file cannot be opened, so a missing file is left out rather than stored empty.
std::optional<QByteArray> fileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Only the key decides, after lower-casing, stripping comment marks and dropping any section
// before the last '/'. For "  ; Database/Password = secret" the key becomes "password", so the
// line comes back as "  ; Database/Password = ***". A line without '=' is returned untouched. When
// the key has no '/', lastIndexOf gives -1 and mid(0) keeps the whole key.
QByteArray redactedLine(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return line;
    // A commented-out password is hidden too.
    QByteArray key = line.first(equals).trimmed().toLower();
    while (key.startsWith(';') || key.startsWith('#')) key = key.mid(1).trimmed();
    key = key.mid(key.lastIndexOf('/') + 1);
    if (key != "password") return line;
    qsizetype value = equals + 1;  // the blanks after '=' stay, the value goes
    while (value < line.size() && (line[value] == ' ' || line[value] == '\t')) ++value;
    // An empty value still becomes "***", so the zip never shows whether a password was set.
    return line.first(value) + "***";
}

// A missing or unreadable database is reported with its path instead of failing the support file.
QString databaseChecksum(const QString& databaseFile) {
    QFile file(databaseFile);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("not found (%1)").arg(databaseFile);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QStringLiteral("SHA-256 %1 (%2)")
        .arg(QString::fromLatin1(hash.result().toHex()), QDir::toNativeSeparators(databaseFile));
}

// "-" for an empty value, so no line in about.txt is left blank.
QString field(const QString& value) {
    return value.isEmpty() ? QStringLiteral("-") : value;
}

// The USB ids line is filled only when either id is non-zero; the COM number comes from
// PortMap::comOf, which tries each COM in range.
QString adapterSection(const SerialAdapter& adapter, const PortMap& ports) {
    const std::optional<int> com = ports.comOf(adapter);
    const QString ids = adapter.vendorId || adapter.productId
                            ? QStringLiteral("vendor %1, product %2")
                                  .arg(usbIdText(adapter.vendorId), usbIdText(adapter.productId))
                            : QString();
    return QStringLiteral(
               "  %1\n"
               "    description:   %2\n"
               "    maker:         %3\n"
               "    USB ids:       %4\n"
               "    serial number: %5\n"
               "    stable name:   %6\n"
               "    port map:      %7\n")
        .arg(adapter.device, field(adapter.description), field(adapter.manufacturer), field(ids),
             field(adapter.serialNumber), field(adapter.stableName),
             com ? QStringLiteral("COM%1").arg(*com) : QStringLiteral("no COM number"));
}

// The files of the data folder support reads, as they are; the missing ones left out.
std::vector<Entry> dataFiles(const QString& dataFolder) {
    QStringList names{QStringLiteral("log.txt"), QStringLiteral("wire.log"),
                      QStringLiteral("wire.1.log"), QStringLiteral("comms.ini"),
                      QStringLiteral("banks.ini")};
    // Report files are added after the fixed names, sorted by name.
    names += QDir(dataFolder).entryList({QStringLiteral("report-*.html")}, QDir::Files, QDir::Name);
    std::vector<Entry> entries;
    for (const QString& name : names) {
        if (auto content = fileContent(QDir(dataFolder).filePath(name)))
            entries.push_back({name, std::move(*content)});
    }
    return entries;
}

// The order in the zip: data files, tavrinkt.ini (named so whatever the settings file's path), the
// journal check, the report so far, and about.txt last.
std::vector<Entry> supportEntries(const SupportSources& sources) {
    std::vector<Entry> entries = dataFiles(sources.dataFolder);
    if (auto ini = fileContent(sources.settingsFile))
        entries.push_back({QStringLiteral("tavrinkt.ini"), withoutPasswords(*ini)});
    const QString journal = wireJournalPath(sources.dataFolder);
    // The check runs only when a checker was handed in and wire.log exists; empty output is
    // replaced by a note, so wire-check.txt shows the check ran.
    if (sources.checkJournal && QFileInfo::exists(journal)) {
        QString check = sources.checkJournal(journal);
        if (check.isEmpty())
            check = QStringLiteral("kt-journal --check found nothing in wire.log.\n");
        entries.push_back({QStringLiteral("wire-check.txt"), check.toUtf8()});
    }
    if (sources.installationSoFar) {
        // The report is added only when it has text.
        if (const QString report = sources.installationSoFar(); !report.isEmpty())
            entries.push_back({kInstallationSoFarFile, report.toUtf8()});
    }
    entries.push_back(
        {QStringLiteral("about.txt"), aboutText(sources, sources.ports.adapters()).toUtf8()});
    return entries;
}

// libarchive writes through this into the save file, so a failed write leaves no half zip.
la_ssize_t writeToSaveFile(archive*, void* file, const void* data, size_t size) {
    // A negative count from QSaveFile becomes -1, which libarchive takes as a failed write.
    const qint64 written = static_cast<QSaveFile*>(file)->write(static_cast<const char*>(data),
                                                                static_cast<qint64>(size));
    return written < 0 ? -1 : static_cast<la_ssize_t>(written);
}

QString writeZip(const std::vector<Entry>& entries, QSaveFile& file) {
    // The deleter frees the archive on every early return below.
    const std::unique_ptr<archive, int (*)(archive*)> zip(archive_write_new(), archive_write_free);
    archive_write_set_format_zip(zip.get());
    // No open or close callbacks: the QSaveFile is already open, and the caller commits or cancels
    // it.
    if (archive_write_open2(zip.get(), &file, nullptr, writeToSaveFile, nullptr, nullptr) !=
        ARCHIVE_OK)
        return QString::fromUtf8(archive_error_string(zip.get()));
    // Every entry gets the same modification time, the moment of writing.
    const time_t now = QDateTime::currentSecsSinceEpoch();
    for (const Entry& e : entries) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(),
                                                                             archive_entry_free);
        const QByteArray name = e.name.toUtf8();
        archive_entry_set_pathname(entry.get(), name.constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), e.content.size());
        archive_entry_set_mtime(entry.get(), now, 0);
        // The first failed header or data write ends the zip with libarchive's message.
        if (archive_write_header(zip.get(), entry.get()) != ARCHIVE_OK ||
            archive_write_data(zip.get(), e.content.constData(),
                               static_cast<size_t>(e.content.size())) < 0)
            return QString::fromUtf8(archive_error_string(zip.get()));
    }
    // Closing writes the zip's directory at the end, so a failure here also leaves the file
    // unusable.
    if (archive_write_close(zip.get()) != ARCHIVE_OK)
        return QString::fromUtf8(archive_error_string(zip.get()));
    return {};
}

Phrase cannotWrite(const QString& zipFile, const QString& why) {
    return phrase("SupportFile",
                  "The support file could not be written to %1: %2. Choose a folder you "
                  "can write to (your home folder or a USB stick) and try again.")
        .arg(QDir::toNativeSeparators(zipFile), why);
}

// Empty on success, else why not: in English for the terminal, in the technician's language
// for the window.
Phrase writeSupportZip(const SupportSources& sources, const QString& zipFile) {
    // QSaveFile writes to a temporary file; zipFile is replaced only by commit().
    QSaveFile file(zipFile);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(zipFile, file.errorString());
    giveToSudoCaller(file);
    // On failure the temporary file is discarded; the file's own error is preferred, as it names
    // the disk problem, and libarchive's message is used otherwise.
    if (const QString error = writeZip(supportEntries(sources), file); !error.isEmpty()) {
        file.cancelWriting();
        return cannotWrite(zipFile,
                           file.error() != QFileDevice::NoError ? file.errorString() : error);
    }
    // Committing can still fail while flushing or renaming onto zipFile.
    if (!file.commit()) return cannotWrite(zipFile, file.errorString());
    return QString();
}

}  // namespace

// Line ends are copied byte for byte, so CRLF files and blank lines survive. For
// "a=1\r\npassword=x\n" the output is "a=1\r\npassword=***\n".
QByteArray withoutPasswords(const QByteArray& ini) {
    QByteArray out;
    out.reserve(ini.size());
    qsizetype at = 0;
    while (at < ini.size()) {
        qsizetype end = at;
        while (end < ini.size() && ini[end] != '\n' && ini[end] != '\r') ++end;
        out += redactedLine(ini.sliced(at, end - at));
        at = end;
        while (at < ini.size() && (ini[at] == '\n' || ini[at] == '\r')) out += ini[at++];
    }
    return out;
}

// Qt is reported both as loaded at run time and as built against, since the two can differ; the
// time written is in UTC.
QString aboutText(const SupportSources& sources, const AdapterList& adapters) {
    QString text = QStringLiteral(
                       "Program:         %1\n"
                       "Variant:         %2\n"
                       "Version:         %3\n"
                       "Qt:              %4 (built with %5)\n"
                       "Operating system: %6, %7 %8 (%9)\n")
                       .arg(sources.program, sources.variant, QStringLiteral(KT_VERSION),
                            QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR),
                            QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                            QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    text += QStringLiteral("Tuning database: %1\n").arg(databaseChecksum(sources.databaseFile));
    text +=
        QStringLiteral("Settings file:   %1\n").arg(QDir::toNativeSeparators(sources.settingsFile));
    text +=
        QStringLiteral("Data folder:     %1\n").arg(QDir::toNativeSeparators(sources.dataFolder));
    text += QStringLiteral("Written:         %1\n\n")
                .arg(QDateTime::currentDateTimeUtc().toString(
                    QStringLiteral("yyyy-MM-dd hh:mm:ss 'UTC'")));
    // With no adapters the text ends with a note instead of an empty port list.
    if (adapters.empty())
        return text + QStringLiteral("Serial ports: none found on this machine.\n");
    text += QStringLiteral("Serial ports:\n");
    for (const SerialAdapter& adapter : adapters) text += adapterSection(adapter, sources.ports);
    return text;
}

// Minute precision: two saves in the same minute suggest the same name.
QString supportFileName(const QDateTime& when) {
    return when.toString(QStringLiteral("'tavrinkt-support-'yyyyMMdd-hhmm'.zip'"));
}

// The English text of the failure, for the terminal; empty on success.
QString writeSupportFile(const SupportSources& sources, const QString& zipFile) {
    return writeSupportZip(sources, zipFile).english();
}


QString askSupportFilePath(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, saveSupportFileText(), suggested,
        QCoreApplication::translate("SupportFile", "Zip files (*.zip)"));
}

void saveSupportFile(QWidget* parent, const SupportSources& sources, MessageSink& messages,
                     const SupportPathChooser& choosePath) {
    // The suggested name uses local time and lies in the data folder.
    const QString suggested =
        QDir(sources.dataFolder).filePath(supportFileName(QDateTime::currentDateTime()));
    const QString zipFile = choosePath(parent, suggested);
    // An empty path means the dialog was cancelled: nothing is written or shown.
    if (zipFile.isEmpty()) return;
    const Phrase error = writeSupportZip(sources, zipFile);
    const QString title = QStringLiteral("Tavrin KT");
    // Success is judged on the English text; the technician sees the phrase in the window's
    // language.
    if (!error.english().isEmpty()) {
        messages.show(title, error.shown());
        return;
    }
    const QFileInfo saved(zipFile);
    messages.show(title,
                  QCoreApplication::translate("SupportFile",
                                              "The support file is saved:\n%1\nin the folder\n%2"
                                              "\n\nSend this one file to support.")
                      .arg(saved.fileName(), QDir::toNativeSeparators(saved.absolutePath())));
}

}  // namespace kt
