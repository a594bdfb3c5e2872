#pragma once
// The tuning plots of the installation report, drawn offscreen as PNG images. Needs the
// application object and runs on the window thread.

#include <QByteArray>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

#include "app/installation_record.h"

namespace kt {

inline constexpr QSize kReportChartSize{720, 420};

// Both filters' tune-pot sweeps, best pots marked.
QByteArray sweepChartPng(const std::array<std::optional<SweepTrace>, 2>& sweeps);

// Every response sweep of one filter, with the threshold and band edges of its last checked
// sweep.
QByteArray responseChartPng(int filter, const std::vector<ResponseTrace>& responses);

}  // namespace kt
