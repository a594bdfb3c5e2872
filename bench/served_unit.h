#pragma once
// The simulated unit alone, served on a pseudo-terminal in this process, so the benchmarks
// reach it through the real serial link.

#include <cstdio>
#include <memory>

#include "sim/simulation.h"

namespace kt::bench {

// The running simulation, or nothing after saying why on stderr.
inline std::unique_ptr<sim::Simulation> serveSimulatedUnit() {
    sim::SimulationRequest request;
    request.withGps = false;
    Phrase error;
    auto simulation = sim::Simulation::start(request, &error);
    if (!simulation) std::fprintf(stderr, "%s\n", qPrintable(error.english()));
    return simulation;
}

}  // namespace kt::bench
