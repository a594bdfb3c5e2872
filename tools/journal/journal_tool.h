#pragma once
// What kt-journal does once its options are read: the file read, the journal printed or
// checked, and the exit status.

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

// The file's bytes; empty with the reason in `error` when it cannot be read.
std::optional<std::string> readJournalFile(const std::string& path, std::string& error);

// A file holds one run for each program started: its start line and the lines up to the
// next start. Lines before the first start (a run whose start went to wire.1.log) are none.
int runCount(const WireJournalContent& content);
// Run `number`, counted from 1 in file order, with its lines' numbers in the file.
WireJournalContent oneRun(const WireJournalContent& content, int number);

// The readable journal; kClean.
int printJournal(const WireJournalContent& content, const TextOptions& options, std::ostream& out);
// One line for each finding; kClean when there is none, else kFaultsFound.
int printFindings(const WireJournalContent& content, std::ostream& out);

// What `kt-journal --check FILE` prints: a line per finding (nothing when all is well), or
// why the file cannot be read. For the support file, which holds it; a program that writes
// it while it runs names its own run (see checkJournal).
std::string checkJournalFile(const std::string& path,
                             const std::optional<JournalRun>& stillRunning = std::nullopt);

}  // namespace kt::journal
