#pragma once
// The unit's receive filters as the simulator sees them: the RF amplitude reading for the
// loaded tune pots, Q pots, RF gain and test-oscillator divider.

#include <map>

namespace kt::sim {

// GET_RF_AMPLITUDE reading (0..32767) for the registers the unit runs with.
int rfAmplitudeReading(const std::map<int, int>& registers);

}  // namespace kt::sim
