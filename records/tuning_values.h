#pragma once
// The tuning page's values and the filter responses it plots and the installation report
// keeps.

#include <optional>


namespace kt {

// The page values of Form7: nominal pots, dividers, sweep window and results.
struct TuningValues {
    int EchoFrequency = 0;  // kHz
    double Qval = 0;        // the database Q of the band
    // Whole numbers; not finite when the band values are outside the computation's range
    // (the register load refuses them then).
    double TunePot = 0;
    double QPot = 0;
    double TestFreqDivider = 0;
    double LoDivider = 0;
    int PotLow = 0;
    int PotHigh = 0;
    int PotSpan = 0;
    std::optional<int> BestPot1, BestPot2;  // unset until their sweep made a reading
    double AvgAmplitude = 0;                // volts
    std::optional<int> FinalQ1, FinalQ2;    // unset until their check ran
    double progress = 0;                    // ProgressBar1, moved in fractions by the sweeps
    int amplitudeSettleDelay = 2;           // 10-ms units inside AvgRFamp
};

// One point of a filter response: test-oscillator frequency and averaged amplitude.
struct ResponsePoint {
    double kHz = 0;
    double volts = 0;
};

// What one response sweep gave.
struct ResponseCheck {
    double peak = 0;       // volts
    double centre = 0;     // kHz of the peak
    double threshold = 0;  // 0.707 of the peak
    double lowerEdge = 0;  // kHz where the response crosses the threshold
    double upperEdge = 0;
    double calQ = 0;      // centre / bandwidth
    bool usable = false;  // a band edge on each side of the peak gave a finite Q
};

}  // namespace kt
