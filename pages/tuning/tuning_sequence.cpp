/*
 * Drives the tuning of the unit's two RF filters over the link and then stores the result in the
 * unit. runTuningSequence runs tuneAndCheck inside a StoppableWork and turns the two exceptions it
 * catches into the run's outcome. tuneAndCheck loads starting registers, tunes filter 1, writes
 * its best pot, checks its response, swaps the Q pots so filter 2 runs alone, tunes and checks
 * filter 2, loads the final registers and saves the settings. run.registers follows each register
 * change, and each full load is appended to run.loads, so loads ends with the starting load and
 * then the final one.
 */
#include "pages/tuning/tuning_sequence.h"

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"
#include "link/numbers.h"
#include "pages/tuning/filter_tuning.h"
#include "pages/tuning/register_load.h"
#include "pages/tuning/response_check.h"

namespace kt {

// An empty S_RG gives an empty gain. Example with S_RG 180: code 1 gives 180, code 2 gives 120,
// and any other code (0, 3, ...) gives 80.
Field rfGainFor(int powerCode, const Field& sRg) {
    if (!sRg) return std::nullopt;
    if (powerCode == 1) return *sRg;
    if (powerCode == 2) return *sRg / 1.5;
    return *sRg / 2.25;
}

namespace {

// An unset best pot or final Q stays empty in the register record rather than becoming 0.
Field fieldOf(const std::optional<int>& v) {
    return v ? Field(*v) : std::nullopt;
}

void writeTunePots(Link& link, cmd::Code tune1, cmd::Code tune2, const std::optional<int>& pot,
                   int pause) {
    // Both tune registers of the filter get the same pot, and one LOAD_SPI follows the pair. The
    // pause differs by caller: 50 after filter 1, 10 after filter 2.
    for (cmd::Code command : {tune1, tune2}) {
        setRegister(link, command, pot.value_or(0), 2);  // an empty window leaves no best pot: 0
    }
    link.SendByte(cmd::LOAD_SPI);
    link.Delay(pause);
}

// Before filter 2 is tuned, the page's test-frequency divider is written back to the unit and the
// controls are loaded.
void restoreTestOscillator(Link& link, const TuningValues& v) {
    link.SendByte(cmd::SET_TEST_FREQUENCY);
    link.Delay(2);
    link.C2B(v.TestFreqDivider);
    link.SendByte(cmd::LOAD_CONTROLS);
    link.Delay(10);
}

// Filter 2 is checked alone: its Q pot gets the nominal value, filter 1's goes to 0.
void swapQPots(Link& link, const TuningValues& v) {
    setRegister(link, cmd::SET_RF2_Q, static_cast<int>(v.QPot), 2);
    setRegister(link, cmd::SET_RF1_Q, 0, 2);
    link.SendByte(cmd::LOAD_SPI);
    link.Delay(50);
}

void storeInUnit(Link& link, const TuningValues& v) {
    // A close cannot land between the channel frequency and the save, so the unit never saves with
    // only half the store sent.
    NoStop whole(link);
    link.SendByte(cmd::SET_CHANNEL_FREQUENCY);
    link.SendByte(v.EchoFrequency);
    link.SendByte(cmd::SAVE_SETTINGS);
    link.Delay(100);
}

// Only filter 1 starts with its Q pot, and filter 2's Q is 0, so filter 1 is tuned and checked on
// its own. All four tune pots start at the nominal TunePot.
TuningRegisters startingRegisters(const TuningValues& v, const RfcontRecord& band) {
    TuningRegisters r;
    r.ControlConfig = 14;
    r.RfGain = 255;
    r.RfControl = band.HiCWSig;
    r.TestFrequency = v.TestFreqDivider;
    r.LocalOscillator = v.LoDivider;
    r.Rf1Q = v.QPot;
    r.Rf2Q = 0;
    r.Rf1Tune1 = r.Rf1Tune2 = r.Rf2Tune1 = r.Rf2Tune2 = v.TunePot;
    return r;
}

// Test values give way to results here: tune pots come from the best pots and Q pots from the
// final Qs. RF control comes from the band's NoTest, and the RF gain is scaled by the power class.
void finalRegisters(TuningRegisters& r, const TuningValues& v, const RfcontRecord& band,
                    const JamRecord& jam, int powerCode) {
    r.TestFrequency = v.TestFreqDivider;
    r.Rf1Tune1 = r.Rf1Tune2 = fieldOf(v.BestPot1);
    r.Rf2Tune1 = r.Rf2Tune2 = fieldOf(v.BestPot2);
    r.Rf1Q = fieldOf(v.FinalQ1);
    r.Rf2Q = fieldOf(v.FinalQ2);
    r.ControlConfig = jam.C_CSW;
    r.RfGain = rfGainFor(powerCode, jam.S_RG);
    r.RfControl = band.NoTest;
}

// Each load writes its log text and also appends the register values it wrote to run.loads.
void loadRegisters(Link& link, TuningRun& run, const JamRecord& jam, TuningView& view) {
    view.WriteLog(loadJamValues2Flash(link, LoadForm::Tuning, jam, run.registers));
    run.loads.push_back(registerValues(LoadForm::Tuning, jam, run.registers));
}

// Keeps TuningValues.progress and the page's bar at the same value.
void setProgress(TuningValues& v, TuningView& view, double value) {
    v.progress = value;
    view.progress(value);
}

void tuneAndCheck(Link& link, TuningRun& run, const RfcontRecord& band, const JamRecord& jam,
                  int powerCode, TuningView& view) {
    TuningValues& v = run.values;
    TuningRegisters& r = run.registers;
    link.Delay(50);
    setProgress(v, view, 5);
    // One of the points where a close can end the tuning, before any register is loaded.
    link.stopPoint();

    r = startingRegisters(v, band);
    loadRegisters(link, run, jam, view);
    setProgress(v, view, 15);

    view.WriteLog(QStringLiteral("Filter1 Tuning starts"));
    tunefilter1(link, v, view);
    view.WriteLog(QStringLiteral("Filter1 Tuning Finished"));
    // The record keeps an empty best pot, while the unit is sent 0 for it.
    r.Rf1Tune1 = r.Rf1Tune2 = fieldOf(v.BestPot1);
    writeTunePots(link, cmd::SET_RF1_TUNE1, cmd::SET_RF1_TUNE2, v.BestPot1, 50);
    view.checked(1);

    BodePlot(link, 1, v, view);
    restoreTestOscillator(link, v);
    r.Rf2Q = v.QPot;  // Rf1Q keeps QPot for the record
    swapQPots(link, v);
    view.checked(2);

    view.WriteLog(QStringLiteral("Filter2 Tuning starts"));
    tunefilter2(link, v, view);
    view.WriteLog(QStringLiteral("Filter2 Tuning Finished"));
    r.Rf2Tune1 = r.Rf2Tune2 = fieldOf(v.BestPot2);
    writeTunePots(link, cmd::SET_RF2_TUNE1, cmd::SET_RF2_TUNE2, v.BestPot2, 10);
    view.checked(3);

    BodePlot(link, 2, v, view);
    view.checked(4);

    link.stopPoint();
    // This runs only after both checks, so FinalQ1 and FinalQ2 hold whatever their checks set.
    finalRegisters(r, v, band, jam, powerCode);
    loadRegisters(link, run, jam, view);
    setProgress(v, view, 90);

    link.stopPoint();
    storeInUnit(link, v);
    view.WriteLog(QStringLiteral("Final RF Pot Values are Tune1= ") +
                  formatGeneral(fieldOf(v.BestPot1)) + QStringLiteral(" Tune2= ") +
                  formatGeneral(fieldOf(v.BestPot2)) + QStringLiteral("RF1Q=") +
                  formatGeneral(fieldOf(v.FinalQ1)) + QStringLiteral("RF2Q=") +
                  formatGeneral(fieldOf(v.FinalQ2)));
    setProgress(v, view, 100);
    view.tuningFinished();
    link.Delay(100);
}

}  // namespace

// The outcome stays Stored only when tuneAndCheck returns. UnitNotAnswering and
// RegisterLoadRefused set their outcome and the reason text, and any other exception leaves this
// function. The run keeps the values and loads it gathered before the failure.
void runTuningSequence(Link& link, TuningRun& run, const RfcontRecord& band, const JamRecord& jam,
                       int powerCode, TuningView& view) {
    // What a close does: the tuning stops between two steps of a filter's search or of the
    // response check, never inside a register load or the store; the page's unload lets go
    // of the unit.
    StoppableWork tuning(link, QStringLiteral("Tuning"),
                         [&view](const QString& line) { view.WriteLog(line); });
    try {
        tuning.run([&] { tuneAndCheck(link, run, band, jam, powerCode, view); });
        run.outcome = TuningRun::Outcome::Stored;
    } catch (const UnitNotAnswering& silent) {
        run.outcome = TuningRun::Outcome::NoResponse;
        run.why = silent.said();
    } catch (const RegisterLoadRefused& refused) {
        run.outcome = TuningRun::Outcome::Refused;
        run.why = refused.why();
    }
}

}  // namespace kt
