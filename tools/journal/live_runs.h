#pragma once
// Whether a run of the journal is still going on this computer. A start line names the program
// and its local start time, no process id: the run is a process of that name that started
// just before that time and still runs. Read from /proc; elsewhere no run is found.

#include "link/wire_journal_reader.h"

namespace kt::journal {

bool runStillGoing(const JournalEvent& start);

}  // namespace kt::journal
