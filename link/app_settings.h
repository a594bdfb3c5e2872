#pragma once
// tavrinkt.ini (beside the program, or the user's own: see link/file_locations.h): the COM
// port map, the tuning-database password and the mapping program's folder.

#include <QByteArray>
#include <QString>
#include <map>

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

// COM numbers to devices: Windows uses COMn itself; elsewhere the [ports] section, then the
// defaults COM1-4 = ttyS0-3, COM5-12 = ttyUSB0-7, COM13-16 = ttyACM0-3.
class PortMap {
public:
    PortMap() = default;
    explicit PortMap(std::map<int, QString> devices) : devices_(std::move(devices)) {}
    QString device(int com) const;
    // "COM3 (/dev/ttyUSB0)" for messages.
    QString describe(int com) const;
    void set(int com, const QString& device) { devices_[com] = device; }

private:
    std::map<int, QString> devices_;
};

}  // namespace kt
