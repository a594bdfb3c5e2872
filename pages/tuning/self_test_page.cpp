/*
 * Runs the self-test page. On load it opens the unit's port and reads the default jam set; a short
 * timer then starts the self test, and a 60-second timer stands guard. The test runs on the device
 * side with copies of the jam and tuning values, fills a shared Outcome and reports progress
 * through PageView. finished then records a SelfTestRecord and goes on to Form6, or back to Form4
 * with the reason. unload releases and closes the port whatever happened.
 */
#include "pages/tuning/self_test_page.h"

#include <QCoreApplication>

#include "link/exchanges.h"
#include "link/phrase.h"
#include "pages/tuning/register_load.h"
#include "ui_self_test_page.h"

namespace kt {

namespace {

// What the self test tells the page, carried to the widgets on the window thread. The updates
// hold the widgets, not this view: they may run after the work (and the view) has ended.
class PageView : public SelfTestView {
  public:
    PageView(Wizard& wizard, std::function<void(std::function<void()>)> onWindow, Ui::Form5& ui)
        : wizard_(wizard), onWindow_(std::move(onWindow)), ui_(ui) {}
    // Log lines go straight to the wizard; only widget updates pass through onWindow_.
    void WriteLog(const QString& line) override { wizard_.WriteLog(line); }
    void progress(int value) override {
        // The lambda captures the Ui object and the value, never this, so it still works after the
        // view is destroyed.
        onWindow_([ui = &ui_, value] { ui->ProgressBar1->setValue(value); });
    }
    void passed() override {
        onWindow_([ui = &ui_] { ui->Label2->setVisible(true); });
    }

  private:
    Wizard& wizard_;
    std::function<void(std::function<void()>)> onWindow_;
    Ui::Form5& ui_;
};

}  // namespace

Form5::Form5(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form5>()) {
    ui_->setupUi(this);
}

Form5::~Form5() = default;

void Form5::load() {
    wizard().WriteLog(QStringLiteral("system selftest started"));
    ui_->ProgressBar1->setValue(0);
    // The 100 ms timer starts the test itself. The 60000 ms timer calls watchdogExpired if the
    // page is still current by then.
    timer1_ = addTimer(100, true, [this] { tuneandselftest(); });
    timer2_ = addTimer(60000, true, [this] { watchdogExpired(); });
    const int port = state().DevicePort;
    // Opening the port runs on the device side; loadDefaultSet runs on the page after it.
    runDevice(
        [port](Link& link) {
            link.OpenPort(port, PortProfile::SelfTest);
            attentionUnread(link, 10);
        },
        [this] { loadDefaultSet(); });
}

void Form5::loadDefaultSet() {
    try {
        // Fills the page state's JamRecord with set 999. A database error sends the technician
        // back to Form4 with the reason and leaves the bar at 0.
        wizard().tuning().getJamValues(999, state().JamRecord);
    } catch (const DatabaseError& error) {
        wizard().GoToPageTelling(
            PageId::Form4,
            phrase("Form5", "The self test cannot start: the tuning database cannot be read (%1).")
                .arg(error.said()));
        return;
    }
    ui_->ProgressBar1->setValue(5);
}

void Form5::tuneandselftest() {
    // A timer may fire after the page has been left, and then nothing starts. Stopping timer1_
    // makes the test start only once.
    if (!isCurrent()) return;
    timer1_->stop();
    // The worker gets copies, so later changes to the page state cannot reach a running test.
    const JamRecord jam = state().JamRecord;
    const TuningRegisters tuning = state().TuningRegisters;
    // The worker lambda and the completion lambda share outcome and view, so both objects outlive
    // whichever lambda ends first.
    auto outcome = std::make_shared<Outcome>();
    auto view = std::make_shared<PageView>(
        wizard(), [this](std::function<void()> update) { onWindow(std::move(update)); }, *ui_);
    runLongDevice(
        {QCoreApplication::translate("Form5", "The self test is still running. Stop it now?"),
         QStringLiteral("Self-testing the Tavrin KT"),
         QCoreApplication::translate("Form5",
                                     "Nothing will be stored in the unit, but the register values "
                                     "the self test has loaded stay in its working memory until it "
                                     "is switched off. The unit is let go.")},
        [jam, tuning, outcome, view](Link& link) {
            try {
                outcome->result = kt::tuneandselftest(link, jam, tuning, *view, outcome->measured);
            } catch (const RegisterLoadRefused& refused) {
                outcome->refused = refused.why();
            }
        },
        [this, outcome] { finished(*outcome); });
}

void Form5::finished(const Outcome& outcome) {
    std::optional<SelfTestRecord>& record = wizard().installation().selfTest;
    // Checked first: a refused load measured nothing, so its record carries no measurements.
    if (outcome.refused) {
        const Phrase& why = *outcome.refused;
        record = SelfTestRecord{false, phrase("Form5", "not started: %1").arg(why), {}};
        wizard().WriteLog(QStringLiteral("Self test not started: ") + why.english());
        wizard().GoToPageTelling(PageId::Form4, *outcome.refused);
        return;
    }
    if (outcome.result == SelfTestResult::NoAnswer) {
        notPassed(phrase("Form5", "the unit answered no measurement command"),
                  phrase("Form5",
                         "The Tavrin KT did not answer the self test measurements, so the self "
                         "test has not passed. Check that the unit is powered and its cable is "
                         "plugged in, then choose the channel again."),
                  outcome.measured);
        return;
    }
    if (outcome.result == SelfTestResult::NoReading) {
        notPassed(phrase("Form5", "no measurement reply of the unit was a reading"),
                  phrase("Form5",
                         "The Tavrin KT answered the self test measurements, but not one answer "
                         "was a reading (the log shows what it sent), so the self test has not "
                         "passed. Check the cable and that the port is the unit's, then choose "
                         "the channel again."),
                  outcome.measured);
        return;
    }
    // Any result other than NoAnswer and NoReading counts as passed and moves on to Form6.
    record = SelfTestRecord{true, phrase("Form5", "the unit answered the measurements"),
                            outcome.measured};
    wizard().GoToPage(PageId::Form6);
}

// Shared by the two outcomes without measurements. It records the failure with whatever was
// measured, logs the English reason and shows the longer text on Form4.
void Form5::notPassed(const Phrase& why, const Phrase& text, const SelfTestMeasurements& measured) {
    wizard().installation().selfTest = SelfTestRecord{false, why, measured};
    wizard().WriteLog(QStringLiteral("Self test not passed: ") + why.english());
    wizard().GoToPageTelling(PageId::Form4, text);
}

void Form5::watchdogExpired() {
    if (!isCurrent()) return;
    timer2_->stop();  // one message
    // A timeout replaces any earlier self-test record with a failed one.
    wizard().installation().selfTest = SelfTestRecord{
        false, phrase("Form5", "timed out: the unit did not finish the self test"), {}};
    // The unit is let go before the technician is asked to restart it.
    wizard().GoToPageTelling(PageId::Form4,
                             phrase("Form5", "TimeOut,Please restart KT and click OK "));
}

void Form5::unload() {
    Log& log = wizard().log();
    runDevice(
        [&log](Link& link) {
            link.ReleaseAndClose();
            log.WriteLog(QStringLiteral("system selftest Finished"));
        },
        {}, [](const Phrase&) {});  // leaving anyway: nothing to offer on a lost line
}

}  // namespace kt
