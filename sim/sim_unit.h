#pragma once
// The simulated unit: answers every command of the command table the way the real unit
// does, keeps working and stored settings, and sends data lines while released.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "link/unit_dues.h"
#include "sim/rf_model.h"
#include "sim/sim_device.h"

namespace kt::sim {

// What SAVE_SETTINGS makes permanent (and what a persisted simulated unit keeps).
struct UnitSettings {
    int activeChannel = 0;  // index; the unit answers it as one byte
    std::array<int, 4> frequency{};   // kHz per channel, 0 = not set
    std::array<int, 4> calibrated{};  // 1 = calibrated
    std::map<int, int> registers;     // register code -> value as loaded
    bool operator==(const UnitSettings&) const = default;
};

struct UnitFaults {
    bool silent = false;             // answers nothing, sends no data lines
    bool shortReplies = false;       // every reply cut to its first byte
    bool garbage = false;            // every reply replaced by bytes that mean nothing
    long unplugAfterBytes = -1;      // line pulled out after this many received bytes
    bool noDataLines = false;        // released, but never sends a data line
    bool txpNeverInWindow = false;   // GET_TXP never reaches 1948..2148
    bool txpZero = false;            // GET_TXP always answers 0
    long silentAfterBytes = -1;      // falls silent once it has received this many bytes
};

struct UnitConfig {
    std::string identity = "KT080421";  // prefix, system type code, serial digits
    std::string version = "V1.22   ";
    int channelCount = 4;
    // Raw measurement readings (word replies).
    int v1 = 2048, v2 = 2048, temperature = 1800, vcc = 4095;
    // Data lines while released: one every interval, only at or above the echo threshold
    // of gimbal gain.
    int dataLineIntervalMs = 370;
    int echoThresholdGain = 40;
    // Gimbal gain the unit runs with until one is loaded.
    int defaultGimbalGain = 100;
    // Transmit level per unit of TxIC (GET_TXP ~ factor x TxIC).
    double txpPerTxic = 3.9;
    // The receive filters behind GET_RF_AMPLITUDE.
    RfModelConfig rf{};
};

class SimUnit : public SimDevice {
public:
    explicit SimUnit(UnitConfig config = {}, UnitSettings stored = {});

    void opened(Ms now, const PortOptions& options) override;
    void closed(Ms now) override;
    void receive(std::uint8_t byte, Ms now) override;
    std::string collect(Ms now) override;
    double nextOutputMs() const override;
    bool unplugged() const override;

    UnitConfig& config() { return config_; }
    UnitFaults& faults() { return faults_; }
    const UnitSettings& working() const { return working_; }
    const UnitSettings& stored() const { return stored_; }
    UnitSettings& storedForSetup() { return stored_; }
    // Restarts the unit from its stored settings (power cycle).
    void powerCycle();
    // Called with the new stored settings after every SAVE_SETTINGS (to persist them).
    std::function<void(const UnitSettings&)> onSave;

    // A register as the unit runs with it (loaded by its group's load command), or -1.
    int loaded(int code) const;
    bool released() const { return released_; }
    // True while a byte would land inside an exchange: a command still owes value bytes, or
    // written registers (or a selected channel) wait for their load command.
    bool midExchange() const { return !dues_.owesNothing(); }
    // For each byte received, whether it arrived mid-exchange (where a cut fell, for tests).
    const std::vector<bool>& arrivedMidExchange() const { return arrivedMid_; }
    long bytesReceived() const { return bytesReceived_; }

private:
    void command(std::uint8_t code, Ms now);
    void value(std::uint8_t code, int value, Ms now);
    void loadGroup(std::uint8_t loadCode);
    void reply(const std::string& text, Ms now);
    void replyWord(int word, Ms now);
    void emitDataLines(Ms now);
    int currentChannel() const;
    bool silentNow() const;
    int rfAmplitude() const;
    int txp() const;
    int gimbalGain() const;

    UnitConfig config_;
    UnitFaults faults_;
    UnitSettings working_;
    UnitSettings stored_;
    std::map<int, int> pending_;  // written, not yet loaded
    OutputQueue out_;
    bool released_ = true;
    bool open_ = false;
    UnitDues dues_;  // value bytes and loads the line still owes
    std::vector<bool> arrivedMid_;
    long bytesReceived_ = 0;
    Ms nextDataLine_{0};
    long dataLinesSent_ = 0;
    unsigned garbageSeed_ = 12345;
};

}  // namespace kt::sim
