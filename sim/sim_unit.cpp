/*
 * Simulates the unit's side of the command link. receive() takes each byte from the PC: ATTENTION
 * and RELEASE switch between command mode and released mode, and other bytes pass through
 * UnitDues, which says when a byte completes a command or a value. command() answers reads and
 * runs load, save and apply commands, and value() writes into pending, working or per-channel
 * settings. Replies and data lines share one output queue stamped with their virtual send times,
 * which collect() drains. Working settings start as a copy of the stored ones and become stored
 * only on SAVE_SETTINGS.
 */
#include "sim/sim_unit.h"

#include <algorithm>
#include <cstdio>

#include "link/commands.h"
#include "sim/rf_model.h"

namespace kt::sim {

using namespace kt::cmd;

namespace {
// Added to the current time when a reply is queued, so an answer becomes readable 2 ms after the
// byte that asked for it.
constexpr double kAnswerLatencyMs = 2.0;  // the unit's own reaction time before a reply
}  // namespace

SimUnit::SimUnit(UnitConfig config, UnitSettings stored)
    : config_(std::move(config)), stored_(std::move(stored)) {
    // Construction counts as a power-up: working settings copied from stored, nothing pending,
    // unit released.
    powerCycle();
}

void SimUnit::powerCycle() {
    working_ = stored_;
    pending_.clear();
    out_.clear();
    released_ = true;
    dues_.clear();
}

void SimUnit::opened(Ms now, const PortOptions& /*options*/) {
    open_ = true;
    nextDataLine_ = now + Ms(config_.dataLineIntervalMs);
    out_.clear();
}

void SimUnit::closed(Ms now) {
    // Data lines due before the close are generated first, then dropped with the rest of the
    // queue.
    emitDataLines(now);
    open_ = false;
    out_.clear();  // what nobody read is gone with the port
}

bool SimUnit::unplugged() const {
    // A negative threshold turns the fault off; a threshold of 0 means unplugged from the start.
    return faults_.unplugAfterBytes >= 0 && bytesReceived_ >= faults_.unplugAfterBytes;
}

void SimUnit::receive(std::uint8_t byte, Ms now) {
    // Taken before the byte is heard, so it records whether this byte landed inside an unfinished
    // exchange.
    arrivedMid_.push_back(midExchange());
    ++bytesReceived_;
    // Data lines due before this byte are queued first, so output stays in time order.
    emitDataLines(now);
    // ATTENTION and RELEASE count only between exchanges; while value bytes are owed, those codes
    // are data.
    if (dues_.valueBytesOwed() == 0) {
        if (byte == ATTENTION) {
            released_ = false;
            return;
        }
        if (byte == RELEASE) {
            released_ = true;
            // Releasing restarts the data-line schedule one interval from now instead of catching
            // up.
            nextDataLine_ = now + Ms(config_.dataLineIntervalMs);
            return;
        }
        if (released_) return;  // a running unit takes no commands until ATTENTION
    }
    // Value means the last owed byte arrived; dues_ then gives the command and its assembled
    // value.
    switch (dues_.hear(byte)) {
        case UnitDues::Heard::Command: command(byte, now); return;
        case UnitDues::Heard::Value: value(dues_.command(), dues_.value(), now); return;
        case UnitDues::Heard::Awaiting:
        case UnitDues::Heard::ValueByte: return;
    }
}

void SimUnit::command(std::uint8_t code, Ms now) {
    // -1 when the active channel is outside 0..3; channel reads then answer 0 instead of indexing.
    const int channel = currentChannel();
    switch (code) {
        case GET_IDENTITY: reply(config_.identity, now); break;
        case GET_VERSION: reply(config_.version, now); break;
        case GET_ACTIVE_CHANNEL: reply(std::string(1, static_cast<char>(working_.activeChannel)), now); break;
        case GET_CHANNEL_FREQUENCY:
            reply(std::string(1, static_cast<char>(channel >= 0 ? working_.frequency[channel] : 0)), now);
            break;
        case GET_CALIBRATION_FLAG:
            reply(std::string(1, static_cast<char>(channel >= 0 ? working_.calibrated[channel] : 0)), now);
            break;
        case GET_V1: replyWord(config_.v1, now); break;
        case GET_V2: replyWord(config_.v2, now); break;
        case GET_TEMPERATURE: replyWord(config_.temperature, now); break;
        case GET_VCC: replyWord(config_.vcc, now); break;
        case GET_RF_AMPLITUDE: replyWord(rfAmplitude(), now); break;
        case GET_TXP: replyWord(txp(), now); break;
        case GET_GIMBAL_GAIN: reply(std::string(1, static_cast<char>(gimbalGain())), now); break;
        case LOAD_CONTROLS:
        case LOAD_JAM:
        case LOAD_SPI: loadGroup(code); break;
        case SAVE_SETTINGS:
            // map::insert keeps keys already present, so pending values reach the saved registers
            // only where no working value exists; pending_ itself is not cleared.
            working_.registers.insert(pending_.begin(), pending_.end());
            stored_ = working_;
            if (onSave) onSave(stored_);
            break;
        case APPLY_CHANNEL:
            // The selected channel waits in pending_ until APPLY_CHANNEL; without a selection
            // nothing changes.
            if (pending_.count(SELECT_CHANNEL)) working_.activeChannel = pending_[SELECT_CHANNEL];
            break;
        default: break;  // unknown codes are ignored, as the unit does
    }
}

void SimUnit::value(std::uint8_t code, int v, Ms /*now*/) {
    const int channel = currentChannel();
    switch (code) {
        case SELECT_CHANNEL: pending_[SELECT_CHANNEL] = v; return;
        case SET_CHANNEL_FREQUENCY:
            if (channel >= 0) working_.frequency[channel] = v;
            return;
        case SET_CALIBRATION_FLAG:
            if (channel >= 0) working_.calibrated[channel] = v;
            return;
        case SET_E1IC:
        case SET_E2IC:
        // These three bypass pending_; every other code waits for its group's load command.
        case SET_TXIC: working_.registers[code] = v; return;  // take effect at once
        default: pending_[code] = v; return;
    }
}

void SimUnit::loadGroup(std::uint8_t loadCode) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (loadOf(it->first) == loadCode) {
            working_.registers[it->first] = it->second;
            // erase returns the following iterator, so the loop advances only in the else branch.
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

int SimUnit::loaded(int code) const {
    auto it = working_.registers.find(code);
    return it == working_.registers.end() ? -1 : it->second;
}

int SimUnit::currentChannel() const {
    const int c = working_.activeChannel;
    return (c >= 0 && c < 4) ? c : -1;
}

bool SimUnit::silentNow() const {
    return faults_.silent ||
           (faults_.silentAfterBytes >= 0 && bytesReceived_ >= faults_.silentAfterBytes);
}

void SimUnit::reply(const std::string& text, Ms now) {
    // While silent or closed a reply is dropped, not held back.
    if (silentNow() || !open_) return;
    std::string answer = text;
    if (faults_.garbage) {
        for (char& c : answer) {
            // One linear congruential step per byte; the seed carries over between replies, so
            // garbage differs each time yet repeats for the same byte sequence.
            garbageSeed_ = garbageSeed_ * 1103515245u + 12345u;
            c = static_cast<char>((garbageSeed_ >> 16) & 0xFF);
        }
    }
    if (faults_.shortReplies && answer.size() > 1) answer.resize(1);
    out_.send(answer, static_cast<double>(now.count()) + kAnswerLatencyMs);
}

void SimUnit::replyWord(int word, Ms now) {
    word = std::clamp(word, 0, 65535);
    // Clamped, then sent high byte first: 1800 gives bytes 7 and 8.
    reply(std::string{static_cast<char>(word / 256), static_cast<char>(word % 256)}, now);
}

void SimUnit::emitDataLines(Ms now) {
    if (!released_ || !open_ || silentNow() || faults_.noDataLines) {
        // Moving the schedule to now means lines resume one by one rather than in a burst.
        nextDataLine_ = std::max(nextDataLine_, now);  // no backlog once lines flow again
        return;
    }
    while (nextDataLine_ <= now) {
        // Below the echo threshold the slot passes silently and the line counter does not advance.
        if (gimbalGain() >= config_.echoThresholdGain) {
            ++dataLinesSent_;
            char line[48];
            // The twelfth line reads "D00012, 14.0," then the current channel's frequency, or
            // channel 0's when the active channel is invalid.
            std::snprintf(line, sizeof line, "D%05ld,%5.1f,%3d\r\n", dataLinesSent_ % 100000,
                          12.5 + static_cast<double>(dataLinesSent_ % 7) * 0.3,
                          working_.frequency[std::max(0, currentChannel())]);
            out_.send(line, static_cast<double>(nextDataLine_.count()));
        }
        nextDataLine_ += Ms(config_.dataLineIntervalMs);
    }
}

std::string SimUnit::collect(Ms now) {
    emitDataLines(now);
    return out_.take(now);
}

double SimUnit::nextOutputMs() const {
    const bool linesFlow = released_ && open_ && !faults_.silent && !faults_.noDataLines;
    // When lines cannot flow, only already queued replies set the next output time.
    return linesFlow ? std::min(out_.nextAt(), static_cast<double>(nextDataLine_.count())) : out_.nextAt();
}

int SimUnit::rfAmplitude() const { return rfAmplitudeReading(working_.registers, config_.rf); }

int SimUnit::txp() const {
    if (faults_.txpZero) return 0;
    auto it = working_.registers.find(SET_TXIC);
    // An unwritten TxIC counts as 0, giving level 0.
    const double txic = it == working_.registers.end() ? 0 : it->second;
    double level = txic * config_.txpPerTxic;
    // Forces 1700 or 2400 on whichever side of 2048 the level falls, both outside 1948..2148.
    if (faults_.txpNeverInWindow) level = level < 2048 ? 1700 : 2400;
    // A word the PC may not be able to take (first byte 128 or more) is sent as it is.
    return std::clamp(static_cast<int>(level + 0.5), 0, 65535);
}

int SimUnit::gimbalGain() const {
    const int gain = loaded(SET_GIMBAL_GAIN);
    return gain >= 0 ? gain : config_.defaultGimbalGain;
}

}  // namespace kt::sim
