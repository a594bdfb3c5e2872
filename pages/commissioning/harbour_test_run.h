#pragma once
// The harbour test: with the gimbal gain at its maximum the unit must send at least three
// data lines in eleven listening periods of 2 s; the unit's own gain is written back after.

#include <optional>

#include "link/link.h"
#include "pages/commissioning/commissioning_view.h"

namespace kt {

struct HarbourTestInputs {
    int EchoFrequency = 0;    // kHz, for the log
    int SelectedChannel = 0;  // index, for the log
};

struct HarbourTestResult {
    std::optional<int> SavedGimbalGain;  // empty when the unit did not answer
    int dataLines = 0;
    bool passed = false;
};

HarbourTestResult runHarbourTest(Link& link, CommissioningView& view,
                                 const HarbourTestInputs& inputs);

}  // namespace kt
