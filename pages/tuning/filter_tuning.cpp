/*
 * Works out a filter's nominal pot positions, oscillator dividers and sweep window from the
 * echosounder frequency and the band record, then drives the tune-pot sweeps and the amplitude
 * averaging over the link. tuningValues gathers the derived numbers into TuningValues. tunefilter1
 * and tunefilter2 read the window from TuningValues and write the best position back into it, so
 * the window must be filled first. Each sweep passes every position to a SilenceWatch, which
 * throws UnitNotAnswering once the unit goes quiet or never gives a reading. AvgRFamp turns
 * sixteen replies into volts.
 */
#include "pages/tuning/filter_tuning.h"

#include <algorithm>
#include <cmath>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/numbers.h"

namespace kt {

namespace {

constexpr double kPi = 3.1416;  // the value the pot formulas were calibrated with

// A pot position for a required resistance R: the pot (Rf over 255 steps) in parallel
// with a fixed Rp must give R.
double potFor(double resistance, double parallel, double full) {
    // Example: R 5000 with Rp 10000 and Rf 20000 gives 5000·10000/5000 = 10000, then /20000·255 =
    // 127.5, rounded half-even to 128. R equal to Rp divides by zero, and a larger R gives a
    // negative position.
    return roundHalfEven((resistance * parallel / (parallel - resistance)) / full * 255);
}

}  // namespace

NominalPots CalcTunePots(double echoFrequency, const RfcontRecord& band) {
    // The frequency arrives in kHz and becomes Hz here; the next line takes ct from nanofarads.
    const double f = echoFrequency * 1000;
    const double c = value(band.ct) * 1e-9;
    // l solves f = 1/(2π√(l·c)) for l, with kPi in place of π.
    const double l = (0.25 / (kPi * kPi)) / (f * f) / c;
    const double m = std::sqrt(l * value(band.Rdenom) / 4.7e-10 / 1000);
    const double rq = 2 * kPi * value(band.Qval) * f * l;
    // The tune pot sets m against 10000 in parallel with a 20000 pot; the Q pot sets rq against
    // 100000 and 200000.
    return {potFor(m, 10000, 20000), potFor(rq, 100000, 200000)};
}

double testFrequencyDivider(double kHz) {
    // Example: 200 kHz gives 1000000 / 5000 − 1 = 199.
    return roundHalfEven(1000000 / (kHz * 25) - 1);
}

int localOscillatorKHz(int echoFrequency) {
    // Exactly 100 kHz counts as not above, so 100 gives 115 and 200 gives 185.
    return echoFrequency > 100 ? echoFrequency - 15 : echoFrequency + 15;
}

double loDivider(int echoFrequency) {
    // Example: 200 kHz gives a local oscillator of 185, a product of 4625, and 1000000/4625 − 1 ≈
    // 215.2, made 215.
    const std::int32_t product = localOscillatorKHz(echoFrequency) * 25;
    return roundHalfEven(1000000.0 / product - 1);
}

SweepWindow sweepWindow(double tunePot) {
    // A pot that is no number gives an empty window; the register load refuses it anyway.
    const double pot = std::isfinite(tunePot) ? std::clamp(tunePot, -1e6, 1e6) : 0.0;
    // Example: pot 100 gives 60..140 with span 80; pot 200 gives 120..250 (280 capped) with span
    // 130; pot 5 gives 5..7. A pot of 3 or less puts low above high with a negative span, and the
    // sweep then visits no position.
    const int low = std::max(5, static_cast<int>(roundHalfEven(0.6 * pot)));
    const int high = std::min(250, static_cast<int>(roundHalfEven(1.4 * pot)));
    return {low, high, high - low};
}

TuningValues tuningValues(int echoFrequency, const RfcontRecord& band, int amplitudeSettleDelay) {
    TuningValues v;
    v.EchoFrequency = echoFrequency;
    v.Qval = value(band.Qval);
    const NominalPots pots = CalcTunePots(echoFrequency, band);
    v.TunePot = pots.TunePot;
    v.QPot = pots.QPot;
    v.TestFreqDivider = testFrequencyDivider(echoFrequency);
    v.LoDivider = loDivider(echoFrequency);
    // The window is taken from TunePot, so the pots must be set first.
    const SweepWindow window = sweepWindow(v.TunePot);
    v.PotLow = window.PotLow;
    v.PotHigh = window.PotHigh;
    v.PotSpan = window.PotSpan;
    v.amplitudeSettleDelay = amplitudeSettleDelay;
    return v;
}

namespace {

// Holds everything that separates the two filters' sweeps: the registers that carry the pot, how
// far the progress bar moves, and the TuningValues member that receives the best position. That
// member is a pointer to member, so one routine serves both filters.
struct SweepFilter {
    int number;
    cmd::Code tune1;
    cmd::Code tune2;
    double progressStep;   // spread over the window
    double progressLimit;  // the bar moves while it stands at or below this
    std::optional<int> TuningValues::*best;
};

void tunefilter(Link& link, TuningValues& v, TuningView& view, const SweepFilter& filter) {
    // The best position is written only when a reading beats the earlier ones. A sweep over an
    // empty window leaves it as it was and throws nothing.
    std::optional<int>& best = v.*filter.best;
    view.sweepStarted(filter.number, v.PotHigh, v.PotLow);
    SilenceWatch silence(SilenceWatch::Sweep::Tuning, filter.number);
    int readings = 0;
    int bestReading = 0;
    // A window of one position has no span; it moves the bar by the whole step.
    const double step = filter.progressStep / std::max(v.PotSpan, 1);
    // Walks downward from PotHigh, so the higher pot is measured first.
    for (int pot = v.PotHigh; pot >= v.PotLow; --pot) {
        link.stopPoint();
        // Both tune registers get the same position. LOAD_SPI applies them, and the 50 ms pause
        // comes before the amplitude is asked for.
        setRegister(link, filter.tune1, pot, 2);
        setRegister(link, filter.tune2, pot, 2);
        link.SendByte(cmd::LOAD_SPI);
        link.Delay(50);
        const Reply reply = ask(link, cmd::GET_RF_AMPLITUDE, 10);
        if (const std::optional<int> reading = replyWord(reply)) {
            view.WriteLog(QStringLiteral("RFVolt=%1 @Pot=%2").arg(*reading).arg(pot));
            view.sweepReading(filter.number, pot, *reading);
            // Strictly greater: of equal readings the higher pot, measured first, stays.
            if (readings == 0 || *reading > bestReading) {
                bestReading = *reading;
                best = pot;
                view.bestPot(filter.number, pot, *reading);
            }
            ++readings;
        } else {
            view.WriteLog(QStringLiteral("No readable RF amplitude reply @Pot=%1: %2")
                              .arg(pot)
                              .arg(QString::fromStdString(describeReply(reply))));
        }
        // Every position is reported, whether readable or not, so five silent positions in a row
        // stop the sweep part-way.
        silence.position(!reply.empty(), replyWord(reply).has_value());
        // Example for filter 1: a span of 80 gives a step of 0.5. The bar stops once progress
        // exceeds 50, so it never goes past 50 plus one step.
        if (v.progress <= filter.progressLimit) {
            v.progress += step;
            view.progress(v.progress);
        }
    }
    silence.sweepEnded();
}

}  // namespace

void SilenceWatch::position(bool replied, bool readable) {
    ++positions_;
    readAny_ = readAny_ || readable;
    // Any reply, even one that is no reading, ends a silent run; only empty replies lengthen it.
    // Example: one reply followed by five silent positions throws at the fifth silent one.
    silentRun_ = replied ? 0 : silentRun_ + 1;
    if (silentRun_ < kSilentPositions) return;
    throw UnitNotAnswering(
        (sweep_ == Sweep::Tuning
             ? phrase("Form7", "no reply at %1 positions in a row of the tuning sweep of filter %2")
             : phrase("Form7",
                      "no reply at %1 positions in a row of the response sweep of filter %2"))
            .arg(QString::number(kSilentPositions), QString::number(filter_)));
}

void SilenceWatch::sweepEnded() const {
    const bool tuning = sweep_ == Sweep::Tuning;
    // One silent last position is enough, even though the run stayed under five.
    if (silentRun_ > 0) {
        throw UnitNotAnswering(
            (tuning ? phrase("Form7", "no reply at the end of the tuning sweep of filter %1")
                    : phrase("Form7", "no reply at the end of the response sweep of filter %1"))
                .arg(filter_));
    }
    // A sweep that visited no position does not throw here.
    if (positions_ > 0 && !readAny_) {
        throw UnitNotAnswering(
            (tuning ? phrase("Form7",
                             "no readable RF amplitude reply in the whole tuning sweep of filter %1")
                    : phrase("Form7",
                             "no readable RF amplitude reply in the whole response sweep of "
                             "filter %1"))
                .arg(filter_));
    }
}

void tunefilter1(Link& link, TuningValues& values, TuningView& view) {
    // Filter 1 moves the bar by 40 over its window while progress is at most 50; filter 2 moves it
    // by 30 while progress is at most 80.
    tunefilter(link, values, view,
               {1, cmd::SET_RF1_TUNE1, cmd::SET_RF1_TUNE2, 40, 50, &TuningValues::BestPot1});
}

void tunefilter2(Link& link, TuningValues& values, TuningView& view) {
    tunefilter(link, values, view,
               {2, cmd::SET_RF2_TUNE1, cmd::SET_RF2_TUNE2, 30, 80, &TuningValues::BestPot2});
}

AveragedAmplitude AvgRFamp(Link& link, int amplitudeSettleDelay) {
    long sum = 0;
    int readable = 0;
    int replied = 0;
    for (int sample = 0; sample < 16; ++sample) {
        const Reply reply = ask(link, cmd::GET_RF_AMPLITUDE, amplitudeSettleDelay);
        // Replies are counted apart from readings, so a caller can tell a silent unit from one
        // that answers with something that is no reading.
        if (!reply.empty()) ++replied;
        if (const std::optional<int> reading = replyWord(reply)) {
            sum += *reading;
            ++readable;
        }
    }
    if (readable == 0) return {std::nullopt, 0, replied};
    // Averaged over the replies that were readings (all sixteen from a healthy unit).
    return {static_cast<double>(sum) / readable / 4095 * 2.5, readable, replied};
}

}  // namespace kt
