/*
 * Schedules the simulated device's outgoing bytes, one per kByteMs after the later of their start
 * and the last queued byte, releases them once arrived, and finds the device attached to a COM
 * number.
 */
#include "sim/sim_device.h"

#include <algorithm>

namespace kt::sim {

void OutputQueue::send(const std::string& text, double startMs) {
    // Text sent while earlier text is still leaving queues behind it: three bytes sent at 0 arrive
    // near 2.08, 4.17 and 6.25 ms.
    double t = std::max(startMs, busyUntil_);
    for (char c : text) {
        t += kByteMs;
        pending_.emplace_back(t, c);
    }
    busyUntil_ = t;
}

std::string OutputQueue::take(Ms now) {
    std::string out;
    const double limit = static_cast<double>(now.count());
    // Only whole milliseconds count: a byte due at 2.08 ms comes out at now = 3, not at now = 2.
    while (!pending_.empty() && pending_.front().first <= limit) {
        out += pending_.front().second;
        pending_.pop_front();
    }
    return out;
}

SimDevice* SimPorts::device(int com) const {
    auto it = devices_.find(com);
    return it == devices_.end() ? nullptr : it->second;
}

}  // namespace kt::sim
