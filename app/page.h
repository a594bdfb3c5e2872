#pragma once
// A wizard page: a window with named controls, a load handler, an unload handler and its
// timers. Device work goes through runDevice and never blocks the window.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/wizard.h"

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
    // Device work that runs for minutes (self test, tuning, harbour test, calibration):
    // closing the window meanwhile asks before stopping it. `what` names it in the question.
    void runLongDevice(const QString& what, DeviceWork work, std::function<void()> done = {},
                       std::function<void(const QString&)> failed = {});
    // From device work: change widgets on the window thread.
    void onWindow(std::function<void()> update);
    // From device work or the window: a modal message that waits for OK.
    void message(const QString& text, const QString& title = QStringLiteral("Tavrin KT"));
    // Default reaction to a failed exchange: tell the technician and offer the way back to
    // port detection.
    virtual void deviceFailed(const QString& error);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setWorking(bool on);
    // Whether the technician, asked, wants the long work stopped (true when none runs).
    bool confirmStop();
    Wizard& wizard_;
    QString longWork_;  // what runs for minutes now, empty when nothing does
    std::vector<std::unique_ptr<Timer>> timers_;
    int working_ = 0;
    bool closing_ = false;
};

}  // namespace kt
