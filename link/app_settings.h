#pragma once
// tavrinkt.ini (beside the program, or the user's own: see link/file_locations.h): the COM
// port map, the tuning-database password and the mapping program's folder.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

#include "link/serial_adapters.h"

namespace kt {

struct AppSettings {
    std::map<int, QString> portDevices;  // [ports] COMn=device
    QString databasePassword;            // [database] password
    QString mappingFolder;               // [mapping] folder
    QString file;                        // the file these settings were read from

    // Reads the file; missing keys (or a missing file) keep their defaults.
    static AppSettings read(const QString& settingsFile);
    // Reads <folder>/tavrinkt.ini.
    static AppSettings load(const QString& folder);
    // The same from the file's content, whatever it holds. Lines are "[section]",
    // "key=value" and "; comment"; a value may be "quoted" to keep a ';' or blanks in it.
    // Backslashes and commas are part of the value (a Windows folder, a password).
    static AppSettings parse(const QByteArray& content);
    static QString defaultMappingFolder();
};

inline constexpr int kFirstComPort = 1;
inline constexpr int kLastComPort = 16;

// COM numbers to devices: Windows uses COMn itself; elsewhere the [ports] section, then the
// defaults COM1-4 = ttyS0-3, COM5-12 = ttyUSB0-7, COM13-16 = ttyACM0-3. The adapters behind
// the devices are asked of the system each time a port is described, so an adapter plugged
// in after the start is named too.
class PortMap {
public:
    PortMap() = default;
    explicit PortMap(std::map<int, QString> devices, AdapterSource adapters = systemAdapters)
        : devices_(std::move(devices)), adapters_(std::move(adapters)) {}
    QString device(int com) const;
    // "/dev/ttyUSB0, FTDI FT232R USB UART": the device and the adapter behind it, as far as
    // they are known (on Windows the adapter alone); empty when neither is.
    QString details(int com) const { return details(com, adapters()); }
    QString details(int com, const AdapterList& adapters) const;
    // "COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)" for messages and the log.
    QString describe(int com) const { return describe(com, adapters()); }
    QString describe(int com, const AdapterList& adapters) const;
    // The COM number whose device leads to the adapter, if any does.
    std::optional<int> comOf(const SerialAdapter& adapter) const;
    AdapterList adapters() const { return adapters_ ? adapters_() : AdapterList{}; }
    void set(int com, const QString& device) { devices_[com] = device; }

private:
    std::map<int, QString> devices_;
    AdapterSource adapters_ = systemAdapters;
};

}  // namespace kt
