#pragma once
// The tuning page's live plots: each tune-pot sweep (RF amplitude over pot position, best
// pot marked) and each response check (amplitude over frequency on a logarithmic axis, as a
// Bode plot has, with the 0.707 threshold, the band edges and the measured Q against the
// database Q). The longer words go in a line under each chart, where they wrap instead of
// being cut off.

#include <QWidget>
#include <array>

#include "pages/tuning/tuning_report.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace kt {

class TuningPlots : public QWidget {
    Q_OBJECT
  public:
    explicit TuningPlots(QWidget* parent = nullptr);

    // The frequency axis before the first response check: half to twice the frequency.
    void showFrequency(double kHz);
    void sweepStarted(int filter, int potHigh, int potLow);
    void sweepReading(int filter, int pot, int reading);
    void bestPot(int filter, int pot, int reading);
    void responseStarted(int filter, int sweep, double fromKHz, double toKHz);
    void responsePoint(const ResponsePoint& point);
    void responseChecked(const ResponseCheck& check, double qval, bool matched);

    // What is drawn, for tests and screenshots.
    QChartView* sweepView() const { return sweepView_; }
    QChartView* responseView() const { return responseView_; }
    const QLineSeries* sweepCurve(int filter) const { return sweep_[index(filter)]; }
    const QScatterSeries* bestMarker(int filter) const { return best_[index(filter)]; }
    const QLineSeries* responseCurve() const { return response_; }
    const QLineSeries* thresholdLine() const { return threshold_; }
    const QLineSeries* lowerEdgeLine() const { return lowerEdge_; }
    const QLineSeries* upperEdgeLine() const { return upperEdge_; }
    QString sweepResult() const;
    QString responseResult() const;
    // The labels of the frequency axis, left to right.
    QStringList frequencyLabels() const;

  private:
    static int index(int filter) { return filter == 1 ? 0 : 1; }
    void buildSweepChart();
    void buildResponseChart();
    void fitSweepAmplitude(double reading);
    void setFrequencyRange(double fromKHz, double toKHz);
    void drawThreshold(const ResponseCheck& check);

    QChartView* sweepView_;
    QChartView* responseView_;
    QLabel* sweepResult_;
    QLabel* responseResult_;
    std::array<QLineSeries*, 2> sweep_{};
    std::array<QScatterSeries*, 2> best_{};
    QValueAxis* sweepPots_ = nullptr;
    QValueAxis* sweepAmplitude_ = nullptr;
    QLineSeries* response_ = nullptr;
    QLineSeries* threshold_ = nullptr;
    QLineSeries* lowerEdge_ = nullptr;
    QLineSeries* upperEdge_ = nullptr;
    QLogValueAxis* responseFrequency_ = nullptr;  // places the points; hidden
    QCategoryAxis* frequencyLabels_ = nullptr;    // shows the frequencies on the same scale
    QValueAxis* responseVolts_ = nullptr;
    int responseFilter_ = 1;
    int responseSweep_ = 1;
};

}  // namespace kt
