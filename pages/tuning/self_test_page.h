#pragma once
// Form5 "SELF TEST": shown for a unit that has never been set up. Loads the default
// parameter set, records what the unit sends and measures it, then moves on to Form6.

#include <optional>

#include "link/phrase.h"
#include "pages/tuning/self_test_run.h"
#include "wizard/page.h"

namespace Ui {
class Form5;
}

namespace kt {

class Form5 : public Page {
    Q_OBJECT
  public:
    explicit Form5(Wizard& wizard);
    ~Form5() override;
    void load() override;
    void unload() override;

    // The page's timers: Timer1 starts the self test once, Timer2 is the watchdog.
    Timer* Timer1() const { return timer1_; }
    Timer* Timer2() const { return timer2_; }

  private:
    struct Outcome {
        SelfTestResult result = SelfTestResult::NoAnswer;
        std::optional<Phrase> refused;  // why the default set could not be loaded
        SelfTestMeasurements measured;
    };
    void loadDefaultSet();
    void tuneandselftest();
    void finished(const Outcome& outcome);
    // The self test ran but gave no reading: logged, told, and back to the channel page.
    void notPassed(const Phrase& why, const Phrase& text, const SelfTestMeasurements& measured);
    void watchdogExpired();
    // A tick that waited for device work may arrive after the page was left.
    bool isCurrent() { return wizard().currentPage() == this; }

    std::unique_ptr<Ui::Form5> ui_;
    Timer* timer1_ = nullptr;
    Timer* timer2_ = nullptr;
};

}  // namespace kt
