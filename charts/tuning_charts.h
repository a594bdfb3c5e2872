#pragma once
// The tuning page's live plots, drawn with Qt Charts: each tune-pot sweep (RF amplitude over
// pot position, best pot marked) and each response check (amplitude over frequency on a
// logarithmic axis, as a Bode plot has, with the 0.707 threshold, the band edges and the
// measured Q against the database Q). The longer words go in a line under each chart, where they wrap instead of
// being cut off.

#include <array>
#include <memory>

#include "charts/charts_module.h"
#include "charts/plots.h"

class QChartView;
class QLabel;

namespace kt {

// The charts are built after the page, one at a time, each in a turn of the event loop of its
// own once what came before it has been drawn: building and drawing a chart holds the window
// thread for several milliseconds, the page with both charts for over 20. Until then a blank
// of the chart's size holds its place. Whatever needs a chart first (a report, a test) builds
// it at once.
class TuningCharts : public TuningPlots {
    Q_OBJECT
  public:
    explicit TuningCharts(QWidget* parent = nullptr);
    ~TuningCharts() override;

    void showFrequency(double kHz) override;
    void sweepStarted(int filter, int potHigh, int potLow) override;
    void sweepReading(int filter, int pot, int reading) override;
    void bestPot(int filter, int pot, int reading) override;
    void responseStarted(int filter, int sweep, double fromKHz, double toKHz) override;
    void responsePoint(const ResponsePoint& point) override;
    void responseChecked(const ResponseCheck& check, double qval, bool matched) override;

    // What is drawn, for tests and screenshots.
    QChartView* sweepView() const { return sweepChart().view; }
    QChartView* responseView() const { return responseChart().view; }
    const QLineSeries* sweepCurve(int filter) const { return sweepChart().curve[index(filter)]; }
    const QScatterSeries* bestMarker(int filter) const {
        return sweepChart().best[index(filter)];
    }
    const QLineSeries* responseCurve() const { return responseChart().response; }
    const QLineSeries* thresholdLine() const { return responseChart().threshold; }
    const QLineSeries* lowerEdgeLine() const { return responseChart().lowerEdge; }
    const QLineSeries* upperEdgeLine() const { return responseChart().upperEdge; }
    QString sweepResult() const;
    QString responseResult() const;
    // The labels of the frequency axis, left to right.
    QStringList frequencyLabels() const;

  private:
    struct SweepChart : SweepPlot {
        SweepChart(QChartView* view, QChart* chart) : SweepPlot(chart), view(view) {}
        QChartView* view;
    };
    struct ResponseChart : ResponsePlot {
        ResponseChart(QChartView* view, QChart* chart) : ResponsePlot(chart), view(view) {}
        QChartView* view;
    };

    // A chart built for a report or a look is shown at once; one built by the page's own
    // steps in a step of its own.
    enum class Shown { AtOnce, InAStepOfItsOwn };

    static int index(int filter) { return SweepPlot::index(filter); }
    // Each builds its chart on first use, in the place of its blank; a look at a chart not
    // built yet (from a test) builds it too.
    SweepChart& sweepChart(Shown shown = Shown::AtOnce);
    ResponseChart& responseChart(Shown shown = Shown::AtOnce);
    const SweepChart& sweepChart() const { return const_cast<TuningCharts*>(this)->sweepChart(); }
    const ResponseChart& responseChart() const {
        return const_cast<TuningCharts*>(this)->responseChart();
    }
    QChartView* chartInPlaceOf(QWidget*& blank, const QString& objectName);
    void reveal(QChartView* view, Shown shown);

    QWidget* sweepBlank_;
    QWidget* responseBlank_;
    QLabel* sweepResult_;
    QLabel* responseResult_;
    double shownKHz_ = 200;  // the frequency the response chart shows before its first check
    std::unique_ptr<SweepChart> sweep_;
    std::unique_ptr<ResponseChart> response_;
    int responseFilter_ = 1;
    int responseSweep_ = 1;
};

}  // namespace kt
