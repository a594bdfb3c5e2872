/*
 * Measures a filter's response and checks its Q against the database value. responseSweep steps
 * the test oscillator from half to twice the echosounder frequency and keeps each averaged
 * amplitude that was a reading. analyseResponse finds the peak, interpolates the two crossings of
 * 0.707 of it and derives the Q. BodePlot repeats this at most twice, writing a scaled Q pot
 * through loadq between the sweeps, and its BandEdges lives across both sweeps.
 */
#include "pages/tuning/response_check.h"

#include <algorithm>
#include <cmath>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/numbers.h"
#include "link/phrase.h"
#include "pages/tuning/filter_tuning.h"

namespace kt {

ResponseCheck analyseResponse(const std::vector<ResponsePoint>& points, BandEdges& edges) {
    ResponseCheck check;
    std::size_t peakIndex = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k].volts > check.peak) {  // the first of equal maxima wins
            check.peak = points[k].volts;
            check.centre = points[k].kHz;
            peakIndex = k;
        }
    }
    // Example: a peak of 2.0 V gives a threshold of 1.414 V.
    check.threshold = check.peak * 0.707;
    const double thr = check.threshold;

    // Walks up from the first point to the peak. Each point below the threshold replaces
    // lowerOutside, and the first point at or above it becomes lowerInside. If the very first
    // point already meets the threshold, lowerOutside keeps its value from an earlier sweep or its
    // zero default.
    for (std::size_t k = 0; k <= peakIndex && k < points.size(); ++k) {
        const EdgePoint p{points[k].kHz, points[k].volts};
        if (p.volts < thr) {
            edges.lowerOutside = p;
        } else {
            edges.lowerInside = p;
            break;
        }
    }
    // Walks upward in frequency from the peak. upperInside follows the points at or above the
    // threshold, and the first point below it becomes upperOutside.
    for (std::size_t k = peakIndex; k < points.size(); ++k) {
        const EdgePoint p{points[k].kHz, points[k].volts};
        if (p.volts >= thr) {
            edges.upperInside = p;
        } else {
            edges.upperOutside = p;
            break;
        }
    }

    const EdgePoint& lo = edges.lowerOutside;
    const EdgePoint& li = edges.lowerInside;
    const EdgePoint& ui = edges.upperInside;
    const EdgePoint& uo = edges.upperOutside;
    // Each crossing is interpolated on a straight line between the two points around it. Example:
    // (90 kHz, 0.5 V) and (95 kHz, 0.9 V) with a threshold of 0.7 give 90 + 0.2·5/0.4 = 92.5 kHz.
    check.lowerEdge = lo.kHz + (thr - lo.volts) * (li.kHz - lo.kHz) / (li.volts - lo.volts);
    check.upperEdge = ui.kHz + (ui.volts - thr) * (uo.kHz - ui.kHz) / (ui.volts - uo.volts);
    // Example: a centre of 100 kHz with edges at 95 and 105 gives a Q of 10.
    check.calQ = check.centre / (check.upperEdge - check.lowerEdge);
    // A Q needs a peak with one band edge on each side of it.
    check.usable = check.peak > 0 && check.lowerEdge < check.centre &&
                   check.centre < check.upperEdge && std::isfinite(check.calQ);
    return check;
}

bool qMatches(double calQ, double qval) {
    // Example: a database Q of 20 accepts 18 to 22.
    const double lowQ = qval - qval * 0.1;
    const double highQ = qval + qval * 0.1;
    return lowQ <= calQ && calQ <= highQ;
}

namespace {

// One sweep of the test oscillator from 0.5 F while below 2 F, a factor 1.01 per point.
std::vector<ResponsePoint> responseSweep(Link& link, int filter, const TuningValues& v,
                                         TuningView& view) {
    std::vector<ResponsePoint> points;
    const double fEnd = 2.0 * v.EchoFrequency;
    SilenceWatch silence(SilenceWatch::Sweep::Response, filter);
    int n = 0;
    double f = 0.5 * v.EchoFrequency;
    // A do-while, so at least one point is measured. With the factor 1.01, a sweep from 0.5 F to 2
    // F takes 140 points, since 1.01^140 is the first power to pass 4.
    do {
        link.stopPoint();
        link.SendByte(cmd::SET_TEST_FREQUENCY);
        link.Delay(2);
        // The divider is computed from the unrounded frequency of each step. LOAD_CONTROLS applies
        // it, and 10 ms pass before the sixteen readings.
        link.C2B(testFrequencyDivider(f));
        link.SendByte(cmd::LOAD_CONTROLS);
        link.Delay(10);
        const AveragedAmplitude amplitude = AvgRFamp(link, v.amplitudeSettleDelay);
        // A point without a single readable reply is logged but left out of the list, so
        // analyseResponse sees a gap there.
        if (amplitude.volts) {
            const ResponsePoint point{f, *amplitude.volts};
            points.push_back(point);
            view.WriteLog(QStringLiteral(" %1 %2 %3")
                              .arg(n)
                              .arg(formatDecimals(point.volts, 3), formatDecimals(f, 3)));
            if (amplitude.readable < 16) {
                view.WriteLog(QStringLiteral("Only %1 of 16 RF amplitude replies readable at %2")
                                  .arg(amplitude.readable)
                                  .arg(formatDecimals(f, 3)));
            }
            view.responsePoint(filter, point);
        } else {
            view.WriteLog(QStringLiteral(" %1 no readable RF amplitude reply at %2")
                              .arg(n)
                              .arg(formatDecimals(f, 3)));
        }
        // Silence here means that none of the sixteen replies brought anything.
        silence.position(amplitude.replied > 0, amplitude.readable > 0);
        f *= 1.01;
        ++n;
    } while (f < fEnd);
    silence.sweepEnded();
    return points;
}

QString unusableReason(const ResponseCheck& check) {
    // The reasons are checked in this order, so a zero peak is reported even when the edges also
    // coincide.
    if (check.peak <= 0) return QStringLiteral("every reading was 0");
    if (check.upperEdge == check.lowerEdge) return QStringLiteral("the band edges coincide");
    return QStringLiteral("the band edges do not lie on both sides of the peak");
}

std::optional<int>& finalQ(TuningValues& v, int filter) {
    return filter == 1 ? v.FinalQ1 : v.FinalQ2;
}

}  // namespace

int correctedQPot(double qval, double calQ, double qPot, TuningView& view) {
    // Example: database Q 20, measured Q 25 and nominal pot 100 give 80. A measured Q of 5 would
    // give 400, which is limited to 255.
    const double corrected = roundHalfEven(qval / calQ * qPot);
    if (corrected >= 0 && corrected <= 255) return static_cast<int>(corrected);
    const int limited = corrected > 255 ? 255 : 0;
    view.WriteLog(QStringLiteral("Corrected Q pot %1 is outside 0..255, limited to %2")
                      .arg(formatGeneral(corrected))
                      .arg(limited));
    return limited;
}

void BodePlot(Link& link, int filter, TuningValues& v, TuningView& view) {
    filter = filter == 1 ? 1 : 2;
    view.WriteLog(filter == 1 ? QStringLiteral("Filter1 Bodeplot starts")
                              : QStringLiteral("Filter2 Bodeplot starts"));
    BandEdges edges;
    int sweep = 0;
    // Runs at most two sweeps. A match sets attempt to 2, so the loop's own increment ends it. A
    // miss adds 1 below and 1 more in the increment, which makes the second sweep the last.
    for (int attempt = 0; attempt <= 2; ++attempt) {
        view.responseStarted(filter, ++sweep, 0.5 * v.EchoFrequency, 2.0 * v.EchoFrequency);
        const ResponseCheck check = analyseResponse(responseSweep(link, filter, v, view), edges);
        if (check.peak > 0) {
            view.WriteLog(QStringLiteral("LSB= ") + formatGeneral(check.lowerEdge) +
                          QStringLiteral("MSB= ") + formatGeneral(check.upperEdge) +
                          QStringLiteral("CenterFre= ") + formatGeneral(check.centre) +
                          QStringLiteral(" CalQ= ") + formatGeneral(check.calQ));
        }
        if (!check.usable) {
            view.WriteLog(
                QStringLiteral("No usable Q from this response (%1), counted as not matched")
                    .arg(unusableReason(check)));
        }
        const bool matched = check.usable && qMatches(check.calQ, v.Qval);
        view.responseChecked(filter, check, v.Qval, matched);
        // Without a usable Q there is nothing to scale by: the nominal pot stays.
        const int qPot = check.usable ? correctedQPot(v.Qval, check.calQ, v.QPot, view)
                                      : static_cast<int>(v.QPot);
        if (matched) {
            view.WriteLog(
                QStringLiteral("Finished Bodeplot caliculated Q  matched to Database Value Q"));
            // Ends the loop after this pass. The matched Q pot is stored in FinalQ but not written
            // to the unit here.
            attempt = 2;
            finalQ(v, filter) = qPot;
            continue;
        }
        view.WriteLog(QStringLiteral("Caliculated q not matched this time to Database Value Q"));
        // FinalQ must hold the corrected pot before loadq, which takes the value from it.
        finalQ(v, filter) = qPot;
        loadq(link, filter, v);
        if (attempt == 2) {
            view.WriteLog(
                QStringLiteral("Message shown to customer- Caliculated Q not Perfectly "
                               "matching DB Qvalue.click ok"));
            view.message(phrase(
                "Form7",
                "Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok "));
            // After the second miss, FinalQ falls back to the nominal pot.
            finalQ(v, filter) = static_cast<int>(v.QPot);
        }
        attempt += 1;
    }
}

void loadq(Link& link, int filter, const TuningValues& v) {
    setRegister(link, filter == 1 ? cmd::SET_RF1_Q : cmd::SET_RF2_Q,
                filter == 1 ? v.FinalQ1.value_or(0) : v.FinalQ2.value_or(0), 2);
    link.SendByte(cmd::LOAD_SPI);
    link.Delay(50);
}

}  // namespace kt
