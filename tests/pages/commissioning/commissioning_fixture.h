#pragma once
// The commissioning procedures on the simulated unit in virtual time, with a view that
// records what the page would show.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "link/commands.h"
#include "pages/commissioning/commissioning_view.h"
#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kt::test {

class RecordingView : public CommissioningView {
  public:
    struct Shown {
        QString text;
        QString title;
    };
    void started() override {
        busy = running = true;
        finishedShown = false;
    }
    void finished(Outcome outcome) override {
        busy = running = false;
        if (outcome == Outcome::Passed) finishedShown = true;
    }
    void failed() override { busy = running = false; }
    void setProgress(int value) override { progress.push_back(value); }
    void setStatus(const QString& words) override { statuses.push_back(words); }
    void message(const QString& text, const QString& title) override {
        messages.push_back({text, title});
        if (onMessage) onMessage();
    }
    void WriteLog(const QString& line) override { logs.push_back(line); }

    int lastProgress() const { return progress.empty() ? -1 : progress.back(); }
    bool logged(const QString& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    bool busy = false;
    bool running = false;
    std::optional<bool> finishedShown;
    std::vector<int> progress;
    std::vector<QString> statuses;
    std::vector<Shown> messages;
    std::vector<QString> logs;
    std::function<void()> onMessage;  // e.g. to look at the unit while a message waits
};

// The simulated unit whose data lines come from a script: after each RELEASE, read number n
// (counted from 0) also returns reads[n].
class ScriptedLines : public sim::SimDevice {
  public:
    explicit ScriptedLines(sim::SimUnit& unit) : unit_(unit) {}

    std::map<int, std::string> reads;

    void opened(Ms now, const PortOptions& options) override { unit_.opened(now, options); }
    void closed(Ms now) override { unit_.closed(now); }
    void receive(std::uint8_t byte, Ms now) override {
        const bool wasReleased = unit_.released();
        unit_.receive(byte, now);
        if (!wasReleased && unit_.released()) next_ = 0;
        if (!unit_.released()) next_ = -1;
    }
    std::string collect(Ms now) override {
        std::string text = unit_.collect(now);
        if (next_ < 0) return text;
        if (auto line = reads.find(next_); line != reads.end()) text += line->second;
        ++next_;
        return text;
    }

  private:
    sim::SimUnit& unit_;
    int next_ = -1;
};

struct CommissioningRig {
    enum class Lines { FromUnit, Scripted };
    explicit CommissioningRig(Lines lines = Lines::FromUnit) {
        if (lines == Lines::Scripted) {
            unit.faults().noDataLines = true;  // only the script's lines
            ports.attach(3, scripted);
        } else {
            ports.attach(3, unit);
        }
        link.OpenPort(3, PortProfile::Commissioning);
    }
    // The unit runs with this gimbal gain, as if stored by an earlier installation.
    void storedGimbalGain(int gain) {
        unit.storedForSetup().registers[cmd::SET_GIMBAL_GAIN] = gain;
        unit.powerCycle();
    }

    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::SimUnit unit;
    ScriptedLines scripted{unit};
    sim::MemoryLink link{clock, ports};
    RecordingView view;
};

}  // namespace kt::test
