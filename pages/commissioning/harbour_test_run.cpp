#include "pages/commissioning/harbour_test_run.h"

#include "link/commands.h"
#include "link/log.h"
#include "link/phrase.h"
#include "link/stopping.h"
#include "pages/commissioning/commissioning_steps.h"

namespace kt {

using namespace kt::cmd;

namespace {

constexpr int kListeningPeriods = 11;
constexpr int kMinimumLines = 3;
constexpr std::size_t kLoggedCharacters = 15;

// Without the unit's gain there is nothing to give back after the test, so it must not
// change the gain at all.
void endWithoutGain(Link& link, CommissioningView& view, RunProgress& progress) {
    link.SendByte(RELEASE);
    link.Delay(10);
    view.message(
        phrase("Form8",
               "The unit did not answer when asked for its gimbal gain, so the harbour test was "
               "stopped before anything was changed.\n\nCheck that the unit is connected and "
               "switched on, then try again."),
        kMessageTitle);
    progress.set(0);
    view.finished(CommissioningView::Outcome::NotPassed);
}

// The test proper: full gain, then eleven listening periods of 2 s, the unit released.
void listenAtFullGain(Link& link, CommissioningView& view, const HarbourTestInputs& inputs,
                      RunProgress& progress, HarbourTestResult& result) {
    // Full gain, so that any echo at all makes the unit send data lines.
    writeGimbalGain(link, 255, 100);
    progress.add(5);
    link.SendByte(LOAD_JAM);
    link.Delay(10);
    link.SendByte(LOAD_CONTROLS);
    link.Delay(10);
    link.SendByte(RELEASE);
    link.Delay(10);
    progress.add(5);
    view.WriteLog(QStringLiteral("[Harbour Test Starts at Frequency, Channel]%1,%2")
                      .arg(inputs.EchoFrequency)
                      .arg(inputs.SelectedChannel));

    QString collected;
    for (int period = 0; period < kListeningPeriods; ++period) {
        // The unit is released and owed nothing: a close need not wait the period out.
        link.listen(200);
        const Reply text = link.ReadReply();
        if (isDataLine(text)) {
            ++result.dataLines;
            collected += u',' + replyAsText(replyText(text, kLoggedCharacters));
        }
        if (progress.value() <= 85) progress.add(8);
    }
    collected += QStringLiteral("Finished Harbour test");
    progress.set(100);

    result.passed = result.dataLines >= kMinimumLines;
    if (result.passed) {
        view.WriteLog(collected);
    } else {
        view.message(phrase("Form8", "Could not get minimum strings..Please try again"),
                     kMessageTitle);
        progress.set(0);
    }
}

// The unit goes back to the gain it had before the test, and to its data lines.
void giveBackGain(Link& link, int savedGimbalGain) {
    attention(link, 100);
    writeGimbalGain(link, savedGimbalGain, 10);
    link.SendByte(RELEASE);
    link.Delay(10);
}

}  // namespace

// What a close does: before full gain, nothing changed (the page's unload lets go of the
// unit); from full gain on, the unit gets its own gain back and its data lines, whether the
// test completes or is stopped.
HarbourTestResult runHarbourTest(Link& link, CommissioningView& view,
                                 const HarbourTestInputs& inputs) {
    HarbourTestResult result;
    RunProgress progress(view);
    StoppableWork test(link, QStringLiteral("Harbour test"),
                       [&view](const QString& line) { view.WriteLog(line); });

    view.started();
    // The pauses before the first command stay as the unit has always had them.
    link.Delay(20);
    link.Delay(20);
    progress.set(5);
    const bool tested = test.run([&] {
        attention(link, 100);
        link.stopPoint();
        result.SavedGimbalGain = askByte(link, GET_GIMBAL_GAIN, 20);
        progress.add(5);
        link.stopPoint();
        if (!result.SavedGimbalGain) return false;
        test.finishWith([&] { giveBackGain(link, *result.SavedGimbalGain); });
        listenAtFullGain(link, view, inputs, progress, result);
        return true;
    });
    if (!tested) {
        endWithoutGain(link, view, progress);
        return result;
    }
    view.finished(result.passed ? CommissioningView::Outcome::Passed
                                : CommissioningView::Outcome::NotPassed);
    return result;
}

}  // namespace kt
