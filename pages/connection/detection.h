#pragma once
// Finding the unit and the GPS on the COM ports: the device procedures of Form3, kept
// apart from its widgets. Every error on a port only means "nothing on this port".

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/app_settings.h"
#include "link/link.h"
#include "link/log.h"

namespace kt {

// Hears of a port that did not open because another program holds it: why, as the window
// shows it, naming that program ("COM5 (/dev/ttyUSB0) cannot be opened: it is in use by ...").
using PortHeld = std::function<void(const QString& why)>;

// COM1..COM16 that can be opened with the probe profile, in ascending order. The log names
// each with the device and adapter behind it; `held` hears of each port another program holds.
// A close ends it between two ports ("Listing the COM ports stopped: ...").
std::vector<int> listFreePorts(Link& link, Log& log, const PortHeld& held = nullptr);

// "1 , 3 , 4 , " for the free-port label.
QString freePortsText(const std::vector<int>& ports);

// GPS data starts with "$GP"; other talkers ($GN, $GL) are not taken for the GPS.
bool isGpsData(const Reply& reply);

struct SystemKind {
    QString text;    // in English; shown translated in context "Form3"
    int systemType;  // number of channels
};
// The system type code (characters 3-4 of the identity); empty for a code not known.
std::optional<SystemKind> systemKindOf(const std::string& identity);

// What one port that answered with the identity prefix told the unit scan.
struct UnitAnswer {
    int port = 0;
    QString portDetails;   // the device and adapter behind the port (Link::portDetails)
    std::string identity;  // first 8 characters of the identity reply
    std::string version;   // first 8 characters of the version reply
};

// "KT" and the serial digits (characters 5-8 of the identity).
QString serialNumberOf(const std::string& identity);

// Hears which port a scan turns to, just before it is opened (for the technician to see):
// "COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)".
using PortProbed = std::function<void(const QString& port)>;

// Asks every port for the unit's identity. `found` hears of each port that answered, in
// port order, so the last one wins; each answer's serial number and port go to the log.
// A close ends it, as the GPS scan, between two ports ("Port detection stopped: ...").
void scanForUnit(Link& link, Log& log, const std::vector<int>& ports,
                 const std::function<void(const UnitAnswer&)>& found, const PortProbed& probing);

// Listens on every port for a second. `found` hears of each port that delivered GPS data,
// with the device and adapter behind it; the log names the port.
using GpsFound = std::function<void(int port, const QString& portDetails)>;
void scanForGps(Link& link, Log& log, const std::vector<int>& ports, const GpsFound& found,
                const PortProbed& probing);

}  // namespace kt
