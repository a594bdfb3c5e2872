#include "charts/charts.h"

#include "charts/report_charts.h"
#include "charts/tuning_charts.h"

namespace kt {

TuningPlots* Charts::tuningPlots(QWidget* parent) const {
    return new TuningCharts(parent);
}

QByteArray Charts::sweepChartPng(const std::array<std::optional<SweepTrace>, 2>& sweeps) const {
    return kt::sweepChartPng(sweeps);
}

QByteArray Charts::responseChartPng(int filter,
                                    const std::vector<ResponseTrace>& responses) const {
    return kt::responseChartPng(filter, responses);
}

const Charts& builtInCharts() {
    static const Charts charts;
    return charts;
}

}  // namespace kt
