#pragma once
// wire.log taken apart the way the unit hears it: each command byte with the value bytes it
// owes, the pauses and the reads that follow it, between the headings (program start and
// end, pages, steps, ports opened and closed, errors).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "link/commands.h"
#include "link/unit_dues.h"
#include "link/wire_journal_reader.h"

namespace kt::journal {

struct TimedPause {
    JournalEvent event;
    // Until the next event of the device work; empty when none follows in this program run.
    std::optional<std::int64_t> measured;
    // A listening pause that a stop ended early (the window was closed): short by right.
    bool cutByStop = false;
};

// A command and what followed it up to the next command. Reads and pauses that come before
// any command (listening to a port) make an exchange without one.
struct Exchange {
    std::optional<JournalEvent> command;
    const cmd::CommandInfo* info = nullptr;  // nullptr for a code the programs never send
    std::vector<int> values;                 // the value bytes, as sent
    int valuesOwed = 0;                      // value bytes the command never got
    // What came while value bytes were still owed (a read, a close, the end); empty when the
    // journal stops there.
    std::optional<JournalEvent> owedUntil;
    std::vector<JournalEvent> reads;
    std::vector<TimedPause> pauses;
    int lastLine = 0;  // of its last event, a value byte perhaps

    const JournalEvent& first() const;
    // The value bytes as one number: a word is its high byte first.
    int value() const;
};

// A heading (any event other than send, read and pause), an exchange, or a line that is no
// event; exactly one is set.
struct JournalItem {
    const JournalEvent* heading = nullptr;
    const Exchange* exchange = nullptr;
    const JournalProblem* problem = nullptr;

    int firstLine() const;
    int lastLine() const;
};

// Takes the journal's lines in file order and hands on its items in journal order, each as
// soon as it is whole: an exchange when the next command or heading ends it. A page or step
// line may fall inside an exchange (it comes from the window thread): it is handed on after
// that exchange and does not split it; so is a line that is no event.
class ExchangeSplitter {
  public:
    using Take = std::function<void(const JournalItem&)>;
    explicit ExchangeSplitter(Take take) : take_(std::move(take)) {}

    void add(JournalLine&& line);
    // The journal's end: the last exchange is handed on.
    void finish() { finishExchange(nullptr); }

  private:
    void addEvent(JournalEvent&& event);
    void addSend(JournalEvent&& event);
    void measurePause(const JournalEvent& next);
    Exchange& begin();
    void finishExchange(const JournalEvent* next);
    void hand(const JournalLine& line);

    Take take_;
    Exchange current_;
    bool going_ = false;             // current_ has begun and not ended
    bool pauseUnmeasured_ = false;   // current_'s last pause waits for the device work's next line
    UnitDues dues_;                  // the value bytes the current command is owed
    std::vector<JournalLine> held_;  // came while current_ was going on
};

// The whole journal's items, for a journal already read.
void splitJournal(const WireJournalContent& content, const ExchangeSplitter::Take& take);

}  // namespace kt::journal
