#pragma once
// The tuning page's sequence: load the procedure's registers, tune and check filter 1, tune
// and check filter 2, load the final registers and store everything in the unit.

#include <QString>
#include <vector>

#include "database/tuning_rows.h"
#include "link/link.h"
#include "link/phrase.h"
#include "pages/tuning/tuning_view.h"
#include "records/installation_record.h"

namespace kt {

struct TuningRun {
    enum class Outcome {
        Stored,      // settings stored in the unit
        NoResponse,  // the unit stopped answering; nothing stored
        Refused,     // a register value could not be written; nothing stored
    };
    Outcome outcome = Outcome::Stored;
    Phrase why;                 // for NoResponse and Refused
    TuningValues values;        // the page values, with the sweep and check results
    TuningRegisters registers;  // what the register loads wrote
    std::vector<RegisterLoad> loads;  // each register load, by register name
};

// Runs the whole sequence on an open port after ATTENTION; `run.values` holds the page's
// values from its load, `jam` the procedure's row.
void runTuningSequence(Link& link, TuningRun& run, const RfcontRecord& band, const JamRecord& jam,
                       int powerCode, TuningView& view);

// RF gain for the echosounder's power class: 1 full, 2 divided by 1.5, others by 2.25.
Field rfGainFor(int powerCode, const Field& sRg);

}  // namespace kt
