#pragma once
// What the commissioning procedures tell their page while they run on the device worker.
// The page turns each call into a widget change on the window thread; tests record them.

#include <QString>

namespace kt {

// The title of the commissioning messages (one message of the calibration has its own).
inline const QString kMessageTitle = QStringLiteral("Tavrin KT");

class CommissioningView {
  public:
    virtual ~CommissioningView() = default;
    virtual void setBusyPointer(bool busy) = 0;
    // The run's button: "Please Wait" and disabled while it runs, its own caption after.
    virtual void setButtonRunning(bool running) = 0;
    // The run's "finished" label.
    virtual void setFinishedShown(bool shown) = 0;
    virtual void setProgress(int value) = 0;
    // The progress in words beside the bar, for runs that take minutes.
    virtual void setStatus(const QString& words) = 0;
    // A modal message with an OK button; returns once it has been closed.
    virtual void message(const QString& text, const QString& title) = 0;
    virtual void log(const QString& line) = 0;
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
