#include "link/app_settings.h"

#include <QDir>
#include <QSettings>

namespace kt {

QString AppSettings::defaultMappingFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\Plotvane");
#else
    return QDir::homePath() + QStringLiteral("/Plotvane");
#endif
}

AppSettings AppSettings::load(const QString& programFolder) {
    AppSettings settings;
    settings.mappingFolder = defaultMappingFolder();
    QSettings ini(programFolder + QStringLiteral("/tavrinkt.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ports"));
    for (const QString& key : ini.childKeys()) {
        if (!key.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive)) continue;
        bool ok = false;
        const int com = key.mid(3).toInt(&ok);
        const QString device = ini.value(key).toString().trimmed();
        if (ok && com >= 1 && com <= 16 && !device.isEmpty()) settings.portDevices[com] = device;
    }
    ini.endGroup();
    settings.databasePassword = ini.value(QStringLiteral("database/password")).toString();
    const QString folder = ini.value(QStringLiteral("mapping/folder")).toString().trimmed();
    if (!folder.isEmpty()) settings.mappingFolder = folder;
    return settings;
}

QString PortMap::device(int com) const {
    if (auto it = devices_.find(com); it != devices_.end()) return it->second;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(com);
#else
    if (com >= 1 && com <= 4) return QStringLiteral("/dev/ttyS%1").arg(com - 1);
    if (com >= 5 && com <= 12) return QStringLiteral("/dev/ttyUSB%1").arg(com - 5);
    if (com >= 13 && com <= 16) return QStringLiteral("/dev/ttyACM%1").arg(com - 13);
    return QString();
#endif
}

QString PortMap::describe(int com) const {
    const QString dev = device(com);
    if (dev.isEmpty() || dev == QStringLiteral("COM%1").arg(com)) return QStringLiteral("COM%1").arg(com);
    return QStringLiteral("COM%1 (%2)").arg(com).arg(dev);
}

}  // namespace kt
