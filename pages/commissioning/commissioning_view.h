#pragma once
// What the commissioning procedures tell their page while they run on the device worker:
// that a run has started, how far it is, how it ended, its messages and its log lines. The
// page turns each call into widget changes on the window thread (busy pointer, the run's
// button, its "finished" label); tests record them.

#include <QString>

#include "link/phrase.h"

namespace kt {

// The title of the commissioning messages (one message of the calibration has its own).
inline const QString kMessageTitle = QStringLiteral("Tavrin KT");

class CommissioningView {
  public:
    enum class Outcome {
        Passed,     // the run reached its end: its "finished" label is shown
        NotPassed,  // the run ended without a result (told in a message)
    };
    virtual ~CommissioningView() = default;
    // The run has begun: busy pointer, its button "Please Wait", no "finished" label.
    virtual void started() = 0;
    virtual void setProgress(int value) = 0;
    // The progress in words beside the bar, for runs that take minutes.
    virtual void setStatus(const QString& words) = 0;
    // The run is over: pointer and button as before it, "finished" shown when it passed.
    virtual void finished(Outcome outcome) = 0;
    // The run stopped on a failed exchange: pointer and button as before it.
    virtual void failed() = 0;
    // A modal message with an OK button; returns at once: the box shows once the run's work
    // is over (no exchange waits for OK).
    virtual void message(const QString& text, const QString& title) = 0;
    // The same for a text that may go to the log instead (the program ending): the log keeps
    // its English.
    virtual void message(const Phrase& text, const QString& title) { message(text.shown(), title); }
    virtual void WriteLog(const QString& line) = 0;
};

// The value of a run's progress bar, kept by the run ("add 5") and shown through the view.
class RunProgress {
  public:
    explicit RunProgress(CommissioningView& view) : view_(view) {}
    int value() const { return value_; }
    void set(int value) {
        value_ = value;
        view_.setProgress(value);
    }
    void add(int step) { set(value_ + step); }

  private:
    CommissioningView& view_;
    int value_ = 0;
};

}  // namespace kt
