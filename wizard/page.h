#pragma once
// A wizard page: a device window with named controls, a load handler, an unload handler and
// its timers. Device work goes through runDevice and never blocks the window.

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "frame/device_window.h"
#include "wizard/wizard.h"

namespace kt {

class Page : public DeviceWindow {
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

  protected:
    // A page timer: ticks every interval while running; a tick that falls due while device
    // work runs waits until the work has returned.
    Timer* addTimer(int intervalMs, bool running, std::function<void()> onTick);
    // Queues device work; `done` runs on the window thread when it has finished. A failure
    // goes to deviceFailed unless `failed` is given.
    void runDevice(DeviceWork work, std::function<void()> done = {},
                   WorkFailed failed = {});
    // Device work that leaves the unit half loaded if the computer sleeps meanwhile (the
    // channel loads): the computer is kept awake until it ends; `doing` says why in words.
    void runDeviceAwake(const QString& doing, DeviceWork work, std::function<void()> done = {},
                        WorkFailed failed = {});
    // Device work that runs for minutes (self test, tuning, harbour test, calibration): the
    // computer is kept awake, and closing the window meanwhile asks before stopping it.
    void runLongDevice(const LongWork& job, DeviceWork work, std::function<void()> done = {},
                       WorkFailed failed = {});
    // "?": opens the help at the page's section; it stays live while device work runs.
    void setHelpButton(QPushButton* button);
    // The button that goes back to `page` (Enter never presses it).
    void setBackButton(QPushButton* button, PageId page);
    // From device work: change widgets on the window thread.
    void onWindow(std::function<void()> update);
    // From device work or the window: a modal message, shown once the device worker is idle
    // (Wizard::message); no work waits for OK.
    void message(const Phrase& text, const QString& title = QStringLiteral("Tavrin KT"));
    // Default reaction to a failed exchange: back to port detection, telling the technician
    // on the way, once the page has let go of the port.
    virtual void deviceFailed(const Phrase& error);

    // F1 opens the help at the page's section, as "?" does.
    void showHelp() override;
    // A page is closing once the program is ending: then nobody is there to read its boxes
    // or its failures, whichever page's work they come from.
    const Closing& closing() const override { return wizard_.closing(); }
    // Closing the window ends the program after the page's unload handler has run.
    bool closesNow() const override;
    void endWindow() override;

  private:
    // `failed`, or without one deviceFailed.
    WorkFailed orDeviceFailed(WorkFailed failed);
    Wizard& wizard_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace kt
