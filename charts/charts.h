#pragma once
// The charts themselves: what the module offers, also linked directly into the tests.

#include "charts/charts_module.h"

namespace kt {

class Charts : public ChartsModule {
  public:
    TuningPlots* tuningPlots(QWidget* parent) const override;
    QByteArray sweepChartSvg(
        const std::array<std::optional<SweepTrace>, 2>& sweeps) const override;
    QByteArray responseChartSvg(int filter,
                                const std::vector<ResponseTrace>& responses) const override;
};

// One for the whole program.
const Charts& builtInCharts();

}  // namespace kt
