#pragma once
// The wall-clock time of a journal line, written as log.txt writes its times
// ("2026-12-13 08:14:16"), so the two files can be read side by side.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "link/wire_journal_reader.h"

namespace kt::journal {

class RunClock {
public:
    // From a run's start line: its local time and, in practice, its speed ("practice 20x").
    // Empty when the time cannot be read.
    static std::optional<RunClock> fromStart(const JournalEvent& start);

    // The local time of a line written `at` ms after the program started, to the second;
    // empty for a time before the start or years after it (a damaged line).
    std::optional<std::string> timeOf(std::int64_t at) const;

private:
    using LocalMs = std::chrono::local_time<std::chrono::milliseconds>;
    RunClock(LocalMs started, std::int64_t startAt, double speed)
        : started_(started), startAt_(startAt), speed_(speed) {}

    LocalMs started_;
    std::int64_t startAt_;  // the program's own time of its start line
    double speed_;          // how much faster than the wall clock the program's time ran
    // The last time written, to the second: the text of the lines within it.
    mutable std::optional<std::chrono::local_seconds> lastSecond_;
    mutable std::string lastText_;
};

}  // namespace kt::journal
