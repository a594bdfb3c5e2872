#include "link/file_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kt {

namespace {

const QString kSettingsName = QStringLiteral("tavrinkt.ini");

}  // namespace

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/TavrinKT");
}

std::optional<FileLocations> fileLocations(const QString& programFolder,
                                           const QString& dataFolderForUser, QString* error,
                                           const WritableCheck& writable) {
    if (writable(programFolder))
        return FileLocations{programFolder, programFolder, programFolder + u'/' + kSettingsName};

    if (!QDir().mkpath(dataFolderForUser) || !writable(dataFolderForUser)) {
        *error = QStringLiteral(
                     "The folder %1 cannot be created or written. The programs in %2 keep "
                     "their log, the port settings and the reports there, since their own "
                     "folder cannot be written. Check that folder's permissions and the free "
                     "space on the disk.")
                     .arg(QDir::toNativeSeparators(dataFolderForUser),
                          QDir::toNativeSeparators(programFolder));
        return std::nullopt;
    }
    const QString ownSettings = dataFolderForUser + u'/' + kSettingsName;
    return FileLocations{programFolder, dataFolderForUser,
                         QFileInfo::exists(ownSettings) ? ownSettings
                                                        : programFolder + u'/' + kSettingsName};
}

std::optional<FileLocations> programFileLocations(QString* error) {
    return fileLocations(QCoreApplication::applicationDirPath(), userDataFolder(), error);
}

}  // namespace kt
