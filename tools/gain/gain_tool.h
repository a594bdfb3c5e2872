#pragma once
// ktgain's exchanges with the unit and its gain arithmetic, as plain functions.

#include <QString>
#include <optional>

#include "link/link.h"
#include "link/log.h"

namespace kt::gain {

struct GainReadings {
    std::optional<int> activeChannel;  // ActiveChannel as answered; empty when unanswered
    std::optional<int> frequency;      // kHz of the active channel; empty when unanswered
    std::optional<int> previousGain;   // PreviousGain 0..255; empty when unanswered
};

// Window load, from ATTENTION to the gain in force, on an open link.
GainReadings readGain(Link& link, Log& log);

// CurrentGain after "+" and "-": a 10 % step that keeps its fraction, from within limits
// that keep every written byte in 4..253. An empty gain counts as 0.
double raisedGain(std::optional<double> currentGain);
double loweredGain(std::optional<double> currentGain);

// The byte written for a working gain: the nearest whole number, halves to even.
int gainByte(double currentGain);
// A byte shown as a percentage of 255: the nearest whole number, halves to even.
int percentOf(int byte);

// "Accept": the unit stores its settings.
void storeGain(Link& link);
// Window unload: RELEASE, the working gain in the log, the port closed. After a failed
// gain write the log line says that the gain was not set.
void unloadGain(Link& link, Log& log, std::optional<double> currentGain, bool gainWriteFailed);

}  // namespace kt::gain
