#include "charts/charts.h"

#include "charts/tuning_charts.h"

namespace kt {

// The report's plots are drawn in report_charts.cpp.
TuningPlots* Charts::tuningPlots(QWidget* parent) const {
    return new TuningCharts(parent);
}

const Charts& builtInCharts() {
    static const Charts charts;
    return charts;
}

}  // namespace kt
