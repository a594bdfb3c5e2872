#pragma once
// What `--list-ports` prints: the serial ports the machine has with their adapters, the
// port map, and a ready [ports] section that pins each USB adapter to its COM number by its
// stable /dev/serial/by-id/ name (ttyUSB numbers change with the order of plugging in).
// In English, as every command-line output of the programs.

#include <QString>

#include "link/app_settings.h"
#include "link/port_holders.h"

namespace kt {

// With `processes`, each adapter another program holds names that program, and a running
// service that claims USB serial adapters (a modem manager) is told with how to stop it.
QString portListing(const PortMap& ports, const AdapterList& adapters, const QString& settingsFile,
                    const ProcessTable* processes = nullptr);

}  // namespace kt
