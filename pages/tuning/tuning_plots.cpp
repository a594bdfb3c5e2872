#include "pages/tuning/tuning_plots.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "link/numbers.h"

namespace kt {

namespace {

// Filter 1 solid blue, filter 2 dashed orange: both stay visible where the curves coincide.
const QColor kFilterColour[2] = {QColor(0x1f, 0x5f, 0xa8), QColor(0xe0, 0x6c, 0x00)};
const QColor kResponseColour(0x1f, 0x5f, 0xa8);
const QColor kThresholdColour(0x2e, 0x8b, 0x3e);
const QColor kEdgeColour(0xb0, 0x30, 0x30);
constexpr double kVoltsShown = 2.5;  // the response axis before a sweep's readings exceed it

QValueAxis* addAxis(QChart* chart, Qt::Alignment side, const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    chart->addAxis(axis, side);
    return axis;
}

template <typename Series>
Series* addSeries(QChart* chart, const QString& name, QAbstractAxis* x, QAbstractAxis* y) {
    auto* series = new Series;
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

void setLine(QLineSeries* series, const QColor& colour, Qt::PenStyle style) {
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setStyle(style);
    series->setPen(pen);
}

void hideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

QChartView* chartView(const QString& objectName, QWidget* parent) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 260);
    return view;
}

QLabel* resultLine(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString filterName(int filter) {
    return QStringLiteral("Filter %1").arg(filter);
}

}  // namespace

TuningPlots::TuningPlots(QWidget* parent) : QWidget(parent) {
    sweepView_ = chartView(QStringLiteral("SweepChart"), this);
    responseView_ = chartView(QStringLiteral("ResponseChart"), this);
    sweepResult_ = resultLine(QStringLiteral("SweepResult"), this);
    responseResult_ = resultLine(QStringLiteral("ResponseResult"), this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sweepView_, 0, 0);
    layout->addWidget(responseView_, 0, 1);
    layout->addWidget(sweepResult_, 1, 0);
    layout->addWidget(responseResult_, 1, 1);
    buildSweepChart();
    buildResponseChart();
}

void TuningPlots::buildSweepChart() {
    QChart* sweep = sweepView_->chart();
    sweep->setTitle(QStringLiteral("Tuning sweeps"));
    sweepPots_ = addAxis(sweep, Qt::AlignBottom, QStringLiteral("Tune pot position"), "%d");
    sweepAmplitude_ = addAxis(sweep, Qt::AlignLeft, QStringLiteral("RF amplitude reading"), "%d");
    sweepPots_->setRange(0, 255);
    sweepAmplitude_->setRange(0, 4000);
    for (int filter : {1, 2}) {
        const QColor colour = kFilterColour[index(filter)];
        QLineSeries* curve =
            addSeries<QLineSeries>(sweep, filterName(filter), sweepPots_, sweepAmplitude_);
        setLine(curve, colour, filter == 1 ? Qt::SolidLine : Qt::DashLine);
        QScatterSeries* best = addSeries<QScatterSeries>(
            sweep, filterName(filter) + QStringLiteral(" best pot"), sweepPots_, sweepAmplitude_);
        best->setMarkerShape(filter == 1 ? QScatterSeries::MarkerShapeCircle
                                         : QScatterSeries::MarkerShapeRectangle);
        best->setMarkerSize(12);
        best->setColor(colour);
        best->setBorderColor(Qt::white);
        hideFromLegend(sweep, best);  // the line under the chart names the best pot
        sweep_[index(filter)] = curve;
        best_[index(filter)] = best;
    }
}

void TuningPlots::buildResponseChart() {
    QChart* response = responseView_->chart();
    response->setTitle(QStringLiteral("Filter response"));
    responseFrequency_ = new QLogValueAxis;
    response->addAxis(responseFrequency_, Qt::AlignBottom);
    responseFrequency_->setVisible(false);
    // A logarithmic axis labels only powers of its base; the labels are set per frequency.
    frequencyLabels_ = new QCategoryAxis;
    frequencyLabels_->setTitleText(QStringLiteral("Test frequency (kHz), logarithmic"));
    frequencyLabels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    response->addAxis(frequencyLabels_, Qt::AlignBottom);
    responseVolts_ =
        addAxis(response, Qt::AlignLeft, QStringLiteral("Averaged amplitude (V)"), "%.2f");
    responseVolts_->setRange(0, kVoltsShown);
    responseVolts_->setTickCount(6);
    response_ = addSeries<QLineSeries>(response, QStringLiteral("Response"), responseFrequency_,
                                       responseVolts_);
    threshold_ = addSeries<QLineSeries>(response, QStringLiteral("0.707 of peak"),
                                        responseFrequency_, responseVolts_);
    lowerEdge_ = addSeries<QLineSeries>(response, QStringLiteral("Band edges"), responseFrequency_,
                                        responseVolts_);
    upperEdge_ = addSeries<QLineSeries>(response, QStringLiteral("Upper edge"), responseFrequency_,
                                        responseVolts_);
    setLine(response_, kResponseColour, Qt::SolidLine);
    setLine(threshold_, kThresholdColour, Qt::DashLine);
    setLine(lowerEdge_, kEdgeColour, Qt::DashDotLine);
    setLine(upperEdge_, kEdgeColour, Qt::DashDotLine);
    hideFromLegend(response, upperEdge_);  // one entry for both edges
    showFrequency(200);
}

void TuningPlots::showFrequency(double kHz) {
    if (kHz > 0) setFrequencyRange(0.5 * kHz, 2.0 * kHz);
}

// Both bottom axes span the same decades, the category axis in log10 units, so its labels sit
// where the hidden logarithmic axis puts those frequencies.
void TuningPlots::setFrequencyRange(double fromKHz, double toKHz) {
    responseFrequency_->setRange(fromKHz, toKHz);
    for (const QString& label : frequencyLabels_->categoriesLabels())
        frequencyLabels_->remove(label);
    frequencyLabels_->setStartValue(std::log10(fromKHz));
    const double centre = std::sqrt(fromKHz * toKHz);
    for (double kHz : {fromKHz, 0.75 * centre, centre, 1.5 * centre, toKHz}) {
        if (kHz < fromKHz || kHz > toKHz) continue;
        frequencyLabels_->append(formatGeneral(std::round(kHz * 10) / 10), std::log10(kHz));
    }
    frequencyLabels_->setRange(std::log10(fromKHz), std::log10(toKHz));
}

QStringList TuningPlots::frequencyLabels() const {
    return frequencyLabels_->categoriesLabels();
}

QString TuningPlots::sweepResult() const {
    return sweepResult_->text();
}

QString TuningPlots::responseResult() const {
    return responseResult_->text();
}

void TuningPlots::sweepStarted(int filter, int potHigh, int potLow) {
    sweep_[index(filter)]->clear();
    best_[index(filter)]->clear();
    if (potLow <= potHigh) {
        sweepPots_->setRange(potLow - 1, potHigh + 1);
        sweepPots_->applyNiceNumbers();
    }
    sweepView_->chart()->setTitle(filterName(filter) + QStringLiteral(" tuning"));
    sweepResult_->setText(
        QStringLiteral("%1: pots %2 down to %3").arg(filterName(filter)).arg(potHigh).arg(potLow));
}

void TuningPlots::sweepReading(int filter, int pot, int reading) {
    sweep_[index(filter)]->append(pot, reading);
    fitSweepAmplitude(reading);
}

void TuningPlots::fitSweepAmplitude(double reading) {
    if (reading <= sweepAmplitude_->max()) return;
    sweepAmplitude_->setMax(reading * 1.1);
    sweepAmplitude_->applyNiceNumbers();
}

void TuningPlots::bestPot(int filter, int pot, int reading) {
    best_[index(filter)]->clear();
    best_[index(filter)]->append(pot, reading);
    sweepResult_->setText(QStringLiteral("%1: best pot %2 (reading %3)")
                              .arg(filterName(filter))
                              .arg(pot)
                              .arg(reading));
}

void TuningPlots::responseStarted(int filter, int sweep, double fromKHz, double toKHz) {
    responseFilter_ = filter;
    responseSweep_ = sweep;
    for (QLineSeries* line : {response_, threshold_, lowerEdge_, upperEdge_}) line->clear();
    if (fromKHz > 0 && fromKHz < toKHz) setFrequencyRange(fromKHz, toKHz);
    // Each sweep is scaled to its own readings, not squeezed by an earlier sweep's peak.
    responseVolts_->setRange(0, kVoltsShown);
    const QString head = QStringLiteral("%1 response, sweep %2").arg(filterName(filter)).arg(sweep);
    responseView_->chart()->setTitle(head);
    responseResult_->setText(head + QStringLiteral(": measuring"));
}

void TuningPlots::responsePoint(const ResponsePoint& point) {
    response_->append(point.kHz, point.volts);
    if (point.volts <= responseVolts_->max()) return;
    responseVolts_->setMax(point.volts * 1.1);
    responseVolts_->applyNiceNumbers();
}

void TuningPlots::drawThreshold(const ResponseCheck& check) {
    threshold_->append(responseFrequency_->min(), check.threshold);
    threshold_->append(responseFrequency_->max(), check.threshold);
    for (auto [line, kHz] :
         {std::pair{lowerEdge_, check.lowerEdge}, std::pair{upperEdge_, check.upperEdge}}) {
        if (!std::isfinite(kHz) || kHz <= 0) continue;
        line->append(kHz, 0);
        line->append(kHz, check.peak);
    }
}

void TuningPlots::responseChecked(const ResponseCheck& check, double qval, bool matched) {
    const QString head =
        QStringLiteral("%1, sweep %2: ").arg(filterName(responseFilter_)).arg(responseSweep_);
    const QString database = QStringLiteral("database Q %1 (%2 to %3)")
                                 .arg(formatGeneral(qval), formatGeneral(qval - qval * 0.1),
                                      formatGeneral(qval + qval * 0.1));
    if (!check.usable) {
        responseResult_->setText(head + QStringLiteral("no usable Q, ") + database);
        return;
    }
    drawThreshold(check);
    responseResult_->setText(
        head + QStringLiteral("Q %1, %2: %3")
                   .arg(formatDecimals(check.calQ, 2), database,
                        matched ? QStringLiteral("matched") : QStringLiteral("not matched")));
}

}  // namespace kt
