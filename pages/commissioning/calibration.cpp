/*
 * Calibrates the unit in three phases inside one StoppableWork. It first times the gap between
 * data lines at full gimbal gain. It then raises the gain step by step until enough data lines are
 * heard. Finally it corrects TxIC until TXP is near its target or the tries run out. Each phase
 * polls the link in ticks and calls stopPoint, so a closed window ends the work between exchanges,
 * and the values reached are gathered in CalibrationResult.
 */
#include "pages/commissioning/calibration.h"

#include <QCoreApplication>
#include <algorithm>

#include "link/commands.h"
#include "link/log.h"
#include "link/numbers.h"
#include "link/phrase.h"
#include "link/stopping.h"
#include "pages/commissioning/commissioning_steps.h"

namespace kt {

using namespace kt::cmd;

namespace {

constexpr int kMeasurements = 5;
// Each measurement reads at ticks 0 to 500, so at most 501 times.
constexpr int kMaxIntervalTick = 500;
constexpr int kShortestTimeout = 25;
constexpr int kGainSteps = 256;
constexpr double kMaxGain = 255;
// Phase 3 ends once TXP is within kTxpTolerance of this, that is 1948 to 2148.
constexpr int kTargetTxp = 2048;
constexpr int kTxpTolerance = 100;
// Phase 3 gives up on the try past this count, the 31st.
constexpr int kTryLimit = 30;

// A value not read yet prints as nothing.
QString number(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}

// Phase 1: five times the ticks between two consecutive data lines at full gain; 1.2 times
// their mean is how long each gain step listens.
int measureGimbalTimeout(Link& link, CommissioningView& view) {
    writeGimbalGain(link, kMaxGain, 100);
    link.SendByte(RELEASE);
    int interval = 0;  // a measurement without two lines keeps the last value
    double intervalSum = 0.0;
    for (int measurement = 1; measurement <= kMeasurements; ++measurement) {
        view.setStatus(
            QCoreApplication::translate("Form8", "Measuring the data-line interval (%1 of %2)")
                .arg(measurement)
                .arg(kMeasurements));
        int lines = 0;
        for (int tick = 0; tick <= kMaxIntervalTick; ++tick) {
            link.stopPoint();
            const bool heard = isDataLine(link.ReadReply());
            if (heard) {
                ++lines;
                // The first line sets interval to its tick and the second to the gap, so lines at
                // ticks 40 and 140 give 100. With only one line the first tick stays; with none,
                // the previous measurement's value is summed again.
                interval = lines == 1 ? tick : tick - interval;
            }
            link.Delay(1);
            if (heard && lines == 2) break;
        }
        intervalSum += interval;
    }
    // Intervals summing to 500 give a mean of 100 and a timeout of 120 ticks, raised to 25 if
    // lower.
    const double timeout = 1.2 * (intervalSum / kMeasurements);
    int gimbalTimeout = static_cast<int>(toWhole(timeout));
    view.WriteLog(QStringLiteral(" DealyTimeout(1.2 times of actual time and multiple of 10ms)=") +
                  formatGeneral(timeout));
    if (gimbalTimeout < kShortestTimeout) {
        gimbalTimeout = kShortestTimeout;
        view.WriteLog(QStringLiteral(" Gimble Time out is less than 250msec and set to 250msec "));
    }
    return gimbalTimeout;
}

// Phase 2: one gain step at a time from 0 until RXPC data lines have been heard in all.
double searchGain(Link& link, CommissioningView& view, RunProgress& progress,
                  const CalibrationInputs& inputs, int gimbalTimeout) {
    progress.add(5);
    attention(link, 100);
    double gain = 0;
    // Counted over all steps and never reset; each step adds at most one line, since its listening
    // loop ends at the first data line.
    int lines = 0;
    writeGimbalGain(link, gain, 50);
    progress.add(5);
    link.SendByte(RELEASE);
    const auto showStep = [&](double stepGain) {
        view.setStatus(QCoreApplication::translate("Form8", "Gain search: gain %1, %2 of %3 lines")
                           .arg(formatGeneral(stepGain))
                           .arg(lines)
                           .arg(formatGeneral(inputs.RXPC)));
    };
    // RXPC 10 gives 3 per line heard, added only while progress is 50 or less.
    const int progressPerLine = static_cast<int>(toWhole(30.0 / inputs.RXPC));

    for (int step = 0; step < kGainSteps; ++step) {
        const double stepGain = gain;
        showStep(stepGain);
        for (int tick = 1; tick <= gimbalTimeout; ++tick) {
            link.stopPoint();
            const Reply text = link.ReadReply();
            const bool heard = isDataLine(text);
            if (heard) {
                ++lines;
                view.WriteLog(replyAsText(text) + QStringLiteral(" at gimble gain ") +
                              formatGeneral(stepGain) +
                              QStringLiteral(" After no of 10ms loops  ") + QString::number(tick));
                if (progress.value() <= 50) progress.add(progressPerLine);
                showStep(stepGain);
            }
            link.Delay(1);
            if (heard) break;
        }
        const bool found = lines >= inputs.RXPC;
        // Until enough lines are heard the gain rises by 1; once they are, it is multiplied by GM,
        // so RXPC 3 heard at gains 7, 8 and 9 leaves 9 times GM. Either way it is capped at 255.
        gain = found ? gain * inputs.GM : gain + 1;
        if (gain >= kMaxGain) {
            gain = kMaxGain;
            view.message(phrase("Form8", "Calibration set to max gain"), kMessageTitle);
            view.WriteLog(QStringLiteral(" Gimble gain set to max "));
        }
        attentionUnread(link, 5);
        // The new gain is written and the unit released on every step, the found one included.
        writeGimbalGainAtOnce(link, static_cast<int>(toWhole(gain)));
        link.ReadReply();
        link.SendByte(RELEASE);
        if (found) break;
    }
    return gain;
}

// Phase 3: TxIC corrected in proportion until TXP is within the window; after 30 tries
// one more is made and TxIC goes back to the unit's default (0).
void matchTxp(Link& link, CommissioningView& view, RunProgress& progress,
              CalibrationResult& result) {
    attention(link, 100);
    int txic = 256;
    int sentTxic = txic;
    std::optional<int> txp, readTxp, newTxic;
    std::optional<double> correction;
    for (;;) {
        link.stopPoint();
        sentTxic = txic;
        ++result.tries;
        link.SendByte(SET_TXIC);
        C2BandSEND(link, txic);
        link.Delay(100);
        // A reply that is not a word (one byte, or a first byte of 128 or more) counts as none.
        if (const std::optional<int> word = replyWord(ask(link, GET_TXP, 50))) {
            txp = readTxp = *word;
            // A reading of 0 makes the ratio 256/256 = 1, so the next TxIC is 2048.
            if (*txp == 0) {
                txp = 256;  // no level measured: keep TxIC as it is
                txic = 256;
            }
            const double ratio = static_cast<double>(txic) / *txp;
            correction = ratio;
            // TxIC 256 with TXP 512 gives a ratio of 0.5 and a new TxIC of 1024; the ratio is
            // capped at 10, so TxIC is at most 20480.
            txic = static_cast<int>(toWhole(kTargetTxp * std::min(ratio, 10.0)));
            newTxic = txic;
        }
        if (progress.value() <= 95) progress.add(1);
        view.setStatus(
            readTxp ? QCoreApplication::translate("Form8", "Matching TXP: try %1, TXP %2")
                          .arg(result.tries)
                          .arg(*readTxp)
                    : QCoreApplication::translate("Form8", "Matching TXP: try %1, no TXP reply")
                          .arg(result.tries));
        view.WriteLog(QStringLiteral(" Set TxIC value as ") + QString::number(sentTxic) +
                 QStringLiteral("Read TXP Value is  ") + number(readTxp) +
                 QStringLiteral(" Correction ") + formatGeneral(correction) +
                 QStringLiteral(" New TxIC value as ") + number(newTxic));
        // Checked before the window test, so on the 31st try TxIC goes to 0 even if that TXP was
        // in range.
        if (result.tries > kTryLimit) {
            view.message(phrase("Form8", "TXP set to Default"), QStringLiteral("TavrinKT"));
            link.SendByte(SET_TXIC);
            C2BandSEND(link, 0);
            txic = 0;
            view.WriteLog(QStringLiteral(
                " Timeout occured after failure of trying 30 times to match TXP value "));
            link.Delay(100);
            break;
        }
        // With no reply yet, txp is empty and the loop goes on; otherwise the last TXP read,
        // perhaps from an earlier try, is tested.
        if (txp && std::abs(*txp - kTargetTxp) <= kTxpTolerance) break;
    }
    // TxIC is the next value computed, or 0 after the limit, while sentTxIC is the last value sent
    // before it; TXP is 256 when the last reading was 0.
    result.TxIC = txic;
    result.TXP = txp;
    result.sentTxIC = sentTxic;
}

}  // namespace

// What a close does: the search leaves the unit at whatever gain it reached, nothing
// stored; the page's unload lets go of the unit.
CalibrationResult runCalibration(Link& link, CommissioningView& view,
                                 const CalibrationInputs& inputs) {
    CalibrationResult result;
    RunProgress progress(view);
    StoppableWork calibration(link, QStringLiteral("Calibration"),
                              [&view](const QString& line) { view.WriteLog(line); });

    view.started();
    progress.set(0);
    link.Delay(20);
    view.WriteLog(QStringLiteral("Calibration starts.."));
    progress.add(5);
    // No finishing steps are given, so finish sends nothing. A stop rethrows WorkStopped out of
    // run after logging, so nothing below runs and the view is not told the run finished.
    calibration.run([&] {
        attention(link, 100);
        progress.add(10);
        link.stopPoint();
        result.GimbalTimeout = measureGimbalTimeout(link, view);
        result.FinalGimbalGain = searchGain(link, view, progress, inputs, result.GimbalTimeout);
        matchTxp(link, view, progress, result);
    });

    progress.set(100);
    view.finished(CommissioningView::Outcome::Passed);
    view.setStatus(QCoreApplication::translate("Form8", "Calibration finished: gain %1, TxIC %2")
                       .arg(formatGeneral(result.FinalGimbalGain))
                       .arg(result.TxIC));
    view.WriteLog(QStringLiteral("Calibration Finished and final gain value set to ..") +
                  formatGeneral(result.FinalGimbalGain) +
                  QStringLiteral(" Final TxIC value set as ") + QString::number(result.TxIC) +
                  QStringLiteral("last read TXP Value is  ") + number(result.TXP) +
                  QStringLiteral(" for TxpIC value ") + QString::number(result.sentTxIC));
    return result;
}

}  // namespace kt
