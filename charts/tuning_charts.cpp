#include "charts/tuning_charts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QTimer>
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
constexpr QSize kChartMinimum(360, 260);
constexpr int kPauseBetweenSteps = 16;  // ms, a frame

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

QWidget* blank(QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setMinimumSize(kChartMinimum);
    return widget;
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

// Calls `next` once `widget` has first been drawn, after a pause: a timer, not a posted call,
// so that what waits for the window thread (input, timers) comes first.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* widget, QObject* context, std::function<void()> next)
        : QObject(widget), context_(context), next_(std::move(next)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kPauseBetweenSteps, Qt::PreciseTimer, context_, std::move(next_));
            deleteLater();
        }
        return false;
    }

  private:
    QObject* context_;
    std::function<void()> next_;
};

}  // namespace

TuningCharts::TuningCharts(QWidget* parent) : TuningPlots(parent) {
    sweepBlank_ = blank(this);
    responseBlank_ = blank(this);
    sweepResult_ = resultLine(QStringLiteral("SweepResult"), this);
    responseResult_ = resultLine(QStringLiteral("ResponseResult"), this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sweepBlank_, 0, 0);
    layout->addWidget(responseBlank_, 0, 1);
    layout->addWidget(sweepResult_, 1, 0);
    layout->addWidget(responseResult_, 1, 1);
    // Half the width each, blank or chart: a chart coming in does not resize the other.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    new AfterFirstPaint(sweepBlank_, this, [this] { sweepChart(Shown::InAStepOfItsOwn); });
}

TuningCharts::~TuningCharts() = default;

QChartView* TuningCharts::chartInPlaceOf(QWidget*& blank, const QString& objectName) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, this);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartMinimum);
    delete layout()->replaceWidget(blank, view);
    delete blank;
    blank = nullptr;
    return view;
}

// A new chart on a page already shown (the layout would show it in the next turn).
void TuningCharts::reveal(QChartView* view, Shown shown) {
    if (!isVisible()) return;  // shown with the page
    if (shown == Shown::AtOnce) {
        view->show();
        return;
    }
    // Laying the chart out at its size and drawing it take a step of their own.
    view->hide();
    QTimer::singleShot(kPauseBetweenSteps, Qt::PreciseTimer, view, [view] { view->show(); });
}

TuningCharts::SweepChart& TuningCharts::sweepChart(Shown shown) {
    if (sweep_) return *sweep_;
    QChartView* view = chartInPlaceOf(sweepBlank_, QStringLiteral("SweepChart"));
    QChart* chart = view->chart();
    chart->setTitle(QStringLiteral("Tuning sweeps"));
    QValueAxis* pots = addAxis(chart, Qt::AlignBottom, QStringLiteral("Tune pot position"), "%d");
    QValueAxis* amplitude =
        addAxis(chart, Qt::AlignLeft, QStringLiteral("RF amplitude reading"), "%d");
    pots->setRange(0, 255);
    amplitude->setRange(0, 4000);
    sweep_ = std::make_unique<SweepChart>(SweepChart{view, {}, {}, pots, amplitude});
    for (int filter : {1, 2}) {
        const QColor colour = kFilterColour[index(filter)];
        QLineSeries* curve = addSeries<QLineSeries>(chart, filterName(filter), pots, amplitude);
        setLine(curve, colour, filter == 1 ? Qt::SolidLine : Qt::DashLine);
        QScatterSeries* best = addSeries<QScatterSeries>(
            chart, filterName(filter) + QStringLiteral(" best pot"), pots, amplitude);
        best->setMarkerShape(filter == 1 ? QScatterSeries::MarkerShapeCircle
                                         : QScatterSeries::MarkerShapeRectangle);
        best->setMarkerSize(12);
        best->setColor(colour);
        best->setBorderColor(Qt::white);
        hideFromLegend(chart, best);  // the line under the chart names the best pot
        sweep_->curve[index(filter)] = curve;
        sweep_->best[index(filter)] = best;
    }
    new AfterFirstPaint(view->viewport(), this,
                        [this] { responseChart(Shown::InAStepOfItsOwn); });
    reveal(view, shown);
    return *sweep_;
}

TuningCharts::ResponseChart& TuningCharts::responseChart(Shown shown) {
    if (response_) return *response_;
    QChartView* view = chartInPlaceOf(responseBlank_, QStringLiteral("ResponseChart"));
    QChart* chart = view->chart();
    chart->setTitle(QStringLiteral("Filter response"));
    auto* frequency = new QLogValueAxis;
    chart->addAxis(frequency, Qt::AlignBottom);
    frequency->setVisible(false);
    // A logarithmic axis labels only powers of its base; the labels are set per frequency.
    auto* labels = new QCategoryAxis;
    labels->setTitleText(QStringLiteral("Test frequency (kHz), logarithmic"));
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(labels, Qt::AlignBottom);
    QValueAxis* volts =
        addAxis(chart, Qt::AlignLeft, QStringLiteral("Averaged amplitude (V)"), "%.2f");
    volts->setRange(0, kVoltsShown);
    volts->setTickCount(6);
    const auto line = [&](const QString& name, const QColor& colour, Qt::PenStyle style) {
        auto* series = addSeries<QLineSeries>(chart, name, frequency, volts);
        setLine(series, colour, style);
        return series;
    };
    QLineSeries* response = line(QStringLiteral("Response"), kResponseColour, Qt::SolidLine);
    QLineSeries* threshold =
        line(QStringLiteral("0.707 of peak"), kThresholdColour, Qt::DashLine);
    QLineSeries* lowerEdge = line(QStringLiteral("Band edges"), kEdgeColour, Qt::DashDotLine);
    QLineSeries* upperEdge = line(QStringLiteral("Upper edge"), kEdgeColour, Qt::DashDotLine);
    hideFromLegend(chart, upperEdge);  // one entry for both edges
    response_ = std::make_unique<ResponseChart>(ResponseChart{
        view, response, threshold, lowerEdge, upperEdge, frequency, labels, volts});
    setFrequencyRange(0.5 * shownKHz_, 2.0 * shownKHz_);
    reveal(view, shown);
    return *response_;
}

void TuningCharts::showFrequency(double kHz) {
    if (kHz <= 0) return;
    shownKHz_ = kHz;
    if (response_) setFrequencyRange(0.5 * kHz, 2.0 * kHz);
}

// Both bottom axes span the same decades, the category axis in log10 units, so its labels sit
// where the hidden logarithmic axis puts those frequencies.
void TuningCharts::setFrequencyRange(double fromKHz, double toKHz) {
    QCategoryAxis* labels = response_->labels;
    response_->frequency->setRange(fromKHz, toKHz);
    for (const QString& label : labels->categoriesLabels()) labels->remove(label);
    labels->setStartValue(std::log10(fromKHz));
    const double centre = std::sqrt(fromKHz * toKHz);
    for (double kHz : {fromKHz, 0.75 * centre, centre, 1.5 * centre, toKHz}) {
        if (kHz < fromKHz || kHz > toKHz) continue;
        labels->append(formatGeneral(std::round(kHz * 10) / 10), std::log10(kHz));
    }
    labels->setRange(std::log10(fromKHz), std::log10(toKHz));
}

QStringList TuningCharts::frequencyLabels() const {
    return responseChart().labels->categoriesLabels();
}

QString TuningCharts::sweepResult() const {
    return sweepResult_->text();
}

QString TuningCharts::responseResult() const {
    return responseResult_->text();
}

void TuningCharts::sweepStarted(int filter, int potHigh, int potLow) {
    SweepChart& sweep = sweepChart();
    sweep.curve[index(filter)]->clear();
    sweep.best[index(filter)]->clear();
    if (potLow <= potHigh) {
        sweep.pots->setRange(potLow - 1, potHigh + 1);
        sweep.pots->applyNiceNumbers();
    }
    sweep.view->chart()->setTitle(filterName(filter) + QStringLiteral(" tuning"));
    sweepResult_->setText(
        QStringLiteral("%1: pots %2 down to %3").arg(filterName(filter)).arg(potHigh).arg(potLow));
}

void TuningCharts::sweepReading(int filter, int pot, int reading) {
    sweepChart().curve[index(filter)]->append(pot, reading);
    fitSweepAmplitude(reading);
}

void TuningCharts::fitSweepAmplitude(double reading) {
    QValueAxis* amplitude = sweepChart().amplitude;
    if (reading <= amplitude->max()) return;
    amplitude->setMax(reading * 1.1);
    amplitude->applyNiceNumbers();
}

void TuningCharts::bestPot(int filter, int pot, int reading) {
    QScatterSeries* best = sweepChart().best[index(filter)];
    best->clear();
    best->append(pot, reading);
    sweepResult_->setText(QStringLiteral("%1: best pot %2 (reading %3)")
                              .arg(filterName(filter))
                              .arg(pot)
                              .arg(reading));
}

void TuningCharts::responseStarted(int filter, int sweep, double fromKHz, double toKHz) {
    ResponseChart& chart = responseChart();
    responseFilter_ = filter;
    responseSweep_ = sweep;
    for (QLineSeries* line : {chart.response, chart.threshold, chart.lowerEdge, chart.upperEdge})
        line->clear();
    if (fromKHz > 0 && fromKHz < toKHz) setFrequencyRange(fromKHz, toKHz);
    // Each sweep is scaled to its own readings, not squeezed by an earlier sweep's peak.
    chart.volts->setRange(0, kVoltsShown);
    const QString head = QStringLiteral("%1 response, sweep %2").arg(filterName(filter)).arg(sweep);
    chart.view->chart()->setTitle(head);
    responseResult_->setText(head + QStringLiteral(": measuring"));
}

void TuningCharts::responsePoint(const ResponsePoint& point) {
    ResponseChart& chart = responseChart();
    chart.response->append(point.kHz, point.volts);
    if (point.volts <= chart.volts->max()) return;
    chart.volts->setMax(point.volts * 1.1);
    chart.volts->applyNiceNumbers();
}

void TuningCharts::drawThreshold(const ResponseCheck& check) {
    ResponseChart& chart = responseChart();
    chart.threshold->append(chart.frequency->min(), check.threshold);
    chart.threshold->append(chart.frequency->max(), check.threshold);
    for (auto [line, kHz] : {std::pair{chart.lowerEdge, check.lowerEdge},
                             std::pair{chart.upperEdge, check.upperEdge}}) {
        if (!std::isfinite(kHz) || kHz <= 0) continue;
        line->append(kHz, 0);
        line->append(kHz, check.peak);
    }
}

void TuningCharts::responseChecked(const ResponseCheck& check, double qval, bool matched) {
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
