#pragma once
// A unit that answers from a script: each command's replies in order, then its fallback.
// For exchanges whose readings a test must choose exactly (ties, degenerate responses).

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "link/commands.h"
#include "sim/sim_device.h"
#include "sim/sim_unit.h"

namespace kt::test {

class ScriptedUnit : public sim::SimDevice {
  public:
    // Replies to `command`, one per time it is sent.
    void script(int command, std::deque<std::string> replies) {
        replies_[command] = std::move(replies);
    }
    // What `command` answers once its script is used up ("" = nothing).
    void fallback(int command, std::string reply) { fallback_[command] = std::move(reply); }
    // Readings as word replies.
    static std::string word(int value) {
        return {static_cast<char>(value / 256), static_cast<char>(value % 256)};
    }
    // Called for every value written (command, value), e.g. to follow the test frequency.
    std::function<void(int, int)> onValue;

    void receive(std::uint8_t byte, Ms) override {
        if (valueBytesLeft_ > 0) {
            value_ = value_ * 256 + byte;
            if (--valueBytesLeft_ == 0 && onValue) onValue(command_, value_);
            return;
        }
        if (const int n = cmd::valueBytesAfter(byte); n > 0) {
            command_ = byte;
            valueBytesLeft_ = n;
            value_ = 0;
            return;
        }
        auto& queue = replies_[byte];
        if (!queue.empty()) {
            out_ += queue.front();
            queue.pop_front();
        } else if (auto it = fallback_.find(byte); it != fallback_.end()) {
            out_ += it->second;
        }
    }
    std::string collect(Ms) override { return std::exchange(out_, {}); }

  private:
    std::map<int, std::deque<std::string>> replies_;
    std::map<int, std::string> fallback_;
    std::string out_;
    int command_ = 0;
    int valueBytesLeft_ = 0;
    int value_ = 0;
};

}  // namespace kt::test
