#include "tools/journal/journal_exchanges.h"

#include "link/unit_dues.h"

namespace kt::journal {

namespace {

using Kind = JournalEvent::Kind;

// Lines from the window thread, written between the device work's lines.
bool fromTheWindow(const JournalEvent& event) {
    return event.kind == Kind::Page || event.kind == Kind::Step;
}

// The device work's next line after line i, within the same program run.
const JournalEvent* nextOfTheWork(const std::vector<JournalEvent>& events, std::size_t i) {
    for (std::size_t j = i + 1; j < events.size(); ++j) {
        if (fromTheWindow(events[j])) continue;
        if (events[j].kind == Kind::Start) return nullptr;  // another program's clock
        return &events[j];
    }
    return nullptr;
}

TimedPause timedPause(const std::vector<JournalEvent>& events, std::size_t i) {
    TimedPause pause{&events[i], std::nullopt};
    if (const JournalEvent* next = nextOfTheWork(events, i)) {
        pause.measured = next->at - events[i].at;
        pause.cutByStop = next->kind == Kind::Error && next->name == kStoppedReason;
    }
    return pause;
}

class Splitter {
public:
    explicit Splitter(const std::vector<JournalEvent>& events) : events_(events) {}

    std::vector<JournalItem> split() {
        for (std::size_t i = 0; i < events_.size(); ++i) take(i);
        finish(nullptr);
        return std::move(items_);
    }

private:
    void take(std::size_t i) {
        const JournalEvent& event = events_[i];
        switch (event.kind) {
            case Kind::Send:
                if (current_ && current_->valuesOwed > 0 && current_->reads.empty()) {
                    current_->values.push_back(event.value);
                } else {
                    finish(&event);
                    begin().command = &event;
                    current_->info = cmd::commandInfo(event.value);
                }
                dues_.hear(static_cast<std::uint8_t>(event.value));
                current_->valuesOwed = dues_.valueBytesOwed();
                return;
            case Kind::Read:
                if (!current_) begin();
                if (current_->valuesOwed > 0 && !current_->owedUntil) current_->owedUntil = &event;
                current_->reads.push_back(&event);
                return;
            case Kind::Pause:
                if (!current_) begin();
                current_->pauses.push_back(timedPause(events_, i));
                return;
            default:
                if (fromTheWindow(event) && current_) {
                    windowLines_.push_back(&event);  // listed after the exchange it fell in
                    return;
                }
                finish(&event);
                items_.push_back({&event, {}});
                return;
        }
    }

    Exchange& begin() {
        current_ = Exchange{};
        return *current_;
    }

    // The exchange ends at `next` (nullptr: the journal's end).
    void finish(const JournalEvent* next) {
        if (!current_) return;
        dues_.dropOwedValue();  // what ends an exchange ends its value too
        if (current_->valuesOwed > 0 && !current_->owedUntil) current_->owedUntil = next;
        items_.push_back({nullptr, std::move(*current_)});
        current_.reset();
        for (const JournalEvent* line : windowLines_) items_.push_back({line, {}});
        windowLines_.clear();
    }

    const std::vector<JournalEvent>& events_;
    std::vector<JournalItem> items_;
    std::optional<Exchange> current_;
    UnitDues dues_;  // the value bytes the current command is owed
    std::vector<const JournalEvent*> windowLines_;  // came while current_ was going on
};

}  // namespace

const JournalEvent& Exchange::first() const {
    if (command) return *command;
    if (!reads.empty() && (pauses.empty() || reads.front()->line < pauses.front().event->line))
        return *reads.front();
    return *pauses.front().event;
}

int Exchange::value() const {
    int number = 0;
    for (const int byte : values) number = number * 256 + byte;
    return number;
}

std::vector<JournalItem> journalItems(const std::vector<JournalEvent>& events) {
    return Splitter(events).split();
}

}  // namespace kt::journal
