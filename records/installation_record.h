#pragma once
// What one installation did, for the installation report: filled by the pages as they go,
// kept by the wizard beside the program state. A section that is empty was not reached.

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "database/tuning_rows.h"
#include "link/phrase.h"
#include "records/tuning_values.h"

namespace kt {

// The program that made the report.
struct ProgramRecord {
    QString name;     // the variant: TavrinKT or TavrinKT50ms
    QString version;  // of the program
    int amplitudeSettleMs = 20;  // the pause inside each averaged amplitude reading
};

struct UnitRecord {
    QString serialNumber;  // as the unit gave it
    QString systemType;    // in English, as marked in context "Form3"; empty for a code not known
    QString version;       // as the unit gave it
};

struct PortsRecord {
    int devicePort = 0;
    int gpsPort = 0;  // the GPS port written to comms.ini
    bool gpsFound = false;
};

struct ChannelRecord {
    int channel = 0;          // 1..4 as shown
    int storedFrequency = 0;  // kHz the channel held when chosen; 0 for none
    bool straightToCalibration = false;
};

// What the self test measured, every reading in the order taken.
struct SelfTestMeasurements {
    std::vector<double> currentMilliamps;  // input current, from V1 and V2 of one cycle
    std::vector<double> v1Volts;
    std::vector<double> v2Volts;
    std::vector<double> temperatureCelsius;
    std::vector<double> vccVolts;
    int unreadable = 0;  // measurements whose reply was no reading

    bool empty() const {
        return currentMilliamps.empty() && v1Volts.empty() && v2Volts.empty() &&
               temperatureCelsius.empty() && vccVolts.empty() && unreadable == 0;
    }
};

struct SelfTestRecord {
    bool passed = false;
    Phrase outcome;  // in plain words
    SelfTestMeasurements measured;
};

struct SettingsRecord {
    int frequency = 0;  // kHz
    QString minDepth;   // as entered
    QString maxDepth;   // as entered
    // The page's choices in English, as marked in context "Form6".
    QString depthUnit;
    QString power;
    QString transducer;
    int procedureNo = 0;
};

struct RegisterValue {
    QString name;
    Field value;  // the value written
};
using RegisterLoad = std::vector<RegisterValue>;

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// One tune-pot sweep: reading over pot position, the best pot marked.
struct SweepTrace {
    int potHigh = 0;
    int potLow = 0;
    std::vector<PlotPoint> readings;
    std::optional<PlotPoint> best;
};

// One response sweep of a filter check: averaged volts over kHz and, once the sweep was
// analysed, what it gave (the check as the page was told it).
struct ResponseTrace : ResponseCheck {
    int filter = 1;
    int sweep = 1;
    double fromKHz = 0;
    double toKHz = 0;
    std::vector<PlotPoint> points;
    bool checked = false;  // the sweep was analysed: the check's values are set
    double databaseQ = 0;
    bool matched = false;
};

struct TuningRecord {
    bool stored = false;  // the settings were stored in the unit
    Phrase stopped;       // why the tuning stopped, when it did
    std::optional<int> BestPot1, BestPot2, FinalQ1, FinalQ2;
    std::vector<RegisterLoad> loads;                  // the starting load, then the final load
    std::array<std::optional<SweepTrace>, 2> sweeps;  // filter 1, filter 2
    std::vector<ResponseTrace> responses;
};

struct HarbourRecord {
    bool passed = false;
    int dataLines = 0;
    std::optional<int> savedGimbalGain;  // empty when the unit did not give its gain
    QDateTime ran;                       // when it ended, to tell its order beside the calibration
};

struct CalibrationRecord {
    double finalGimbalGain = 0;
    int TxIC = 0;
    std::optional<int> TXP;
    int tries = 0;
    bool stored = false;  // "Finish" wrote it to the unit
    QDateTime ran;        // when it ended
};

struct InstallationRecord {
    QString practiceNote;  // non-empty on the simulated unit
    QDateTime written;     // when the report was made
    ProgramRecord program;
    std::optional<UnitRecord> unit;
    std::optional<PortsRecord> ports;
    std::optional<ChannelRecord> channel;
    std::optional<SelfTestRecord> selfTest;
    std::optional<SettingsRecord> settings;
    std::optional<TuningRecord> tuning;
    std::optional<HarbourRecord> harbour;
    std::optional<CalibrationRecord> calibration;

    // A channel chosen (again) starts its own installation: what followed an earlier choice
    // no longer applies.
    void startChannel(const ChannelRecord& chosen) {
        InstallationRecord fresh;
        fresh.unit = unit;
        fresh.ports = ports;
        fresh.channel = chosen;
        *this = fresh;
    }
    // New customer settings are tuned and commissioned afresh.
    void startSettings(const SettingsRecord& entered) {
        settings = entered;
        tuning.reset();
        harbour.reset();
        calibration.reset();
    }
};

}  // namespace kt
