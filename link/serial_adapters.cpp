/*
 * Turns Qt Serial Port's list of available ports into SerialAdapter records, adds each one's
 * /dev/serial/by-id link, and formats adapters for messages. Matching goes through resolved, which
 * follows links to the canonical path. That lets a by-id link, a ttyUSB path and a port name be
 * compared with each other; adapterBehind uses it to find the adapter a mapped device leads to.
 */
#include "link/serial_adapters.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStringList>

namespace kt {

namespace {

const QString kStableNamesFolder = QStringLiteral("/dev/serial/by-id");

// Where a path finally leads; the path itself when it leads nowhere (a name only in a list).
QString resolved(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// device must already be canonical. Each link in the folder is resolved and compared with it in
// name order, so with several links to one device the first by name wins. A missing folder gives
// no entries and an empty name.
QString stableNameOf(const QString& device) {
    const QFileInfoList links =
        QDir(kStableNamesFolder).entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == device) return link.absoluteFilePath();
    }
    return {};
}

}  // namespace

AdapterList systemAdapters() {
    AdapterList adapters;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialAdapter adapter;
        adapter.device = info.systemLocation();
        adapter.portName = info.portName();
        adapter.description = info.description();
        adapter.manufacturer = info.manufacturer();
        if (info.hasVendorIdentifier()) adapter.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier()) adapter.productId = info.productIdentifier();
        adapter.serialNumber = info.serialNumber();
        // The device is resolved first, so one listed under a link still matches the canonical
        // path the by-id links lead to.
        adapter.stableName = stableNameOf(resolved(adapter.device));
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

QString adapterName(const SerialAdapter& adapter) {
    const QString maker = adapter.manufacturer.trimmed();
    const QString description = adapter.description.trimmed();
    // Example: maker FTDI with description "FTDI FT232R USB UART" gives the description alone;
    // description "USB UART" gives "FTDI USB UART".
    if (maker.isEmpty() || description.startsWith(maker, Qt::CaseInsensitive)) return description;
    if (description.isEmpty()) return maker;
    return maker + u' ' + description;
}

QString usbIdText(std::optional<unsigned> id) {
    // Example: 1027 (0x403) gives "0403"; width 4 pads with zeros.
    return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QStringLiteral("?");
}

QString adapterDetails(const SerialAdapter& adapter) {
    QStringList parts;
    if (const QString name = adapterName(adapter); !name.isEmpty()) parts << name;
    // The USB pair is shown when either id is known, with the unknown one shown as ?.
    if (adapter.vendorId || adapter.productId) {
        parts << QStringLiteral("USB %1:%2")
                     .arg(usbIdText(adapter.vendorId), usbIdText(adapter.productId));
    }
    if (!adapter.serialNumber.isEmpty())
        parts << QStringLiteral("serial number %1").arg(adapter.serialNumber);
    return parts.join(QStringLiteral(", "));
}

const SerialAdapter* adapterBehind(const QString& device, const AdapterList& adapters) {
    if (device.isEmpty()) return nullptr;
    const QString target = resolved(device);
    for (const SerialAdapter& adapter : adapters) {
        // A name matches when it equals the device as written or resolves to the same path. Empty
        // fields are skipped, so a missing stable name or port name never matches.
        for (const QString& name : {adapter.device, adapter.portName, adapter.stableName}) {
            if (!name.isEmpty() && (name == device || resolved(name) == target)) return &adapter;
        }
    }
    return nullptr;
}

QString describedPort(int com, const QString& details) {
    const QString name = QStringLiteral("COM%1").arg(com);
    return details.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, details);
}

}  // namespace kt
