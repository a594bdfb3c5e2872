#pragma once
// loadJamValues2Flash: the 27 registers of the unit's signal chain, written in one fixed
// order with their group load commands. The self-test page and the tuning page use the
// same table; they differ in where eleven values come from and in the log line.

#include <QString>
#include <stdexcept>

#include "records/installation_record.h"
#include "database/tuning_rows.h"
#include "link/link.h"
#include "link/phrase.h"

namespace kt {

enum class LoadForm { SelfTest, Tuning };

// A value that is missing or does not fit its width: nothing of the load has been sent.
// what() is the English for the log; why() is also what the technician is shown.
class RegisterLoadRefused : public PhrasedError {
  public:
    using PhrasedError::PhrasedError;
    const Phrase& why() const { return said(); }
};

// Checks every value, then writes the registers with their pauses and returns the line for
// the log. Throws RegisterLoadRefused, naming the register and its value, before anything
// is sent when one value cannot be written.
QString loadJamValues2Flash(Link& link, LoadForm form, const JamRecord& jam,
                            const TuningRegisters& tuning);

// The registers such a load writes, by name, with the values it writes.
RegisterLoad registerValues(LoadForm form, const JamRecord& jam, const TuningRegisters& tuning);

}  // namespace kt
