#pragma once
// Reads wire.log back into its events, for the journal reader and the replay. A line that is
// not an event (a file cut by a crash, a hand edit) is kept as a problem with its line number;
// the events around it are still read.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kt {

struct JournalEvent {
    enum class Kind { Start, End, Page, Step, Open, Close, Send, Read, Pause, Error };

    int line = 0;         // 1-based line in the file
    std::int64_t at = 0;  // ms since the program started
    Kind kind = Kind::End;
    int port = 0;        // Open, Close: the COM number
    int value = 0;       // Send: the byte; Pause: the requested ms
    std::string bytes;   // Read: what arrived, empty for "read none"
    std::string name;    // Start: program; Page, Step: its name; Open: device ("" for "-");
                         // Error: the reason
    std::string detail;  // Start: wall-clock time; Open: the profile
    std::string mode;    // Start: "serial ports", "practice 20x"
};

struct JournalProblem {
    int line = 0;
    std::string text;  // what is wrong with the line
};

struct WireJournalContent {
    std::vector<JournalEvent> events;
    std::vector<JournalProblem> problems;
};

// One line of the journal: its event, or why it is none.
using JournalLine = std::variant<JournalEvent, JournalProblem>;

// The lines of `text` in order, numbered on from `number` (the last may lack its newline);
// an empty line is counted and not handed on. A journal of any length can be read piece by
// piece, each piece ending at a line's end.
void readJournalLines(std::string_view text, int& number,
                      const std::function<void(JournalLine&&)>& take);

WireJournalContent readWireJournal(std::string_view text);

// One program run as its start line names it: the program and its start time (a start
// event's name and detail). A run still being written is told apart by it.
struct JournalRun {
    std::string program;
    std::string startedAt;

    bool startedBy(const JournalEvent& start) const {
        return start.kind == JournalEvent::Kind::Start && start.name == program &&
               start.detail == startedAt;
    }
};
// The reason of the error line that follows a listening pause a stop ended early (the text
// of WorkStopped, link/link.h).
inline constexpr char kStoppedReason[] = "Stopped: the window was closed.";

}  // namespace kt
