#pragma once
// A wizard page: a window with named controls, a load handler, an unload handler and its
// timers. Device work goes through runDevice and never blocks the window.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/wizard.h"

class QPushButton;

namespace kt {

class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(Wizard& wizard);
    ~Page() override;

    // Form_Load and Form_Unload.
    virtual void load() {}
    virtual void unload() {}
    // Stops every page timer (the page is leaving).
    void stopTimers();

    Wizard& wizard() { return wizard_; }
    ProgramState& state() { return wizard_.state(); }
    bool working() const { return working_ > 0; }

protected:
    // A page timer: ticks every interval while running; a tick that falls due while device
    // work runs waits until the work has returned.
    Timer* addTimer(int intervalMs, bool running, std::function<void()> onTick);
    // Queues device work; `done` runs on the window thread when it has finished. A failure
    // goes to deviceFailed unless `failed` is given.
    void runDevice(DeviceWork work, std::function<void()> done = {},
                   std::function<void(const QString&)> failed = {});
    // Device work that leaves the unit half loaded if the computer sleeps meanwhile (the
    // channel loads): the computer is kept awake until it ends; `doing` says why in words.
    void runDeviceAwake(const QString& doing, DeviceWork work, std::function<void()> done = {},
                        std::function<void(const QString&)> failed = {});
    // Device work that runs for minutes (self test, tuning, harbour test, calibration): the
    // computer is kept awake, and closing the window meanwhile asks before stopping it.
    struct LongWork {
        QString what;       // names it in the question ("tuning")
        QString doing;      // why the computer stays awake ("Tuning the Tavrin KT")
        QString ifStopped;  // what a stop leaves in the unit
    };
    void runLongDevice(const LongWork& job, DeviceWork work, std::function<void()> done = {},
                       std::function<void(const QString&)> failed = {});
    // The button Enter presses wherever the focus is not in a box that takes Enter; it is
    // drawn as the default and has the focus when the page opens.
    void setNextButton(QPushButton* button);
    // "?": opens the help at the page's section; it stays live while device work runs.
    void setHelpButton(QPushButton* button);
    // From device work: change widgets on the window thread.
    void onWindow(std::function<void()> update);
    // From device work or the window: a modal message that waits for OK.
    void message(const QString& text, const QString& title = QStringLiteral("Tavrin KT"));
    // Default reaction to a failed exchange: tell the technician and offer the way back to
    // port detection.
    virtual void deviceFailed(const QString& error);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueDevice(const QString& doing, DeviceWork work, std::function<void()> done,
                     std::function<void(const QString&)> failed);
    void setWorking(bool on);
    // While work runs every input control of the page looks and is disabled; what the page
    // itself enables or disables meanwhile is kept and given back when the work is over.
    void lockInputs();
    void unlockInputs();
    void relock(QWidget* control);
    bool hasFocusInside() const;
    // Moves the focus to the next button unless the technician is typing.
    void offerNext();
    void settleFocus();
    // Whether the technician, asked, wants the long work stopped (true when none runs).
    bool confirmStop();
    Wizard& wizard_;
    QString longWork_;  // what runs for minutes now, empty when nothing does
    QString longWorkIfStopped_;
    std::vector<std::unique_ptr<Timer>> timers_;
    QPointer<QPushButton> nextButton_;
    QPointer<QPushButton> helpButton_;
    std::map<QWidget*, QPointer<QWidget>> locked_;  // control -> itself while it exists
    std::map<QWidget*, bool> wantedEnabled_;        // what the page wants once work is over
    bool relocking_ = false;
    QPointer<QWidget> focusBeforeWork_;
    bool nextWasEnabled_ = false;
    int working_ = 0;
    bool closing_ = false;
};

}  // namespace kt
