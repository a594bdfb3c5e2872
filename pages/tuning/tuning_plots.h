#pragma once
// The tuning page's live plots: each tune-pot sweep (RF amplitude over pot position, best
// pot marked) and each response check (amplitude over frequency, the 0.707 threshold, the
// band edges and the measured Q against the database Q).

#include <QWidget>
#include <array>

#include "pages/tuning/tuning_report.h"

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace kt {

class TuningPlots : public QWidget {
    Q_OBJECT
  public:
    explicit TuningPlots(QWidget* parent = nullptr);

    void sweepStarted(int filter, int potHigh, int potLow);
    void sweepReading(int filter, int pot, int reading);
    void bestPot(int filter, int pot, int reading);
    void responseStarted(int filter, int sweep, double fromKHz, double toKHz);
    void responsePoint(const ResponsePoint& point);
    void responseChecked(const ResponseCheck& check, double qval, bool matched);

    // What is drawn, for tests and screenshots (null until the chart is built).
    QChartView* sweepView() const { return sweepView_; }
    QChartView* responseView() const { return responseView_; }
    const QLineSeries* sweepCurve(int filter) const { return sweep_[index(filter)]; }
    const QScatterSeries* bestMarker(int filter) const { return best_[index(filter)]; }
    const QLineSeries* responseCurve() const { return response_; }
    const QLineSeries* thresholdLine() const { return threshold_; }
    const QLineSeries* lowerEdgeLine() const { return lowerEdge_; }
    const QLineSeries* upperEdgeLine() const { return upperEdge_; }

  private:
    static int index(int filter) { return filter == 1 ? 0 : 1; }
    void place(int slot, QChartView* view);
    void buildSweepChart();
    void buildResponseChart();
    void fitSweepAmplitude(double reading);
    void drawThreshold(const ResponseCheck& check);

    QChartView* sweepView_ = nullptr;
    QChartView* responseView_ = nullptr;
    std::array<QLineSeries*, 2> sweep_{};
    std::array<QScatterSeries*, 2> best_{};
    QValueAxis* sweepPots_ = nullptr;
    QValueAxis* sweepAmplitude_ = nullptr;
    QLineSeries* response_ = nullptr;
    QLineSeries* threshold_ = nullptr;
    QLineSeries* lowerEdge_ = nullptr;
    QLineSeries* upperEdge_ = nullptr;
    QValueAxis* responseFrequency_ = nullptr;
    QValueAxis* responseVolts_ = nullptr;
    int responseFilter_ = 1;
    int responseSweep_ = 1;
};

}  // namespace kt
