/*
 * Builds the tuning page's two live charts lazily, each in the place of a blank widget of a
 * chart's size, and feeds them the readings that the tuning steps report. The constructor lays out
 * a two-by-two grid and puts a watcher on the sweep blank. Once that blank is painted, the sweep
 * chart is built, and the sweep chart's first paint in turn builds the response chart, so each
 * chart takes a turn of the window thread of its own. Any call that needs a chart earlier builds
 * it on the spot through sweepChart or responseChart. responseStarted stores the filter and sweep
 * numbers that responseChecked later puts in its text.
 */
#include "charts/tuning_charts.h"

#include <QCoreApplication>
#include <QChart>
#include <QCategoryAxis>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>

#include "link/numbers.h"

namespace kt {

namespace {

// Blanks and chart views share this minimum, so swapping a blank for its chart leaves the grid's
// row heights as they were.
constexpr QSize kChartMinimum(360, 260);
constexpr int kPauseBetweenSteps = 16;  // ms, a frame

// A placeholder holding a chart's minimum size; chartInPlaceOf deletes it once the real chart
// takes its cell.
QWidget* blank(QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setMinimumSize(kChartMinimum);
    return widget;
}

// Word wrap lets the long Q and verdict texts break under a half-width chart instead of pushing
// the column wider.
QLabel* resultLine(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Calls `next` once `widget` has first been drawn, after a pause: a timer, not a posted call,
// so that what waits for the window thread (input, timers) comes first.
class AfterFirstPaint : public QObject {
  public:
    // Parented to the watched widget, so it is deleted with that widget even if no paint ever
    // arrives; the timer is tied to `context`, so the call is dropped if the context is destroyed
    // before the timer fires.
    AfterFirstPaint(QWidget* widget, QObject* context, std::function<void()> next)
        : QObject(widget), context_(context), next_(std::move(next)) {
        widget->installEventFilter(this);
    }

  protected:
    // Acts on the first paint only: the filter is removed and next_ is moved into the timer, so a
    // second paint cannot start it again. deleteLater defers destruction because the object is
    // still inside its own eventFilter. Returning false lets every event, the paint included,
    // reach the widget as usual.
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
    // Only the sweep chart is chained from here; the sweep chart's own watcher starts the response
    // chart, so the two charts are built in separate turns.
    new AfterFirstPaint(sweepBlank_, this, [this] { sweepChart(Shown::InAStepOfItsOwn); });
}

TuningCharts::~TuningCharts() = default;

// The view is created as a child of this page, so it is freed with the page, and the view owns the
// chart passed to it.
QChartView* TuningCharts::chartInPlaceOf(QWidget*& blank, const QString& objectName) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, this);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartMinimum);
    // replaceWidget returns the layout item that held the blank, and deleting it drops that item
    // only. The blank widget is deleted next, and the member is nulled through the reference so
    // that it does not dangle.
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
    // The timer uses the view as its context, so nothing runs if the view is gone before the pause
    // ends.
    QTimer::singleShot(kPauseBetweenSteps, Qt::PreciseTimer, view, [view] { view->show(); });
}

// After the first call this only returns the stored chart; `shown` matters only on the call that
// builds it.
TuningCharts::SweepChart& TuningCharts::sweepChart(Shown shown) {
    if (sweep_) return *sweep_;
    QChartView* view = chartInPlaceOf(sweepBlank_, QStringLiteral("SweepChart"));
    view->chart()->setTitle(QCoreApplication::translate("TuningCharts", "Tuning sweeps"));
    sweep_ = std::make_unique<SweepChart>(view, view->chart());
    // The viewport is watched because a QChartView draws on its viewport, not on the view widget
    // itself.
    new AfterFirstPaint(view->viewport(), this,
                        [this] { responseChart(Shown::InAStepOfItsOwn); });
    reveal(view, shown);
    return *sweep_;
}

TuningCharts::ResponseChart& TuningCharts::responseChart(Shown shown) {
    if (response_) return *response_;
    QChartView* view = chartInPlaceOf(responseBlank_, QStringLiteral("ResponseChart"));
    view->chart()->setTitle(QCoreApplication::translate("TuningCharts", "Filter response"));
    response_ = std::make_unique<ResponseChart>(view, view->chart());
    // A new chart spans half to twice the shown frequency: with the default 200 kHz that is 100 to
    // 400 kHz.
    response_->setFrequencyRange(0.5 * shownKHz_, 2.0 * shownKHz_);
    reveal(view, shown);
    return *response_;
}

// Zero and negative frequencies are ignored. The value is kept so that a response chart built
// later starts at it.
void TuningCharts::showFrequency(double kHz) {
    if (kHz <= 0) return;
    shownKHz_ = kHz;
    if (response_) response_->setFrequencyRange(0.5 * kHz, 2.0 * kHz);
}

// Through the const overload this builds the response chart if it does not exist yet.
QStringList TuningCharts::frequencyLabels() const {
    return responseChart().labels->categoriesLabels();
}

QString TuningCharts::sweepResult() const {
    return sweepResult_->text();
}

QString TuningCharts::responseResult() const {
    return responseResult_->text();
}

// The range comes in high first, the order the sweep runs in, and showPots takes it low first.
void TuningCharts::sweepStarted(int filter, int potHigh, int potLow) {
    SweepChart& sweep = sweepChart();
    sweep.curve[index(filter)]->clear();
    sweep.best[index(filter)]->clear();
    sweep.showPots(potLow, potHigh);
    sweep.view->chart()->setTitle(filterName(filter) + QStringLiteral(" tuning"));
    sweepResult_->setText(
        QStringLiteral("%1: pots %2 down to %3").arg(filterName(filter)).arg(potHigh).arg(potLow));
}

void TuningCharts::sweepReading(int filter, int pot, int reading) {
    sweepChart().curve[index(filter)]->append(pot, reading);
    sweepChart().fit(reading);
}

// Each filter keeps one best marker: a later bestPot replaces the earlier point instead of adding
// one.
void TuningCharts::bestPot(int filter, int pot, int reading) {
    QScatterSeries* best = sweepChart().best[index(filter)];
    best->clear();
    best->append(pot, reading);
    sweepResult_->setText(QCoreApplication::translate("TuningCharts",
                                                      "Filter %1: best pot %2 (reading %3)")
                              .arg(filter)
                              .arg(pot)
                              .arg(reading));
}

void TuningCharts::responseStarted(int filter, int sweep, double fromKHz, double toKHz) {
    ResponseChart& chart = responseChart();
    // Kept for responseChecked, whose arguments carry neither number.
    responseFilter_ = filter;
    responseSweep_ = sweep;
    for (QLineSeries* line : {chart.response, chart.threshold, chart.lowerEdge, chart.upperEdge})
        line->clear();
    // A range that starts at zero or below, or that does not rise, is ignored, and the previous
    // range stays.
    if (fromKHz > 0 && fromKHz < toKHz) chart.setFrequencyRange(fromKHz, toKHz);
    // Each sweep is scaled to its own readings, not squeezed by an earlier sweep's peak.
    chart.resetVolts();
    chart.view->chart()->setTitle(
        QCoreApplication::translate("TuningCharts", "Filter %1 response, sweep %2")
            .arg(filter)
            .arg(sweep));
    responseResult_->setText(
        QCoreApplication::translate("TuningCharts", "Filter %1 response, sweep %2: measuring")
            .arg(filter)
            .arg(sweep));
}

void TuningCharts::responsePoint(const ResponsePoint& point) {
    ResponseChart& chart = responseChart();
    chart.response->append(point.kHz, point.volts);
    chart.fit(point.volts);
}

void TuningCharts::responseChecked(const ResponseCheck& check, double qval, bool matched) {
    // The database Q band is ±10% of qval: with qval 50, low is 45 and high is 55.
    const QString q = formatGeneral(qval), low = formatGeneral(qval - qval * 0.1),
                  high = formatGeneral(qval + qval * 0.1);
    const QString filter = QString::number(responseFilter_), sweep = QString::number(responseSweep_);
    // Without a usable check no threshold or edges are drawn, so the lines that responseStarted
    // cleared stay empty.
    if (!check.usable) {
        responseResult_->setText(
            QCoreApplication::translate("TuningCharts",
                                        "Filter %1, sweep %2: no usable Q, database Q %3 (%4 to %5)")
                .arg(filter, sweep, q, low, high));
        return;
    }
    responseChart().drawThreshold(check.threshold, check.lowerEdge, check.upperEdge, check.peak);
    // QT_TRANSLATE_NOOP only marks both texts for translation; the one chosen is translated below
    // in the same context.
    const char* verdict =
        matched ? QT_TRANSLATE_NOOP("TuningCharts",
                                    "Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): matched")
                : QT_TRANSLATE_NOOP(
                      "TuningCharts",
                      "Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): not matched");
    responseResult_->setText(QCoreApplication::translate("TuningCharts", verdict)
                                 .arg(filter, sweep, formatDecimals(check.calQ, 2), q, low, high));
}

}  // namespace kt
