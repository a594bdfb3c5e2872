#pragma once
// tuneandselftest: loads the default parameter set, lets the unit run and records what it
// sends, then measures its supply current, temperature and Vcc for the log.

#include <QString>

#include "database/tuning_rows.h"
#include "link/link.h"
#include "records/installation_record.h"

namespace kt {

// What the self test tells its page. Calls come from the device worker.
class SelfTestView {
  public:
    virtual ~SelfTestView() = default;
    virtual void WriteLog(const QString& line) = 0;
    virtual void progress(int value) = 0;  // ProgressBar1
    virtual void passed() = 0;             // Label2 "SYSTEM PASSED SELF TEST" made visible
};

// Measurement conversions (readings are the unit's 12-bit converter values).
double supplyVolts(int reading);  // V1 and V2
double inputCurrentMilliamps(double v1, double v2);
double temperatureCelsius(int reading);
double vccVolts(int reading);

// The log lines of one measurement cycle.
QString currentLine(double v1, double v2);  // "0 mA and V1=2.75 V2=2.75"
QString temperatureLine(int reading);       // "31.6 C"
QString vccLine(int reading);               // "5 V"

enum class SelfTestResult {
    Passed,     // the unit answered at least one measurement command
    NoAnswer,   // not one measurement command was answered
    NoReading,  // measurement commands were answered, but not one reply was a reading
};

// The whole self test from the register load to the final pause; the port is open and
// the unit has had ATTENTION. Every reading goes into `measured` as it is taken. Throws
// RegisterLoadRefused before anything is sent when the default set cannot be loaded.
SelfTestResult tuneandselftest(Link& link, const JamRecord& jam, const TuningRegisters& tuning,
                               SelfTestView& view, SelfTestMeasurements& measured);

}  // namespace kt
