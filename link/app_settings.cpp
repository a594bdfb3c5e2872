#include "link/app_settings.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstring>

#include "link/file_locations.h"

namespace kt {

QString AppSettings::defaultMappingFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\Plotvane");
#else
    return callingUserHome() + QStringLiteral("/Plotvane");
#endif
}

namespace {

// "key=value" lines by "section/key"; a later line wins. Keys before any section, or in
// [General], have no section.
using IniValues = std::map<QString, QString>;

// Where the first `a` or `b` lies in `text` from `from` on, or text.size(): found with memchr,
// not a loop over the bytes (the reader takes any file, and the fuzzer's files are long).
qsizetype firstOf(QByteArrayView text, qsizetype from, char a, char b) {
    if (from >= text.size()) return text.size();
    const char* start = text.data() + from;
    const auto length = static_cast<std::size_t>(text.size() - from);
    const auto* atA = static_cast<const char*>(std::memchr(start, a, length));
    const std::size_t beforeA = atA ? static_cast<std::size_t>(atA - start) : length;
    const auto* atB = static_cast<const char*>(std::memchr(start, b, beforeA));
    const char* first = atB ? atB : atA;
    return first ? first - text.data() : text.size();
}

// A line's text up to a ';' that is not inside double quotes.
QByteArrayView withoutComment(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = firstOf(line, 0, ';', '"'); i < line.size();
         i = firstOf(line, i + 1, ';', '"')) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            return line.first(i);
        }
    }
    return line;
}

QString unquoted(QByteArrayView value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.sliced(1, value.size() - 2);
    return QString::fromUtf8(value);
}

// The next line from `at` on; a CR alone ends a line too, as in files from old editors.
QByteArrayView nextLine(QByteArrayView content, qsizetype& at) {
    const qsizetype end = firstOf(content, at, '\n', '\r');
    const QByteArrayView line = content.sliced(at, end - at);
    at = end + 1;
    return line;
}

// The sections whose keys the settings read (see parse()).
bool sectionRead(const QString& section) {
    return section == QStringLiteral("ports") || section == QStringLiteral("database") ||
           section == QStringLiteral("mapping");
}

// Keys that can never be looked up are skipped before any text is made of them: those of
// other sections, and those before any section that name none ("ports/COM1=" does).
IniValues readIni(QByteArrayView content) {
    IniValues values;
    QString section;
    bool keysRead = false;
    for (qsizetype at = 0; at < content.size();) {
        const QByteArrayView line = withoutComment(nextLine(content, at)).trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = QString::fromUtf8(line.sliced(1, (close < 0 ? line.size() : close) - 1)).trimmed();
            if (section == QStringLiteral("General")) section.clear();
            keysRead = sectionRead(section);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        if (section.isEmpty() ? !line.first(equals).contains('/') : !keysRead) continue;
        QString key = QString::fromUtf8(line.first(equals)).trimmed();
        if (!section.isEmpty()) key = section + QLatin1Char('/') + key;
        values.insert_or_assign(std::move(key), unquoted(line.sliced(equals + 1)));
    }
    return values;
}

QString valueOf(const IniValues& values, const QString& key) {
    const auto it = values.find(key);
    return it == values.end() ? QString() : it->second;
}

}  // namespace

AppSettings AppSettings::read(const QString& settingsFile) {
    QFile file(settingsFile);
    // A missing or unreadable file leaves every setting at its default.
    AppSettings settings = parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    settings.file = settingsFile;
    return settings;
}

AppSettings AppSettings::load(const QString& folder) {
    return read(folder + QStringLiteral("/tavrinkt.ini"));
}

AppSettings AppSettings::parse(const QByteArray& content) {
    AppSettings settings;
    settings.mappingFolder = defaultMappingFolder();
    const IniValues ini = readIni(content);
    const QString ports = QStringLiteral("ports/");
    for (auto it = ini.lower_bound(ports); it != ini.end() && it->first.startsWith(ports); ++it) {
        const QString key = it->first.mid(ports.size());
        if (!key.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive)) continue;
        bool ok = false;
        const int com = key.mid(3).toInt(&ok);
        const QString device = it->second.trimmed();
        if (ok && com >= kFirstComPort && com <= kLastComPort && !device.isEmpty()) settings.portDevices[com] = device;
    }
    settings.databasePassword = valueOf(ini, QStringLiteral("database/password"));
    const QString folder = valueOf(ini, QStringLiteral("mapping/folder")).trimmed();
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

QString PortMap::details(int com, const AdapterList& adapters) const {
    const QString dev = device(com);
    QStringList parts;
    if (dev != QStringLiteral("COM%1").arg(com)) parts << dev;
    if (const SerialAdapter* adapter = adapterBehind(dev, adapters)) parts << adapterName(*adapter);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString PortMap::describe(int com, const AdapterList& adapters) const {
    return describedPort(com, details(com, adapters));
}

std::optional<int> PortMap::comOf(const SerialAdapter& adapter) const {
    const AdapterList one{adapter};
    for (int com = kFirstComPort; com <= kLastComPort; ++com) {
        if (adapterBehind(device(com), one)) return com;
    }
    return std::nullopt;
}

}  // namespace kt
