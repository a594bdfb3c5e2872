/*
 * Formats and slices a recorded list of wire events. Open and Close events stay in events(),
 * span() and since(), but text() and bytes() show only bytes sent and reads.
 */
#include "sim/wire_trace.h"

namespace kt::sim {

std::string WireTrace::text() const {
    std::string out;
    bool first = true;
    Ms last{0};
    for (const WireEvent& e : events_) {
        if (e.kind != WireEvent::Kind::Byte && e.kind != WireEvent::Kind::Read) continue;
        // A gap is shown only when time moved on: byte 32 at 0 ms then a read at 1000 ms gives "32
        // +1000 ?".
        if (!first && e.at > last) out += " +" + std::to_string((e.at - last).count());
        if (!out.empty()) out += ' ';
        out += e.kind == WireEvent::Kind::Byte ? std::to_string(e.value) : std::string("?");
        last = e.at;
        first = false;
    }
    return out;
}

std::string WireTrace::bytesText() const {
    std::string out;
    for (int b : bytes()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(b);
    }
    return out;
}

std::vector<int> WireTrace::bytes() const {
    std::vector<int> out;
    for (const WireEvent& e : events_) {
        if (e.kind == WireEvent::Kind::Byte) out.push_back(e.value);
    }
    return out;
}

Ms WireTrace::span() const {
    if (events_.empty()) return Ms(0);
    // Relies on events being added in time order; counts events of every kind.
    return events_.back().at - events_.front().at;
}

WireTrace WireTrace::since(std::size_t from) const {
    WireTrace out;
    // A start index at or past the end gives an empty trace.
    for (std::size_t i = from; i < events_.size(); ++i) out.add(events_[i]);
    return out;
}

}  // namespace kt::sim
