/*
 * Produces the simulated GPS output. collect() turns each interval boundary the clock has passed
 * into a GGA sentence stamped at that boundary and queues it; the output queue then hands out
 * bytes up to the current time. opened() lines the first boundary up with the configured phase,
 * closed() drops whatever was queued, and nextOutputMs() gives the next moment worth polling.
 */
#include "sim/sim_gps.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kt::sim {

std::string nmeaChecksum(const std::string& body) {
    unsigned sum = 0;
    // XOR of every byte given; the caller passes only the text between '$' and '*', so neither is
    // counted.
    for (unsigned char c : body) sum ^= c;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum & 0xFF);
    return hex;
}

std::string SimGps::sentenceAt(Ms when) const {
    // Time of day from the simulated milliseconds, wrapped at 86400 s; 3723500 ms gives 3723 s,
    // written as 010203.00.
    const long seconds = static_cast<long>(when.count() / 1000) % 86400;
    char body[96];
    // substr(1) drops the talker's '$' ("$GP" becomes "GP"), since '$' is added outside the
    // checksummed body; every field except the time is fixed.
    std::snprintf(body, sizeof body,
                  "%sGGA,%02ld%02ld%02ld.00,5016.812,N,00411.436,W,1,08,0.9,12.0,M,51.3,M,,",
                  config_.talker.substr(1).c_str(), seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    std::string sentence = "$";
    sentence += body;
    sentence += '*';
    sentence += nmeaChecksum(body);
    sentence += "\r\n";
    return sentence;
}

void SimGps::opened(Ms now, const PortOptions& /*options*/) {
    open_ = true;
    out_.clear();
    // Only sentences that start after the port opens arrive whole; the one already on its
    // way is not delivered, so the first byte read is the start of a sentence.
    const long interval = config_.intervalMs;
    // The double modulo keeps the offset in 0..interval-1 even before the phase: now 100, phase
    // 300, interval 1000 gives 800, so the first sentence starts at 300.
    const long offset = ((now.count() - config_.phaseMs) % interval + interval) % interval;
    nextSentence_ = offset == 0 ? now : now + Ms(interval - offset);
}

void SimGps::closed(Ms /*now*/) {
    open_ = false;
    out_.clear();
}

std::string SimGps::collect(Ms now) {
    if (!open_) return {};
    // Catches up on every boundary passed since the last call; while switched off the boundaries
    // still advance, so switching on later sends no backlog.
    while (nextSentence_ <= now) {
        if (config_.switchedOn) {
            out_.send(sentenceAt(nextSentence_), static_cast<double>(nextSentence_.count()));
        }
        nextSentence_ += Ms(config_.intervalMs);
    }
    return out_.take(now);
}

double SimGps::nextOutputMs() const {
    if (!open_) return std::numeric_limits<double>::infinity();
    return std::min(out_.nextAt(), static_cast<double>(nextSentence_.count()));
}

}  // namespace kt::sim
