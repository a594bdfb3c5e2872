/*
 * Checks the band's tuning values before they reach the unit, and runs the page's own exchanges.
 * openCommissioning loads the band's row, sends NoTest as the RF control value only when
 * noTestProblem finds nothing, and releases the unit either way. storeCalibration writes the gain,
 * then the flag, then the save. Problems become translated phrases naming the field and the band.
 */
#include "pages/commissioning/commissioning_steps.h"

#include <cmath>

#include "link/commands.h"
#include "link/numbers.h"
#include "link/stopping.h"

namespace kt {

using namespace kt::cmd;

namespace {

// "RXPC = 0.5" or "no RXPC value", as the technician reads it in a message.
Phrase databaseValue(const char* name, const Field& field) {
    // An empty field is named as missing rather than formatted.
    if (!field) return phrase("Form8", "no %1 value").arg(QLatin1String(name));
    return QStringLiteral("%1 = %2").arg(QLatin1String(name), formatGeneral(*field));
}

// A row with no band name falls back to "this frequency".
Phrase bandText(const RfcontRecord& record) {
    return record.FreqBand.empty()
               ? phrase("Form8", "this frequency")
               : phrase("Form8", "the %1 band").arg(QString::fromStdString(record.FreqBand));
}

}  // namespace

std::optional<Phrase> noTestProblem(const RfcontRecord& record) {
    // NoTest passes only when toWholeIn accepts it within 0 to 255; anything else gives the
    // message with its value and band.
    if (toWholeIn(value(record.NoTest), 0, 255)) return std::nullopt;
    return phrase("Form8",
                  "The tuning database gives %1 for %2, but the unit takes an RF control value "
                  "from 0 to 255. The value was not written to the unit. Check the tuning "
                  "database.")
        .arg(databaseValue("NoTest", record.NoTest), bandText(record));
}

std::optional<Phrase> calibrationInputProblem(const RfcontRecord& record) {
    const double rxpc = value(record.RXPC);
    // The empty field is caught first. After that, 0 fails the lower bound and 2.5 fails the
    // whole-number test, so neither reaches the gain search.
    if (!record.RXPC || !std::isfinite(rxpc) || rxpc < 1 || rxpc != std::floor(rxpc)) {
        return phrase("Form8",
                      "The tuning database gives %1 for %2, but the calibration needs a whole "
                      "number of data lines of at least 1. The calibration was not started. "
                      "Check the tuning database.")
            .arg(databaseValue("RXPC", record.RXPC), bandText(record));
    }
    const double gm = value(record.GM);
    // GM may be 0 or carry a fraction; only an empty, non-finite or negative value stops the run.
    if (!record.GM || !std::isfinite(gm) || gm < 0) {
        return phrase("Form8",
                      "The tuning database gives %1 for %2, but the gain factor must be a number "
                      "of at least 0. The calibration was not started. Check the tuning database.")
            .arg(databaseValue("GM", record.GM), bandText(record));
    }
    return std::nullopt;
}

void openCommissioning(Link& link, int devicePort, int frequency, TuningData& tuning,
                       RfcontRecord& record, CommissioningView& view) {
    link.OpenPort(devicePort, PortProfile::Commissioning);
    attentionUnread(link, 100);
    std::optional<Phrase> problem;
    try {
        tuning.getRFCONTvalues(frequency, record);
        problem = noTestProblem(record);
    } catch (const DatabaseError& error) {
        problem = phrase("Form8",
                         "The tuning database could not be read: %1\n\nThe RF control value was "
                         "not written to the unit.")
                      .arg(error.said());
    }
    if (!problem) {
        // This is sent only after the check, so the cast gets a value that noTestProblem accepted.
        setRegister(link, SET_RF_CONTROL, static_cast<int>(toWhole(value(record.NoTest))), 2);
        link.SendByte(LOAD_CONTROLS);
        link.Delay(20);
    }
    // RELEASE goes out whether or not the value was written, so the unit runs in both cases.
    link.SendByte(RELEASE);
    link.Delay(10);
    // The message is told only after the release, and the view returns at once, so no exchange
    // waits for the technician.
    if (problem) view.message(*problem, kMessageTitle);
}

void storeCalibration(Link& link, double finalGimbalGain, Log& log) {
    attentionUnread(link, 200);
    // A close before the gain goes out stores nothing (the page's unload lets go of the
    // unit); from the gain on, the calibration is stored whole.
    StoppableWork(link, QStringLiteral("Storing the calibration"), log).run([&] { link.stopPoint(); });
    NoStop whole(link);
    writeGimbalGain(link, finalGimbalGain, 20);
    // The flag follows the gain, and SAVE_SETTINGS comes last, so the save holds both.
    setRegister(link, SET_CALIBRATION_FLAG, 1, 10);
    link.SendByte(SAVE_SETTINGS);
    link.Delay(10);
}

}  // namespace kt
