/*
 * Draws the two tuning charts side by side: the pot sweeps of both filters with their best points,
 * and the frequency response of the current filter check with its threshold and edge lines. Each
 * chart is built lazily, in its own event-loop turn after construction, and every report method
 * first builds its chart if it does not exist yet, so reports may arrive at any time. Axis ranges
 * are set when a sweep or a response starts and afterwards only grow to fit larger readings. The
 * response title uses the filter and sweep stored by the last responseStarted.
 */
#include "pages/tuning/tuning_plots.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "link/numbers.h"

namespace kt {

namespace {

// Blanks and charts share this minimum size, so swapping one for the other keeps the page layout
// as it was.
constexpr QSize kChartMinimum(360, 260);

QValueAxis* addAxis(QChart* chart, Qt::Alignment side, const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    chart->addAxis(axis, side);
    return axis;
}

// The series is added to the chart before attachAxis, which needs both the series and the axis
// already on the chart.
template <typename Series>
Series* addSeries(QChart* chart, const QString& name, QValueAxis* x, QValueAxis* y) {
    auto* series = new Series;
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

QChartView* chartView(const QString& objectName, QWidget* parent) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    // QChartView takes ownership of the chart it is given.
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartMinimum);
    return view;
}

QString filterName(int filter) {
    return QStringLiteral("Filter %1").arg(filter);
}

}  // namespace

TuningPlots::TuningPlots(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each chart is built in a turn of the event loop of its own once the page is up, so no
    // single step holds the window long; until then a blank of its size keeps the page's
    // layout. A report that comes first builds its chart at once.
    for (int chart = 0; chart < 2; ++chart) {
        auto* blank = new QWidget(this);
        blank->setMinimumSize(kChartMinimum);
        layout->addWidget(blank);
    }
    // The outer single shot only waits one turn. The sweep chart is built in the next turn and the
    // response chart in the turn after that.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            buildSweepChart();
            QTimer::singleShot(0, this, [this] { buildResponseChart(); });
        });
    });
}

// Puts a chart view where its blank stood.
void TuningPlots::place(int slot, QChartView* view) {
    // Slot 0 holds the sweep chart and slot 1 the response chart. replaceWidget keeps the
    // position, so either chart may be placed first. Both the returned layout item and the blank
    // widget are deleted, because the layout no longer owns them.
    QWidget* blank = layout()->itemAt(slot)->widget();
    delete layout()->replaceWidget(blank, view);
    delete blank;
}

void TuningPlots::buildSweepChart() {
    // Returns at once when the chart already exists, so the timer and every report method can call
    // it.
    if (sweepView_) return;
    sweepView_ = chartView(QStringLiteral("SweepChart"), this);
    place(0, sweepView_);

    QChart* sweep = sweepView_->chart();
    sweep->setTitle(QStringLiteral("Tuning sweeps"));
    sweepPots_ = addAxis(sweep, Qt::AlignBottom, QStringLiteral("Tune pot position"), "%d");
    sweepAmplitude_ = addAxis(sweep, Qt::AlignLeft, QStringLiteral("RF amplitude reading"), "%d");
    // These are starting ranges: sweepStarted narrows the pot axis, and fitSweepAmplitude widens
    // the amplitude axis.
    sweepPots_->setRange(0, 255);
    sweepAmplitude_->setRange(0, 4000);
    for (int filter : {1, 2}) {
        sweep_[index(filter)] =
            addSeries<QLineSeries>(sweep, filterName(filter), sweepPots_, sweepAmplitude_);
        best_[index(filter)] = addSeries<QScatterSeries>(
            sweep, filterName(filter) + QStringLiteral(" best pot"), sweepPots_, sweepAmplitude_);
        best_[index(filter)]->setMarkerSize(12);
    }
}

void TuningPlots::buildResponseChart() {
    if (responseView_) return;
    responseView_ = chartView(QStringLiteral("ResponseChart"), this);
    place(1, responseView_);

    QChart* response = responseView_->chart();
    response->setTitle(QStringLiteral("Filter response"));
    responseFrequency_ =
        addAxis(response, Qt::AlignBottom, QStringLiteral("Test frequency (kHz)"), "%d");
    responseVolts_ =
        addAxis(response, Qt::AlignLeft, QStringLiteral("Averaged amplitude (V)"), "%.2f");
    // The volt axis starts at 0 to 2.5 V with six ticks, 0.5 V apart. The frequency range is set
    // for each response by responseStarted.
    responseVolts_->setRange(0, 2.5);
    responseVolts_->setTickCount(6);
    response_ = addSeries<QLineSeries>(response, QStringLiteral("Response"), responseFrequency_,
                                       responseVolts_);
    threshold_ = addSeries<QLineSeries>(response, QStringLiteral("0.707 of peak"),
                                        responseFrequency_, responseVolts_);
    lowerEdge_ = addSeries<QLineSeries>(response, QStringLiteral("Lower edge"), responseFrequency_,
                                        responseVolts_);
    upperEdge_ = addSeries<QLineSeries>(response, QStringLiteral("Upper edge"), responseFrequency_,
                                        responseVolts_);
    // The three check lines are drawn dashed so they stand apart from the measured response.
    for (QLineSeries* line : {threshold_, lowerEdge_, upperEdge_}) {
        QPen pen = line->pen();
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
    }
}

void TuningPlots::sweepStarted(int filter, int potHigh, int potLow) {
    buildSweepChart();
    // Only this filter's line and marker are cleared; the other filter's sweep stays drawn.
    sweep_[index(filter)]->clear();
    best_[index(filter)]->clear();
    // For pots 200 down to 150 the axis becomes 149 to 201 before applyNiceNumbers rounds it. A
    // reversed pair keeps the previous range.
    if (potLow <= potHigh) {
        sweepPots_->setRange(potLow - 1, potHigh + 1);
        sweepPots_->applyNiceNumbers();
    }
    sweepView_->chart()->setTitle(QStringLiteral("%1 tuning: pots %2 down to %3")
                                      .arg(filterName(filter))
                                      .arg(potHigh)
                                      .arg(potLow));
}

void TuningPlots::sweepReading(int filter, int pot, int reading) {
    buildSweepChart();
    sweep_[index(filter)]->append(pot, reading);
    fitSweepAmplitude(reading);
}

// The amplitude axis only grows. A reading of 4200 against a top of 4000 sets the top to 4620,
// which applyNiceNumbers then rounds; later sweeps keep the larger scale.
void TuningPlots::fitSweepAmplitude(double reading) {
    if (reading <= sweepAmplitude_->max()) return;
    sweepAmplitude_->setMax(reading * 1.1);
    sweepAmplitude_->applyNiceNumbers();
}

void TuningPlots::bestPot(int filter, int pot, int reading) {
    buildSweepChart();
    // The marker is cleared first, so each filter shows only one best point.
    best_[index(filter)]->clear();
    best_[index(filter)]->append(pot, reading);
    sweepView_->chart()->setTitle(QStringLiteral("%1 tuning: best pot %2 (reading %3)")
                                      .arg(filterName(filter))
                                      .arg(pot)
                                      .arg(reading));
}

void TuningPlots::responseStarted(int filter, int sweep, double fromKHz, double toKHz) {
    buildResponseChart();
    responseFilter_ = filter;
    responseSweep_ = sweep;
    // A new response clears the response line, the threshold and both edges; the volt axis keeps
    // the highest top that earlier points raised it to.
    for (QLineSeries* line : {response_, threshold_, lowerEdge_, upperEdge_}) line->clear();
    responseFrequency_->setRange(fromKHz, toKHz);
    responseFrequency_->applyNiceNumbers();
    responseView_->chart()->setTitle(
        QStringLiteral("%1 response, sweep %2").arg(filterName(filter)).arg(sweep));
}

void TuningPlots::responsePoint(const ResponsePoint& point) {
    buildResponseChart();
    response_->append(point.kHz, point.volts);
    // Same rule as fitSweepAmplitude: the top grows to 1.1 times a point above it and never
    // shrinks.
    if (point.volts <= responseVolts_->max()) return;
    responseVolts_->setMax(point.volts * 1.1);
    responseVolts_->applyNiceNumbers();
}

void TuningPlots::drawThreshold(const ResponseCheck& check) {
    // The threshold spans the frequency axis as it was set when this response started, at the
    // height the check gives.
    threshold_->append(responseFrequency_->min(), check.threshold);
    threshold_->append(responseFrequency_->max(), check.threshold);
    for (auto [line, kHz] :
         {std::pair{lowerEdge_, check.lowerEdge}, std::pair{upperEdge_, check.upperEdge}}) {
        // An edge that is not finite is skipped. Each finite edge is drawn as a vertical line from
        // 0 up to the check's peak.
        if (!std::isfinite(kHz)) continue;
        line->append(kHz, 0);
        line->append(kHz, check.peak);
    }
}

void TuningPlots::responseChecked(const ResponseCheck& check, double qval, bool matched) {
    buildResponseChart();
    // Filter and sweep come from the last responseStarted, not from the check.
    const QString head =
        QStringLiteral("%1, sweep %2: ").arg(filterName(responseFilter_)).arg(responseSweep_);
    // The database window is Q plus or minus 10 percent, so a Q of 20 spans 18 to 22.
    const QString database = QStringLiteral("database Q %1 (%2 to %3)")
                                 .arg(formatGeneral(qval), formatGeneral(qval - qval * 0.1),
                                      formatGeneral(qval + qval * 0.1));
    // Without a usable Q only the title changes, and no threshold or edge lines are drawn.
    if (!check.usable) {
        responseView_->chart()->setTitle(head + QStringLiteral("no usable Q, ") + database);
        return;
    }
    drawThreshold(check);
    responseView_->chart()->setTitle(
        head + QStringLiteral("Q %1, %2: %3")
                   .arg(formatDecimals(check.calQ, 2), database,
                        matched ? QStringLiteral("matched") : QStringLiteral("not matched")));
}

}  // namespace kt
