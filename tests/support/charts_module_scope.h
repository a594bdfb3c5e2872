#pragma once
// For one test: the charts loaded from a module file, as the programs load them, instead of
// the charts linked into the tests.

#include "charts/charts.h"

namespace kt::test {

struct ChartsModuleFrom {
    explicit ChartsModuleFrom(const QString& file) {
        useChartsModule(file);
    }
    ~ChartsModuleFrom() { useBuiltInCharts(&builtInCharts()); }
    ChartsModuleFrom(const ChartsModuleFrom&) = delete;
    ChartsModuleFrom& operator=(const ChartsModuleFrom&) = delete;
};

// Where no module is: a broken installation.
inline const QString kNoChartsModule = QStringLiteral("/nonexistent/libktcharts.so");

}  // namespace kt::test
