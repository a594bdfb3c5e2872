#pragma once
// wire.log taken apart the way the unit hears it: each command byte with the value bytes it
// owes, the pauses and the reads that follow it, between the headings (program start and
// end, pages, steps, ports opened and closed, errors).

#include <cstdint>
#include <optional>
#include <vector>

#include "link/commands.h"
#include "link/wire_journal_reader.h"

namespace kt::journal {

struct TimedPause {
    const JournalEvent* event;
    // Until the next event of the device work; empty when none follows in this program run.
    std::optional<std::int64_t> measured;
    // A listening pause that a stop ended early (the window was closed): short by right.
    bool cutByStop = false;
};

// A command and what followed it up to the next command. Reads and pauses that come before
// any command (listening to a port) make an exchange without one.
struct Exchange {
    const JournalEvent* command = nullptr;
    const cmd::CommandInfo* info = nullptr;  // nullptr for a code the programs never send
    std::vector<int> values;                 // the value bytes, as sent
    int valuesOwed = 0;                      // value bytes the command never got
    // What came while value bytes were still owed (a read, a close, the end); nullptr when
    // the journal stops there.
    const JournalEvent* owedUntil = nullptr;
    std::vector<const JournalEvent*> reads;
    std::vector<TimedPause> pauses;

    const JournalEvent& first() const;
    // The value bytes as one number: a word is its high byte first.
    int value() const;
};

// Either a heading (any event other than send, read and pause) or an exchange.
struct JournalItem {
    const JournalEvent* heading = nullptr;
    Exchange exchange;
};

// The items in journal order. A page or step line may fall inside an exchange (it comes
// from the window thread): it is listed after that exchange and does not split it.
std::vector<JournalItem> journalItems(const std::vector<JournalEvent>& events);

}  // namespace kt::journal
