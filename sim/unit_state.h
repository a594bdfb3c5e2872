#pragma once
// The simulated unit's stored settings kept in a small JSON file between runs, so a unit
// set up in one practice run is still set up in the next (and the tools see it).

#include <QString>
#include <optional>

#include "sim/sim_unit.h"

#include "link/phrase.h"

namespace kt::sim {

// Reads the stored settings; a missing file is a new unit (all channels empty). A file
// that cannot be read or makes no sense gives nothing, with *error naming the file.
std::optional<UnitSettings> loadUnitState(const QString& path, Phrase* error);

// Replaces the file as a whole; false with *error when it cannot be written.
bool saveUnitState(const QString& path, const UnitSettings& settings, Phrase* error);

}  // namespace kt::sim
