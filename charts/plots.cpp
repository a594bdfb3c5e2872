/*
 * Builds the Qt Charts axes and series for two plots on a chart the caller owns: SweepPlot shows
 * RF amplitude against tune-pot position with a line and a best-pot marker for each filter, and
 * ResponsePlot shows amplitude in volts against test frequency on a logarithmic scale. Each
 * constructor creates its axes and series and attaches them to the chart; callers then append
 * points to the exposed series. They call fit() with each reading so the vertical axis grows to
 * hold it, and showPots or setFrequencyRange to set the horizontal span.
 */
#include "charts/plots.h"

#include <QCoreApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "link/numbers.h"

namespace kt {

namespace {

const QColor kFilterColour[2] = {QColor(0x1f, 0x5f, 0xa8), QColor(0xe0, 0x6c, 0x00)};
// Filter 1 wider, in line and best-pot mark, so it shows around filter 2 drawn over it.
constexpr double kFilterWidth[2] = {4, 2};
constexpr double kBestPotSize[2] = {17, 10};
const QColor kResponseColour(0x1f, 0x5f, 0xa8);
const QColor kThresholdColour(0x2e, 0x8b, 0x3e);
const QColor kEdgeColour(0xb0, 0x30, 0x30);
constexpr double kVoltsShown = 2.5;  // the response axis before a sweep's readings exceed it

// The chart takes ownership of the axis; format is a printf-style label format such as "%d".
QValueAxis* addAxis(QChart* chart, Qt::Alignment side, const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    chart->addAxis(axis, side);
    return axis;
}

// attachAxis works only once the series and both axes are in the chart, so the series is added
// first and the axes must already have been added.
template <typename Series>
Series* addSeries(QChart* chart, const QString& name, QAbstractAxis* x, QAbstractAxis* y) {
    auto* series = new Series;
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

void setLine(QLineSeries* series, const QColor& colour, Qt::PenStyle style, double width = 2) {
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
}

// Only the legend markers are hidden; the series itself is still drawn.
void hideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

QString filterName(int filter) {
    return QCoreApplication::translate("TuningCharts", "Filter %1").arg(filter);
}

SweepPlot::SweepPlot(QChart* chart) {
    pots = addAxis(chart, Qt::AlignBottom, QCoreApplication::translate("TuningCharts", "Tune pot position"), "%d");
    // The side titles are short: a chart elides one longer than its plot is high.
    amplitude = addAxis(chart, Qt::AlignLeft, QCoreApplication::translate("TuningCharts", "RF amplitude"), "%d");
    // The full pot range and a fixed amplitude scale until showPots narrows the one and fit widens
    // the other.
    pots->setRange(0, 255);
    amplitude->setRange(0, 4000);
    for (int filter : {1, 2}) {
        const int i = index(filter);
        QLineSeries* line = addSeries<QLineSeries>(chart, filterName(filter), pots, amplitude);
        setLine(line, kFilterColour[i], filter == 1 ? Qt::SolidLine : Qt::DashLine,
                kFilterWidth[i]);
        QScatterSeries* marker = addSeries<QScatterSeries>(
            chart, QCoreApplication::translate("TuningCharts", "Filter %1 best pot").arg(filter),
            pots, amplitude);
        marker->setMarkerShape(filter == 1 ? QScatterSeries::MarkerShapeCircle
                                           : QScatterSeries::MarkerShapeRectangle);
        marker->setMarkerSize(kBestPotSize[i]);
        marker->setColor(kFilterColour[i]);
        marker->setBorderColor(Qt::white);
        hideFromLegend(chart, marker);  // the words beside the plot name the best pot
        curve[i] = line;
        best[i] = marker;
    }
}

// One pot of margin on each side keeps the end points off the axis edge: 100 to 140 gives 99 to
// 141 before it is rounded to nice ticks. An inverted range is ignored.
void SweepPlot::showPots(int potLow, int potHigh) {
    if (potLow > potHigh) return;
    pots->setRange(potLow - 1, potHigh + 1);
    pots->applyNiceNumbers();
}

// The axis only grows: a reading of 4400 over a 4000 maximum sets 4840, then rounds to nice ticks;
// readings within range change nothing.
void SweepPlot::fit(double reading) {
    if (reading <= amplitude->max()) return;
    amplitude->setMax(reading * 1.1);
    amplitude->applyNiceNumbers();
}

ResponsePlot::ResponsePlot(QChart* chart) : chart(chart) {
    frequency = new QLogValueAxis;
    chart->addAxis(frequency, Qt::AlignBottom);
    frequency->setVisible(false);
    // A logarithmic axis labels only powers of its base; the labels are set per frequency.
    labels = new QCategoryAxis;
    labels->setTitleText(QCoreApplication::translate("TuningCharts", "Test frequency (kHz), logarithmic"));
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(labels, Qt::AlignBottom);
    volts = addAxis(chart, Qt::AlignLeft, QCoreApplication::translate("TuningCharts", "Amplitude (V)"), "%.2f");
    // Six ticks over the initial 0 to 2.5 V give steps of 0.5 V.
    volts->setTickCount(6);
    resetVolts();
    response = addResponse(QCoreApplication::translate("TuningCharts", "Response"), kResponseColour);
    const auto line = [&](const QString& name, const QColor& colour, Qt::PenStyle style) {
        auto* series = addSeries<QLineSeries>(chart, name, frequency, volts);
        setLine(series, colour, style);
        return series;
    };
    threshold = line(QCoreApplication::translate("TuningCharts", "0.707 of peak"), kThresholdColour, Qt::DashLine);
    lowerEdge = line(QCoreApplication::translate("TuningCharts", "Band edges"), kEdgeColour, Qt::DashDotLine);
    // A series of its own, so the two vertical edges are not joined by a line across the plot.
    upperEdge = line(QCoreApplication::translate("TuningCharts", "Upper edge"), kEdgeColour, Qt::DashDotLine);
    hideFromLegend(chart, upperEdge);  // one entry for both edges
}

QLineSeries* ResponsePlot::addResponse(const QString& name, const QColor& colour) {
    auto* series = addSeries<QLineSeries>(chart, name, frequency, volts);
    setLine(series, colour, Qt::SolidLine);
    return series;
}

// Both bottom axes span the same decades, the category axis in log10 units, so its labels sit
// where the hidden logarithmic axis puts those frequencies.
void ResponsePlot::setFrequencyRange(double fromKHz, double toKHz) {
    // fromKHz must be positive for log10. For 100 to 400 kHz the geometric centre is 200, so
    // labels fall at 100, 150, 200, 300 and 400; for 100 to 150, the centre is about 122.47, 91.9
    // and 183.7 fall outside, and the labels are 100, 122.5 and 150.
    frequency->setRange(fromKHz, toKHz);
    // Labels from an earlier range would otherwise remain on the axis.
    for (const QString& label : labels->categoriesLabels()) labels->remove(label);
    labels->setStartValue(std::log10(fromKHz));
    const double centre = std::sqrt(fromKHz * toKHz);
    for (double kHz : {fromKHz, 0.75 * centre, centre, 1.5 * centre, toKHz}) {
        if (kHz < fromKHz || kHz > toKHz) continue;
        labels->append(formatGeneral(std::round(kHz * 10) / 10), std::log10(kHz));
    }
    labels->setRange(std::log10(fromKHz), std::log10(toKHz));
}

// Undoes the growth that fit() made during an earlier sweep.
void ResponsePlot::resetVolts() {
    volts->setRange(0, kVoltsShown);
}

void ResponsePlot::fit(double reading) {
    if (reading <= volts->max()) return;
    volts->setMax(reading * 1.1);
    volts->applyNiceNumbers();
}

// The threshold spans the frequency axis as it is now, so the range is set first. An edge that is
// not finite or not positive cannot sit on the logarithmic axis and is left out; the others are
// drawn upright from 0 to the peak.
void ResponsePlot::drawThreshold(double level, double lowerKHz, double upperKHz, double peak) {
    threshold->append(frequency->min(), level);
    threshold->append(frequency->max(), level);
    for (auto [line, kHz] : {std::pair{lowerEdge, lowerKHz}, std::pair{upperEdge, upperKHz}}) {
        if (!std::isfinite(kHz) || kHz <= 0) continue;
        line->append(kHz, 0);
        line->append(kHz, peak);
    }
}

}  // namespace kt
