#pragma once
// The tuning database's rows as the pages hold them (what a band's RFCONT rows and a
// procedure's jam rows give) and the registers the tuning computes from them. A field is
// empty until loaded (zero when used as a number, nothing when logged).

#include <optional>
#include <string>

namespace kt {

using Field = std::optional<double>;

inline double value(const Field& f) { return f.value_or(0.0); }

struct RfcontRecord {
    std::string FreqBand;  // band name of the last lookup
    Field Rdenom;          // converted: 16-bit integer
    Field Qval;
    Field NoTest, LoCWSig, HiCWSig, PulEcSig, GIGC, ct, RXPC, GM;
};

struct JamRecord {
    Field E1IC, E2IC, TXIC;
    Field C_CSW, C_TVG, C_RS;
    Field C_RC;  // converted: 32-bit integer
    Field C_DC, C_BL, J_PS;
    Field J_PH1;  // converted: 16-bit integer
    Field J_PH2, J_E2PH1, J_E2PH2, J_RC, S_E2G, S_GG, S_RG, RXpCount;
    Field GainMulti;  // converted: 16-bit integer
};

struct TuningRegisters {
    Field RfControl, TestFrequency, LocalOscillator, ControlConfig, RfGain;
    Field Rf1Q, Rf1Tune1, Rf1Tune2, Rf2Q, Rf2Tune1, Rf2Tune2;
};

}  // namespace kt
