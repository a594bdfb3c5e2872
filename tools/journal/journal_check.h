#pragma once
// What kt-journal --check reports in wire.log: pauses cut short, a command byte where a
// value was owed, queries without a reply, a port left open or the unit left in command mode
// at a program's end, a program without an end, and lines that are no event.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/journal/journal_exchanges.h"

namespace kt::journal {

struct Finding {
    int line = 0;       // in the journal
    std::string text;   // what looks wrong
    std::string kind;   // findings of one kind in a row are told once
};

// How findings name a line: "line 12", or for the lines of the older file read ahead of the
// journal (the part of a run before the journal rotated), "wire.1.log line 40007".
struct LineNames {
    std::string olderFile;  // empty: every line is the journal's own
    int olderLines = 0;     // the older file's line count: its line k is numbered k - olderLines - 1
    std::string operator()(int line) const;
};

// Checks the journal's items as they come and tells each finding in line order; a run of
// findings of one kind is one finding that counts the others.
// `stillRunning` is the program that asks while it still writes the journal: when the
// journal's last run is that one, or a program on this computer that still runs, it is told as
// still running instead of being judged for what it has open or owes at the journal's end.
// Earlier runs are judged as always.
class JournalChecker {
  public:
    explicit JournalChecker(std::function<void(const Finding&)> tell,
                            const std::optional<JournalRun>& stillRunning = std::nullopt,
                            LineNames names = {});
    ~JournalChecker();

    void take(const JournalItem& item);
    void finish();

  private:
    class Checker;
    std::unique_ptr<Checker> checker_;
};

// The whole journal's findings, in line order (`stillRunning` as for JournalChecker).
std::vector<Finding> checkJournal(const WireJournalContent& content,
                                  const std::optional<JournalRun>& stillRunning = std::nullopt);

// "line 12: GET_IDENTITY got no reply"
std::string findingLine(const Finding& finding, const LineNames& names = {});

}  // namespace kt::journal
