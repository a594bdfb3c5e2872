#include "sim/rf_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "link/commands.h"
#include "link/numbers.h"

namespace kt::sim {

namespace {

constexpr double kPi = std::numbers::pi;

double parallel(double r, double rp) {
    return r * rp / (r + rp);
}

double oscillatorKHz(int divider) {
    return 1000000.0 / ((divider + 1) * 25.0);
}

struct ActiveFilter {
    int tune1, tune2, q;
};

}  // namespace

double echoFrequencyOfLocalOscillator(int divider) {
    // The oscillator sits 15 kHz above echosounders up to 100 kHz and 15 kHz below the
    // others; both readings of a frequency between 85 and 115 kHz fall in the same band.
    const double lo = oscillatorKHz(divider);
    return lo < 85.5 ? lo - 15 : lo + 15;
}

const FilterBand& bandFor(const RfModelConfig& config, double echoKHz) {
    for (const FilterBand& band : config.bands) {
        if (echoKHz < band.upToKHz + 0.5) return band;
    }
    return config.bands.back();
}

int rfAmplitudeReading(const std::map<int, int>& registers, const RfModelConfig& config) {
    auto reg = [&](int code) {
        auto it = registers.find(code);
        return it == registers.end() ? -1 : it->second;
    };
    const auto floor = static_cast<int>(config.noiseFloor);
    ActiveFilter filter{};
    if (reg(cmd::SET_RF1_Q) > 0) {
        filter = {cmd::SET_RF1_TUNE1, cmd::SET_RF1_TUNE2, cmd::SET_RF1_Q};
    } else if (reg(cmd::SET_RF2_Q) > 0) {
        filter = {cmd::SET_RF2_TUNE1, cmd::SET_RF2_TUNE2, cmd::SET_RF2_Q};
    } else {
        return floor;
    }
    if (reg(cmd::SET_TEST_FREQUENCY) < 0 || config.bands.empty()) return floor;

    const double echoKHz = reg(cmd::SET_LOCAL_OSCILLATOR) >= 0
                               ? echoFrequencyOfLocalOscillator(reg(cmd::SET_LOCAL_OSCILLATOR))
                               : oscillatorKHz(reg(cmd::SET_TEST_FREQUENCY));
    const FilterBand& band = bandFor(config, echoKHz);
    const double c = band.capacitanceNf * 1e-9;

    // Centre: the tune network (20 kOhm pot over 255 steps parallel to 10 kOhm) against C.
    const double tunePot = (std::max(0, reg(filter.tune1)) + std::max(0, reg(filter.tune2))) / 2.0;
    const double tuneOhms = parallel(20000.0 * tunePot / 255, 10000);
    if (tuneOhms <= 0) return floor;
    const double k = std::sqrt(band.rdenom / (4.7e-7 * 4 * kPi * kPi * c));
    const double centreHz = config.centreShift * k / tuneOhms;

    // Q: the Q network (200 kOhm pot parallel to 100 kOhm) against the reactance of C.
    const double qOhms = parallel(200000.0 * reg(filter.q) / 255, 100000);
    const double reactance = 1 / (2 * kPi * centreHz * c);
    const double q = std::min(config.qLimit, config.qScale * qOhms / reactance);

    const double testHz = oscillatorKHz(reg(cmd::SET_TEST_FREQUENCY)) * 1000;
    const double detune = testHz / centreHz - centreHz / testHz;
    const double response = 1 / std::sqrt(1 + q * q * detune * detune);
    const double gain = reg(cmd::SET_RF_GAIN) >= 0 ? reg(cmd::SET_RF_GAIN) / 255.0 : 1.0;
    const double reading = config.noiseFloor + config.peakReading * gain * response;
    return static_cast<int>(std::clamp(roundHalfEven(reading), 0.0, 32767.0));
}

}  // namespace kt::sim
