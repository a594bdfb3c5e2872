#pragma once
// What crossed the line, with the time of each event: the tests' view of an exchange.

#include <string>
#include <vector>

#include "link/clock.h"
#include "link/link.h"

namespace kt::sim {

struct WireEvent {
    enum class Kind { Open, Byte, Read, Close };
    Kind kind;
    Ms at;
    int port = 0;
    int value = 0;                          // the byte, for Byte
    PortProfile profile = PortProfile::Probe;  // for Open
    std::string reply;                      // for Read
};

class WireTrace {
public:
    void add(WireEvent event) { events_.push_back(std::move(event)); }
    void clear() { events_.clear(); }
    const std::vector<WireEvent>& events() const { return events_; }

    // Bytes and reads with the pauses between them, e.g. "32 +1000 ? 115 +200 ?":
    // a number is a byte sent, "?" a read, "+n" n ms of virtual time passing.
    std::string text() const;
    // Only the bytes sent, e.g. "32 115 114 0 113".
    std::string bytesText() const;
    std::vector<int> bytes() const;
    // Virtual time from the first to the last event.
    Ms span() const;

    // Events from index `from` on, as a new trace (to look at one step of a longer run).
    WireTrace since(std::size_t from) const;
    std::size_t size() const { return events_.size(); }

private:
    std::vector<WireEvent> events_;
};

}  // namespace kt::sim
