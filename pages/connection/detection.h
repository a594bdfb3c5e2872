#pragma once
// Finding the unit and the GPS on the COM ports: the device procedures of Form3, kept
// apart from its widgets. Every error on a port only means "nothing on this port".

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/link.h"
#include "link/log.h"

namespace kt {

inline constexpr int kLastComPort = 16;

// COM1..COM16 that can be opened with the probe profile, in ascending order.
std::vector<int> listFreePorts(Link& link);

// "1 , 3 , 4 , " for the free-port label.
QString freePortsText(const std::vector<int>& ports);

// GPS data starts with "$GP"; other talkers ($GN, $GL) are not taken for the GPS.
bool isGpsData(const Reply& reply);

struct SystemKind {
    QString text;    // shown as the system type
    int systemType;  // number of channels
};
// The system type code (characters 3-4 of the identity); empty for a code not known.
std::optional<SystemKind> systemKindOf(const std::string& identity);

// What one port that answered with the identity prefix told the unit scan.
struct UnitAnswer {
    int port = 0;
    std::string identity;  // first 8 characters of the identity reply
    std::string version;   // first 8 characters of the version reply
};

// "KT" and the serial digits (characters 5-8 of the identity).
QString serialNumberOf(const std::string& identity);

// Hears which port a scan turns to, just before it is opened (for the technician to see).
using PortProbed = std::function<void(int port)>;

// Asks every port for the unit's identity. `found` hears of each port that answered, in
// port order, so the last one wins; each answer's serial number goes to the log.
void scanForUnit(Link& link, Log& log, const std::vector<int>& ports,
                 const std::function<void(const UnitAnswer&)>& found, const PortProbed& probing);

// Listens on every port for a second. `found` hears of each port that delivered GPS data.
void scanForGps(Link& link, const std::vector<int>& ports, const std::function<void(int)>& found,
                const PortProbed& probing);

}  // namespace kt
