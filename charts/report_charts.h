#pragma once
// The tuning plots of the installation report, drawn offscreen as PNG images. Needs the
// application object and runs on the window thread.

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

#include "charts/charts_module.h"

namespace kt {

// Both filters' tune-pot sweeps, best pots marked.
QByteArray sweepChartPng(const std::array<std::optional<SweepTrace>, 2>& sweeps);

// Every response sweep of one filter, with the threshold and band edges of its last checked
// sweep.
QByteArray responseChartPng(int filter, const std::vector<ResponseTrace>& responses);

}  // namespace kt
