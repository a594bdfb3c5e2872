#pragma once
// The two plots as the tuning page shows them, built into a chart of the caller's: the page
// puts them in views, the report draws them into pictures. One look for both, so a printed
// report reads like the screen the technician watched.

#include <QColor>
#include <QString>
#include <array>

class QCategoryAxis;
class QChart;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace kt {

// "Filter 1", as the plots name it.
QString filterName(int filter);

// Tune-pot sweeps: RF amplitude over pot position for both filters, best pots marked.
// Filter 1 is a wide solid line and filter 2 a narrow dashed one drawn over it, so filter 1
// stays visible where the two curves lie on each other.
struct SweepPlot {
    std::array<QLineSeries*, 2> curve;
    std::array<QScatterSeries*, 2> best;
    QValueAxis* pots;
    QValueAxis* amplitude;

    explicit SweepPlot(QChart* chart);
    static int index(int filter) { return filter == 1 ? 0 : 1; }
    // The pot axis around a sweep from potHigh down to potLow.
    void showPots(int potLow, int potHigh);
    // The amplitude axis grown to show `reading`.
    void fit(double reading);
};

// A filter response: averaged amplitude over test frequency on a logarithmic axis, as a Bode
// plot has, with the 0.707-of-peak threshold and the band edges of a checked sweep.
struct ResponsePlot {
    QChart* chart;
    QLineSeries* response;
    QLineSeries* threshold;
    QLineSeries* lowerEdge;
    QLineSeries* upperEdge;
    QLogValueAxis* frequency;  // places the points; hidden
    QCategoryAxis* labels;     // shows the frequencies on the same scale
    QValueAxis* volts;

    explicit ResponsePlot(QChart* chart);
    void setFrequencyRange(double fromKHz, double toKHz);
    // Back to the volts shown before a sweep's readings.
    void resetVolts();
    // The volts axis grown to show `volts`.
    void fit(double volts);
    // The threshold across the whole axis and each finite band edge up to the peak.
    void drawThreshold(double threshold, double lowerEdge, double upperEdge, double peak);
    // One more response curve, for a report that shows several sweeps on one plot.
    QLineSeries* addResponse(const QString& name, const QColor& colour);
};

}  // namespace kt
