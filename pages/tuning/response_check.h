#pragma once
// Filter response check: sweeps the test oscillator from half to twice the echosounder
// frequency, finds the band edges at 0.707 of the peak, and compares the Q that gives with
// the database Q. A Q outside +-10 % corrects the Q pot and sweeps once more.

#include <vector>

#include "link/link.h"
#include "pages/tuning/tuning_view.h"

namespace kt {

// A point where the response crosses the threshold, inside or outside the band.
struct EdgePoint {
    double kHz = 0;
    double volts = 0;
};

// The four points around the two crossings. They are kept between the sweeps of one check:
// a crossing the second sweep does not find keeps the point of the first.
struct BandEdges {
    EdgePoint lowerOutside, lowerInside, upperInside, upperOutside;
};

ResponseCheck analyseResponse(const std::vector<ResponsePoint>& points, BandEdges& edges);

// Whether a Q lies within +-10 % of the database Q, both ends included.
bool qMatches(double calQ, double qval);

// The nominal Q pot scaled by database Q / measured Q, made whole and kept to 0..255 (a
// value outside is limited and logged).
int correctedQPot(double qval, double calQ, double qPot, TuningView& view);

// Runs the check of filter 1 or 2 (any other number counts as 2) and sets FinalQ1 or
// FinalQ2. Throws UnitNotAnswering when a sweep's unit falls silent (SilenceWatch).
void BodePlot(Link& link, int filter, TuningValues& values, TuningView& view);

// Writes FinalQ1 (filter 1) or FinalQ2 to the filter's Q pot.
void loadq(Link& link, int filter, const TuningValues& values);

}  // namespace kt
