#pragma once
// The commissioning page's own exchanges (opening, "Finish") and the steps the harbour test
// and the calibration share.

#include <QString>
#include <optional>

#include "database/tuning_rows.h"
#include "database/tuning_data.h"
#include "link/exchanges.h"
#include "link/link.h"
#include "link/log.h"
#include "pages/commissioning/commissioning_view.h"

namespace kt {

// C2BandSEND: the page's 16-bit write, high byte first, no pause.
inline void C2BandSEND(Link& link, double value) {
    link.C2B(value);
}

// Why the band's NoTest cannot be sent as one byte; nothing when it can.
std::optional<Phrase> noTestProblem(const RfcontRecord& record);
// Why the calibration cannot run with the band's RXPC and GM; nothing when it can.
std::optional<Phrase> calibrationInputProblem(const RfcontRecord& record);

// Page load: opens the port, loads the band's row into `record` and writes its RF control
// value (NoTest), then lets the unit run. A database failure or a NoTest that is not a byte
// is told to the technician; nothing is written for it.
void openCommissioning(Link& link, int devicePort, int frequency, TuningData& tuning,
                       RfcontRecord& record, CommissioningView& view);

// "Finish" after a completed calibration: the gain, the calibration flag, then SAVE_SETTINGS.
// A window closed during the first pause stops it before anything is written (logged).
void storeCalibration(Link& link, double finalGimbalGain, Log& log);

}  // namespace kt
