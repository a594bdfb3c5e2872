#pragma once
// Something at the far end of a simulated serial line: the unit or a GPS.

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "link/clock.h"
#include "link/link.h"

namespace kt::sim {

// Time one byte takes on the line at 4800 baud, 8N1 (10 bits).
inline constexpr double kByteMs = 10.0 * 1000.0 / 4800.0;

class SimDevice {
public:
    virtual ~SimDevice() = default;
    virtual void opened(Ms /*now*/, const PortOptions& /*options*/) {}
    virtual void closed(Ms /*now*/) {}
    // A byte from the PC, arriving at `now`.
    virtual void receive(std::uint8_t byte, Ms now) = 0;
    // Everything the device has sent that has fully arrived by `now`.
    virtual std::string collect(Ms now) = 0;
    // The device time (ms) from which collect() has something new: lets a server sleep
    // until then. Infinity while nothing is on its way; 0, the default, asks to be polled.
    virtual double nextOutputMs() const { return 0; }
    // True once the line has been pulled out (fault injection).
    virtual bool unplugged() const { return false; }
};

// Bytes on their way to the PC, each with the time it has fully arrived.
class OutputQueue {
public:
    // Queues text that starts leaving at `start`, one byte every kByteMs.
    void send(const std::string& text, double startMs);
    std::string take(Ms now);
    void clear() { pending_.clear(); }
    bool empty() const { return pending_.empty(); }
    // When the next byte has fully arrived; infinity when none is on its way.
    double nextAt() const {
        return pending_.empty() ? std::numeric_limits<double>::infinity() : pending_.front().first;
    }
    double busyUntil() const { return busyUntil_; }

private:
    std::deque<std::pair<double, char>> pending_;
    double busyUntil_ = 0;
};

// Which simulated device sits on which COM number.
class SimPorts {
public:
    void attach(int com, SimDevice& device) { devices_[com] = &device; }
    void detach(int com) { devices_.erase(com); }
    // The port exists but cannot be opened (in use by another program).
    void makeBusy(int com) { busy_.insert(com); }
    SimDevice* device(int com) const;
    bool busy(int com) const { return busy_.count(com) > 0; }

private:
    std::map<int, SimDevice*> devices_;
    std::set<int> busy_;
};

}  // namespace kt::sim
