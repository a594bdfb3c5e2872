#pragma once
// Tuning data held in memory, for page tests that need exact rows or a failing database.

#include <map>
#include <optional>
#include <vector>

#include "database/tuning_data.h"

namespace kt::test {

class FakeTuningData : public TuningData {
public:
    QStringList frequencyList() override;
    void getRFCONTvalues(int frequency, RfcontRecord& record) override;
    void getJamValues(int procedure, JamRecord& record) override;

    QStringList frequencies{"33", "50", "200", "Other"};
    std::multimap<std::string, RfcontRecord> rfcont;  // by band name; later rows win
    std::multimap<int, JamRecord> jam;                // by procedure
    std::optional<std::string> failWith;              // every call throws DatabaseError
    int calls = 0;
};

// Rows that make physical sense for every band and procedure (the same shape as the
// installed database).
FakeTuningData typicalTuningData();

}  // namespace kt::test
