#pragma once
// The simulated GPS: one NMEA sentence every second while its port is open; it takes no
// commands and ignores whatever the PC sends.

#include <string>

#include "sim/sim_device.h"

namespace kt::sim {

struct GpsConfig {
    std::string talker = "$GP";  // "$GN" for a multi-constellation receiver
    int intervalMs = 1000;
    int phaseMs = 0;         // where in each interval a sentence starts
    bool switchedOn = true;  // a GPS that is off leaves its port silent
};

class SimGps : public SimDevice {
  public:
    explicit SimGps(GpsConfig config = {}) : config_(std::move(config)) {}

    void opened(Ms now, const PortOptions& options) override;
    void closed(Ms now) override;
    void receive(std::uint8_t /*byte*/, Ms /*now*/) override {}
    std::string collect(Ms now) override;
    double nextOutputMs() const override;

    GpsConfig& config() { return config_; }

    // The sentence the GPS sends at a moment: a GGA fix with a valid checksum.
    std::string sentenceAt(Ms when) const;

  private:
    GpsConfig config_;
    OutputQueue out_;
    bool open_ = false;
    Ms nextSentence_{0};
};

// XOR of the characters between '$' and '*', as two upper-case hex digits.
std::string nmeaChecksum(const std::string& body);

}  // namespace kt::sim
