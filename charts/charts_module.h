#pragma once
// The plots are drawn with Qt Charts, which with the OpenGL libraries it brings costs the
// start of every program a few milliseconds and over a megabyte. So the plots live in a
// module of their own (libktcharts.so beside the programs), loaded when the wizard nears the
// tuning page. The program sees only these interfaces. Without the module the wizard works
// on and says why there are no plots.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QtPlugin>
#include <array>
#include <optional>
#include <vector>

#include "records/installation_record.h"
#include "records/tuning_values.h"

namespace kt {

// The tuning page's live plots: each tune-pot sweep and each response check. No Q_OBJECT:
// the module's plots derive from it, and the module cannot see the program's symbols.
class TuningPlots : public QWidget {
  public:
    using QWidget::QWidget;
    ~TuningPlots() override = default;

    // The frequency axis before the first response check: half to twice the frequency.
    virtual void showFrequency(double kHz) = 0;
    virtual void sweepStarted(int filter, int potHigh, int potLow) = 0;
    virtual void sweepReading(int filter, int pot, int reading) = 0;
    virtual void bestPot(int filter, int pot, int reading) = 0;
    virtual void responseStarted(int filter, int sweep, double fromKHz, double toKHz) = 0;
    virtual void responsePoint(const ResponsePoint& point) = 0;
    virtual void responseChecked(const ResponseCheck& check, double qval, bool matched) = 0;
};

inline constexpr QSize kReportChartSize{720, 420};

// What the module offers.
class ChartsModule {
  public:
    virtual ~ChartsModule() = default;
    virtual TuningPlots* tuningPlots(QWidget* parent) const = 0;
    // The report's plots as the tuning page draws them, as SVG pictures of kReportChartSize
    // (vector lines and text, sharp at any print size), drawn offscreen on the window thread:
    // both filters' tune-pot sweeps, best pots marked; every response sweep of one filter, with
    // the threshold and band edges of its last checked sweep.
    virtual QByteArray sweepChartSvg(
        const std::array<std::optional<SweepTrace>, 2>& sweeps) const = 0;
    virtual QByteArray responseChartSvg(int filter,
                                        const std::vector<ResponseTrace>& responses) const = 0;
};

// Starts loading the module beside the program on a thread of its own, so that the page that
// needs it finds it loaded instead of waiting for it. Once; later calls do nothing.
void preloadCharts();
// The charts, loading the module now if that has not started; null when it cannot be loaded,
// with the reason, in plain words, in `whyNot`.
const ChartsModule* charts(QString* whyNot = nullptr);

// For tests and benchmarks, instead of the module beside the program: the module in `file`
// (loading starts at once), or charts linked into the program (null: back to the module).
void useChartsModule(const QString& file);
void useBuiltInCharts(const ChartsModule* charts);

// The tuning page's plots, or in their place a line saying why there are none (the reason
// also in `whyNot`).
TuningPlots* tuningPlots(QWidget* parent, QString* whyNot = nullptr);

}  // namespace kt

// Raised whenever the interface changes: a module left over from another build is refused.
#define KT_CHARTS_MODULE_IID "org.tavrinkt.ChartsModule/2"
Q_DECLARE_INTERFACE(kt::ChartsModule, KT_CHARTS_MODULE_IID)
