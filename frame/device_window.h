#pragma once
// A window whose device work runs on the device worker: the wizard's pages and the tools.
// Its run state decides what takes input; closing it asks while long work runs, then stops
// the work at its next stop point, lets its finishing steps and the unload run, and ends.

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "frame/closing.h"
#include "worker/device_runner.h"

namespace kt {

class DeviceWindow : public QWidget {
    Q_OBJECT
  public:
    enum class RunState {
        Idle,      // nothing has run yet
        Running,   // work is queued or running
        Stopping,  // the window is closing: work ends at its next stop point, then the unload
        Done,      // the last work went through
        Failed,    // the last work failed
    };
    RunState runState() const;
    // Work is queued or running (also while the window is stopping).
    bool working() const { return working_ > 0; }
    // The window is closing; also from device work (a message then goes to the log).
    bool stopping() const { return stopping_.now(); }
    // What the window still tells once it is closing (frame/closing.h): its own close, or for
    // a wizard page the program's end.
    virtual const Closing& closing() const { return stopping_; }

  protected:
    explicit DeviceWindow(DeviceRunner& device);
    ~DeviceWindow() override;

    // The controls that start work or change an entry. Without a list, every input control
    // of the window (buttons, boxes, lists, sliders) counts.
    void setWorkControls(QList<QWidget*> controls);
    // A control that stays usable while work runs (help, support file): it changes nothing
    // in the unit.
    void keepLive(QWidget* control);
    // The work controls take no input until a first work has gone through (a tool reads the
    // unit before anything can be done).
    void waitForFirstWork();
    // The button Enter goes on with: drawn as the default, it has the focus when the window
    // opens and whenever it becomes usable while the technician is not typing.
    void setNextButton(QPushButton* button);
    QPushButton* nextButton() const { return nextButton_; }
    // The button that goes back: Space and a click press it, Enter never does (Enter goes on).
    void setBackButton(QPushButton* button) { backButton_ = button; }
    // Without a usable next button, the control the keys start on once the window takes
    // input; none: no control has the keys until the technician picks one (Tab, a click).
    // Never one that changes the unit: a stray key must not act on it.
    void setStartingControl(QWidget* control);
    // A button that only saves or tells (a file, a report) hands the keys back to the way on
    // when it is done, so that Enter goes on instead of pressing it again.
    void keysBackToNext();
    // F1, also while work runs: the window's help, at its own section.
    virtual void showHelp() {}
    // Whether the work controls take keys and clicks now.
    bool takesInput() const;

    // Queues device work; `done` runs on the window thread when it has finished, `failed`
    // with the error text when it threw, unless the window is closing by then. Work with a
    // `doing` keeps the computer awake until it ends and says why in words.
    void queueWork(const QString& doing, DeviceWork work, std::function<void()> done,
                   WorkFailed failed);
    // Work that runs for minutes: closing the window meanwhile asks before stopping it.
    struct LongWork {
        QString question;   // asked on closing: "The tuning is still running. Stop it now?"
        QString doing;      // why the computer stays awake ("Tuning the Tavrin KT")
        QString ifStopped;  // what a stop leaves in the unit
    };
    void queueLongWork(const LongWork& job, DeviceWork work, std::function<void()> done,
                       WorkFailed failed);

    // Closing: whether the close may go through now (the window has ended), and the end
    // itself once the technician has agreed: stop, finishing steps, unload.
    virtual bool closesNow() const = 0;
    virtual void endWindow() = 0;
    // close -> ask -> here: the run state becomes Stopping, the work controls stay off, the
    // running work is asked to stop at its next stop point and endWindow queues the unload.
    void stopAndEnd();
    DeviceRunner& device() { return device_; }

    void showEvent(QShowEvent* event) override;
    // Enter goes on: it presses the focused button, else the next button. F1 opens the help.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void workEnded(RunState outcome);
    void beginStopping();
    // The one place where the run state decides what is enabled.
    void applyRunState();
    void lockControls();
    void unlockControls();
    void relock(QWidget* control);
    QList<QWidget*> controls() const;
    bool isLive(const QWidget* widget) const;
    // The control inside this window that has the focus; null when none has (also when the
    // window itself holds the keys).
    QWidget* focusInside() const;
    // After work the keys go back where the technician left them, else to the way on.
    void giveFocusBack();
    void offerNext();
    void settleFocus();
    // Whether the technician, asked, wants the long work stopped (true when none runs).
    bool confirmStop();

    DeviceRunner& device_;
    QList<QWidget*> workControls_;
    QList<QPointer<QWidget>> live_;
    QPointer<QPushButton> nextButton_;
    QPointer<QPushButton> backButton_;
    QPointer<QWidget> startingControl_;
    bool waitsForFirstWork_ = false;
    int working_ = 0;
    Closing stopping_;  // read by device work too (stopping())
    RunState lastOutcome_ = RunState::Idle;
    QString longWork_;  // what runs for minutes now, empty when nothing does
    QString longWorkIfStopped_;

    bool locked_ = false;
    std::map<QWidget*, QPointer<QWidget>> lockedControls_;  // control -> itself while it exists
    std::map<QWidget*, bool> wantedEnabled_;  // what the window wants once inputs open again
    bool relocking_ = false;
    QPointer<QWidget> focusBeforeWork_;
    bool nextWasEnabled_ = false;
};

}  // namespace kt
