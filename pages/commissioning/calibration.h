#pragma once
// The calibration at sea, run against the unit's stream of data lines:
// 1. the time between two data lines at full gain gives the listening time per gain step;
// 2. the gimbal gain rises from 0 until RXPC data lines have been heard, then is scaled by GM;
// 3. TxIC is corrected until the unit's transmit level TXP lies within 2048 +- 100.

#include <optional>

#include "link/link.h"
#include "pages/commissioning/commissioning_view.h"

namespace kt {

struct CalibrationInputs {
    double RXPC = 1;  // data lines that end the gain search (whole, at least 1)
    double GM = 1.0;  // factor applied to the gain found
};

struct CalibrationResult {
    int GimbalTimeout = 0;       // ticks of 10 ms per gain step
    double FinalGimbalGain = 0;  // may carry a fraction when GM has one
    int TxIC = 0;                // last TxIC written (0 after the time-out)
    std::optional<int> TXP;      // last transmit level read, after the zero rule
    int sentTxIC = 0;            // TxIC written in the last try
    int tries = 0;
};

CalibrationResult runCalibration(Link& link, CommissioningView& view,
                                 const CalibrationInputs& inputs);

}  // namespace kt
