/*
 * Groups the journal's events into items. Each send either opens a new exchange or, while the
 * command still owes value bytes and nothing has been read, becomes one of its values. Reads and
 * pauses join the exchange going on, and any other event ends it and is handed on as a heading.
 * Page and step lines and lines that are no event, arriving mid-exchange, are held and handed on
 * right after it. splitJournal feeds events and problems in line order and calls finish, so the
 * last exchange is handed on.
 */
#include "tools/journal/journal_exchanges.h"

namespace kt::journal {

namespace {

using Kind = JournalEvent::Kind;

// Lines from the window thread, written between the device work's lines.
bool fromTheWindow(const JournalEvent& event) {
    return event.kind == Kind::Page || event.kind == Kind::Step;
}

}  // namespace

const JournalEvent& Exchange::first() const {
    if (command) return *command;
    // An exchange without a command starts at whichever of its first read and first pause has the
    // earlier line; begin runs only for a send, read or pause, so one of them exists.
    if (!reads.empty() && (pauses.empty() || reads.front().line < pauses.front().event.line))
        return reads.front();
    return pauses.front().event;
}

int Exchange::value() const {
    int number = 0;
    // High byte first: values 1 and 44 give 1 * 256 + 44 = 300.
    for (const int byte : values) number = number * 256 + byte;
    return number;
}

int JournalItem::firstLine() const {
    if (heading) return heading->line;
    if (exchange) return exchange->first().line;
    return problem->line;
}

int JournalItem::lastLine() const {
    return exchange ? exchange->lastLine : firstLine();
}

void ExchangeSplitter::add(JournalLine&& line) {
    if (auto* event = std::get_if<JournalEvent>(&line)) {
        addEvent(std::move(*event));
    } else if (going_) {
        held_.push_back(std::move(line));
    } else {
        hand(line);
    }
}

void ExchangeSplitter::addEvent(JournalEvent&& event) {
    // Measuring comes first, while the pause still sits in current_; a new command or heading
    // would finish or clear the exchange it belongs to. Window lines come from another thread and
    // do not end a pause.
    if (!fromTheWindow(event)) measurePause(event);
    switch (event.kind) {
        case Kind::Send:
            addSend(std::move(event));
            return;
        case Kind::Read:
            if (!going_) begin();
            if (current_.valuesOwed > 0 && !current_.owedUntil) current_.owedUntil = event;
            current_.lastLine = event.line;
            current_.reads.push_back(std::move(event));
            return;
        case Kind::Pause:
            if (!going_) begin();
            current_.lastLine = event.line;
            current_.pauses.push_back({std::move(event), std::nullopt});
            pauseUnmeasured_ = true;
            return;
        default:
            if (fromTheWindow(event) && going_) {
                held_.push_back(std::move(event));  // handed on after the exchange it fell in
                return;
            }
            finishExchange(&event);
            take_({.heading = &event});
            return;
    }
}

void ExchangeSplitter::addSend(JournalEvent&& event) {
    const auto byte = static_cast<std::uint8_t>(event.value);
    // A command owing two value bytes takes the next two sends as values, as long as no read has
    // come; a read in between makes the next send a new command.
    if (going_ && current_.valuesOwed > 0 && current_.reads.empty()) {
        current_.values.push_back(event.value);
        current_.lastLine = event.line;
    } else {
        finishExchange(&event);
        begin().info = cmd::commandInfo(event.value);
        current_.lastLine = event.line;
        current_.command = std::move(event);
    }
    dues_.hear(byte);
    current_.valuesOwed = dues_.valueBytesOwed();
}

// A pause lasts until the device work's next line, within the same program run.
void ExchangeSplitter::measurePause(const JournalEvent& next) {
    if (!pauseUnmeasured_) return;
    pauseUnmeasured_ = false;
    TimedPause& pause = current_.pauses.back();
    if (next.kind == Kind::Start) return;  // another program's clock
    pause.measured = next.at - pause.event.at;
    pause.cutByStop = next.kind == Kind::Error && next.name == kStoppedReason;
}

// The exchange's lists keep their room from one exchange to the next.
Exchange& ExchangeSplitter::begin() {
    current_.command.reset();
    current_.info = nullptr;
    current_.values.clear();
    current_.valuesOwed = 0;
    current_.owedUntil.reset();
    current_.reads.clear();
    current_.pauses.clear();
    going_ = true;
    return current_;
}

// The exchange ends at `next` (nullptr: the journal's end).
void ExchangeSplitter::finishExchange(const JournalEvent* next) {
    if (!going_) return;
    dues_.dropOwedValue();  // what ends an exchange ends its value too
    // With `next` null the owed value keeps no owedUntil, which marks the journal stopping there.
    if (current_.valuesOwed > 0 && !current_.owedUntil && next) current_.owedUntil = *next;
    take_({.exchange = &current_});
    going_ = false;
    pauseUnmeasured_ = false;
    for (const JournalLine& line : held_) hand(line);
    held_.clear();
}

void ExchangeSplitter::hand(const JournalLine& line) {
    if (const auto* event = std::get_if<JournalEvent>(&line))
        take_({.heading = event});
    else
        take_({.problem = &std::get<JournalProblem>(line)});
}

void splitJournal(const WireJournalContent& content, const ExchangeSplitter::Take& take) {
    ExchangeSplitter splitter(take);
    auto problem = content.problems.begin();
    for (const JournalEvent& event : content.events) {
        // A problem comes before the event of a later line and after an event on the same line;
        // both lists are taken to be in line order.
        for (; problem != content.problems.end() && problem->line < event.line; ++problem)
            splitter.add(*problem);
        splitter.add(JournalEvent(event));
    }
    for (; problem != content.problems.end(); ++problem) splitter.add(*problem);
    splitter.finish();
}

}  // namespace kt::journal
