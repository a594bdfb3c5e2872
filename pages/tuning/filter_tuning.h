#pragma once
// Filter tuning: nominal pot positions from the band values, the oscillator dividers, the
// sweep window, the tune-pot sweeps and the averaged amplitude reading.

#include <optional>
#include <stdexcept>
#include <string>

#include "database/tuning_rows.h"
#include "link/link.h"
#include "pages/tuning/tuning_view.h"

namespace kt {

// The unit gave no readable amplitude reply in a whole sweep: tuning cannot go on.
class UnitNotAnswering : public PhrasedError {
  public:
    using PhrasedError::PhrasedError;
};

struct NominalPots {
    double TunePot;  // whole numbers
    double QPot;
};

// Pot positions for the echosounder frequency (kHz) from ct, Rdenom and Qval of its band.
NominalPots CalcTunePots(double echoFrequency, const RfcontRecord& band);

// Test-oscillator divider for a frequency in kHz: 1000000 / (f x 25) - 1, made whole.
double testFrequencyDivider(double kHz);
// The local oscillator sits 15 kHz below echosounders above 100 kHz, above the others.
int localOscillatorKHz(int echoFrequency);
double loDivider(int echoFrequency);

struct SweepWindow {
    int PotLow;
    int PotHigh;
    int PotSpan;
};
SweepWindow sweepWindow(double tunePot);

// The page values of a fresh tuning page: pots, dividers and window for the band.
TuningValues tuningValues(int echoFrequency, const RfcontRecord& band, int amplitudeSettleDelay);

// A unit that stops answering part-way through a sweep is taken for a silent one, and the
// tuning ends before anything more is written to the unit or stored in it: five positions
// in a row without any reply, or a sweep whose last position got none, throw
// UnitNotAnswering; so does a sweep without one reading. A reply that is no reading shows
// the unit is still there and does not count as silence.
class SilenceWatch {
  public:
    enum class Sweep { Tuning, Response };
    SilenceWatch(Sweep sweep, int filter) : sweep_(sweep), filter_(filter) {}
    // One position of the sweep: whether anything came back, and whether it was a reading.
    void position(bool replied, bool readable);
    void sweepEnded() const;

    static constexpr int kSilentPositions = 5;

  private:
    Sweep sweep_;
    int filter_;
    int positions_ = 0;
    int silentRun_ = 0;
    bool readAny_ = false;
};

// Steps both tune pots of one filter through the window and keeps the position with the
// largest reading in BestPot1 / BestPot2. Throws UnitNotAnswering as SilenceWatch says.
void tunefilter1(Link& link, TuningValues& values, TuningView& view);
void tunefilter2(Link& link, TuningValues& values, TuningView& view);

// Sixteen amplitude readings averaged, in volts; empty when not one reply was a reading.
struct AveragedAmplitude {
    std::optional<double> volts;
    int readable = 0;  // how many of the sixteen replies were readings
    int replied = 0;   // how many brought anything at all
};
AveragedAmplitude AvgRFamp(Link& link, int amplitudeSettleDelay);

}  // namespace kt
