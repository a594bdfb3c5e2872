#pragma once
// What kt-journal does once its options are read: the file read in one pass, the journal
// printed or checked as it is read, and the exit status.

#include <iosfwd>
#include <optional>
#include <string>

#include "link/wire_journal_reader.h"
#include "tools/journal/journal_text.h"

namespace kt::journal {

// Exit statuses of kt-journal.
inline constexpr int kClean = 0;         // printed, or checked and nothing found
inline constexpr int kFaultsFound = 1;   // --check found something
inline constexpr int kCannotRun = 2;     // a bad option or a file that cannot be read

struct JournalRequest {
    std::string path;
    bool check = false;  // the findings in place of the readable journal
    TextOptions text;
    // A file holds one run for each program started: its start line and the lines up to the
    // next start. Lines before the first start (a run whose start went to wire.1.log) are
    // none. 0: the whole file; else run `run`, counted from 1 in file order, with its lines'
    // numbers in the file.
    int run = 0;
    // The program that checks the journal it still writes (see JournalChecker); kt-journal
    // itself names none.
    std::optional<JournalRun> stillRunning;
};

// Prints the readable journal or its findings (one line each) to `out` as the file is read;
// kClean, kFaultsFound, or kCannotRun with the reason told to `errors`.
int printJournalFile(const JournalRequest& request, std::ostream& out, std::ostream& errors);

// What `kt-journal --check FILE` prints: a line per finding (nothing when all is well), or
// why the file cannot be read. For the support file, which holds it; a program that writes
// it while it runs names its own run (see checkJournal).
std::string checkJournalFile(const std::string& path,
                             const std::optional<JournalRun>& stillRunning = std::nullopt);

}  // namespace kt::journal
