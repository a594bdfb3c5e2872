#pragma once
// The tuning database as the pages see it: the frequency list, the band row and the
// procedure row. Every failure is a DatabaseError with a message the wizard can show.

#include <QStringList>
#include <stdexcept>
#include <string>

#include "database/tuning_rows.h"
#include "link/phrase.h"

namespace kt {

class DatabaseError : public PhrasedError {
public:
    using PhrasedError::PhrasedError;
};

// "LF" 20..39, "LMF" 40..69, "UMF" 70..139, "HF" anything else.
std::string bandName(int frequency);

class TuningData {
public:
    virtual ~TuningData() = default;
    // SELECT frequency FROM freq ORDER BY frequency ASC, each value as text.
    virtual QStringList frequencyList() = 0;
    // Sets FreqBand (before touching the database), then copies the band's RFCONT rows in
    // order; no row leaves the other fields as they were.
    virtual void getRFCONTvalues(int frequency, RfcontRecord& record) = 0;
    // Copies the procedure's jam rows in order; no row leaves the record as it was.
    virtual void getJamValues(int procedure, JamRecord& record) = 0;
};

}  // namespace kt
