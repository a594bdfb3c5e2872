#include "sim/rf_model.h"

#include <algorithm>
#include <cmath>

#include "link/commands.h"

namespace kt::sim {

int rfAmplitudeReading(const std::map<int, int>& registers) {
    // First model: a resonance of the filter-1 tune pots near 100. Refined with the tuning
    // pages (centre from the test frequency, Q from the Q pot).
    auto reg = [&](int code) {
        auto it = registers.find(code);
        return it == registers.end() ? 0 : it->second;
    };
    const double pot = reg(cmd::SET_RF1_TUNE1);
    const double x = (pot - 103.0) / 12.0;
    return std::clamp(static_cast<int>(3000.0 / (1.0 + x * x)), 0, 32767);
}

}  // namespace kt::sim
