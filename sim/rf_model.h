#pragma once
// The unit's receive filters as the simulator sees them: the RF amplitude reading for the
// loaded tune pots, Q pots, RF gain, local oscillator and test-oscillator divider.
//
// The filter whose Q pot is not 0 is in the signal path (filter 1 when both are). Its centre
// frequency follows its two tune pots through the same network the tuning page computes
// nominal pots for, shifted by `centreShift`, so the best pot lies a few steps above the
// nominal one. Its Q follows its Q pot (scaled by `qScale`, capped at `qLimit`). The reading
// is that filter's response at the test-oscillator frequency.

#include <map>
#include <vector>

namespace kt::sim {

// Filter components of one frequency band (the band of the echosounder frequency).
struct FilterBand {
    int upToKHz;           // highest echosounder frequency of the band
    double capacitanceNf;  // the tuning database's ct for the band
    double rdenom;         // the tuning database's Rdenom for the band
};

struct RfModelConfig {
    // The installed tuning database's bands (LF, LMF, UMF, HF).
    std::vector<FilterBand> bands{
        {39, 10.0, 1100}, {69, 4.7, 2000}, {139, 2.2, 3000}, {1000, 1.0, 5000}};
    double centreShift = 1.04;  // centre at the nominal tune pot / design centre
    double qScale = 1.0;        // Q the Q pot gives / design Q (below 0.9 the first check fails)
    double qLimit = 1000;       // losses cap the Q here (below the database Q every check fails)
    double peakReading = 3000;  // reading at resonance with RF gain 255
    double noiseFloor = 12;     // reading with no filter in the path
};

// GET_RF_AMPLITUDE reading (0..32767) for the registers the unit runs with.
int rfAmplitudeReading(const std::map<int, int>& registers, const RfModelConfig& config = {});

// The echosounder frequency (kHz) a local-oscillator divider was set for.
double echoFrequencyOfLocalOscillator(int divider);

// The band that serves an echosounder frequency.
const FilterBand& bandFor(const RfModelConfig& config, double echoKHz);

}  // namespace kt::sim
