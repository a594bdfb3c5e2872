/*
 * Runs a wizard page's device work through the window's queue, giving each job a failure handler
 * that falls back to deviceFailed. Timer ticks are held until the device worker is idle.
 * deviceFailed unloads the page and shows the error once the worker is idle, then goes to Form3.
 * Widget updates and messages from work are handed back to the window or the wizard.
 */
#include "wizard/page.h"

#include <QPushButton>
#include <utility>

namespace kt {

Page::Page(Wizard& wizard) : DeviceWindow(wizard.device()), wizard_(wizard) {}

Page::~Page() = default;

void Page::stopTimers() {
    for (auto& timer : timers_) timer->stop();
}

Timer* Page::addTimer(int intervalMs, bool running, std::function<void()> onTick) {
    auto timer = wizard_.env().clock.makeTimer();
    QPointer<Page> self(this);
    // A due tick waits for the device worker to go idle. `self` is checked because leaveCurrent
    // may delete the page in the meantime, and a tick that arrives after that is dropped.
    timer->onTick = [this, self, onTick] {
        wizard_.device().whenIdle(this, [self, onTick] {
            if (self) onTick();
        });
    };
    timer->setInterval(intervalMs);
    if (running) timer->start(intervalMs);
    // timers_ owns the timer, so the returned pointer stays valid for as long as the page lives.
    timers_.push_back(std::move(timer));
    return timers_.back().get();
}

WorkFailed Page::orDeviceFailed(WorkFailed failed) {
    if (failed) return failed;
    // The QPointer makes a failure reported after the page was deleted do nothing.
    QPointer<Page> self(this);
    return [self](const Phrase& error) {
        if (self) self->deviceFailed(error);
    };
}

void Page::runDevice(DeviceWork work, std::function<void()> done,
                     WorkFailed failed) {
    queueWork({}, std::move(work), std::move(done), orDeviceFailed(std::move(failed)));
}

void Page::runDeviceAwake(const QString& doing, DeviceWork work, std::function<void()> done,
                          WorkFailed failed) {
    queueWork(doing, std::move(work), std::move(done), orDeviceFailed(std::move(failed)));
}

void Page::runLongDevice(const LongWork& job, DeviceWork work, std::function<void()> done,
                         WorkFailed failed) {
    queueLongWork(job, std::move(work), std::move(done), orDeviceFailed(std::move(failed)));
}

void Page::setBackButton(QPushButton* button, PageId page) {
    DeviceWindow::setBackButton(button);
    connect(button, &QPushButton::clicked, this, [this, page] { wizard_.GoToPage(page); });
}

void Page::setHelpButton(QPushButton* button) {
    keepLive(button);
    connect(button, &QPushButton::clicked, this, [this] {
        wizard_.ShowHelpFile();
        keysBackToNext();  // back on the page, Enter goes on rather than to the help again
    });
}

void Page::showHelp() {
    wizard_.ShowHelpFile();
}

void Page::onWindow(std::function<void()> update) {
    wizard_.device().post(this, std::move(update));
}

void Page::message(const Phrase& text, const QString& title) {
    wizard_.message(text, title);
}

void Page::deviceFailed(const Phrase& error) {
    // GoToPageTelling first unloads this page, then shows the box once the worker is idle, then
    // loads Form3.
    wizard_.GoToPageTelling(
        PageId::Form3,
        phrase("kt::Page", "%1\n\nCheck the connection, then find the unit again.").arg(error));
}

bool Page::closesNow() const {
    // True while work is stopping, or once the wizard has already moved on to another page.
    return runState() == RunState::Stopping || wizard_.currentPage() != this;
}

void Page::endWindow() {
    wizard_.endProgram();
}

}  // namespace kt
