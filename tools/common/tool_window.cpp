/*
 * Implements the frame shared by the tools. The settings readers fall back to COM1 or one channel
 * and show a message when they do. readUnit and runDevice queue work on the device worker, and
 * endWindow queues the unload and then finish. A port-opened flag shared with the worker makes the
 * unload run the tool's unloadWork only after a port open has returned. completed is true only
 * when endCompleted marked the finish path and the unload then succeeded, and finished is emitted
 * only once the worker is idle, so any pending box shows first.
 */
#include "tools/common/tool_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>

#include "frame/help_window.h"
#include "frame/pictures/pictures.h"
#include "frame/steady_window.h"
#include "link/settings_files.h"

namespace kt {

namespace {
const QString kTitle = QStringLiteral("Tavrin KT");
}

int readDevicePort(const ToolEnvironment& env) {
    Phrase error;
    // On a missing or malformed comms.ini, the error's text is shown and port 1 is returned.
    if (const auto port = ReadCommsFile(env.settingsFolder, &error)) return *port;
    env.device.message(kTitle,
                       ToolWindow::tr("%1\n\nThe unit is looked for on COM1.").arg(error.shown()));
    return 1;
}

int readSystemType(const ToolEnvironment& env) {
    Phrase error;
    // On a missing or malformed banks.ini, the error's text is shown and 1 is returned.
    if (const auto systemType = ReadBanksFile(env.settingsFolder, &error)) return *systemType;
    env.device.message(kTitle,
                       ToolWindow::tr("%1\n\nOnly channel 1 can be chosen.").arg(error.shown()));
    return 1;
}

ToolWindow::ToolWindow(ToolEnvironment env) : DeviceWindow(env.device), env_(std::move(env)) {}

void ToolWindow::showCentred() {
    holdControlsTogether(this);
    show();
    // When the window is on no screen, it keeps the position that show gave it.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void ToolWindow::showProductPictures(const QList<QLabel*>& images) {
    for (QLabel* image : images) showUnitPicture(image);
}

void ToolWindow::setWorkControls(QLabel* status, QList<QWidget*> buttons) {
    status_ = status;
    DeviceWindow::setWorkControls(std::move(buttons));
    waitForFirstWork();  // nothing can be done before the unit has been read
    showReading(true);
}

void ToolWindow::setSupportFileButton(QAbstractButton* button) {
    keepLive(button);
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (env_.saveSupportFile) env_.saveSupportFile(this);
    });
}

void ToolWindow::readUnit(int port, DeviceWork reading, std::function<void()> filled) {
    showReading(true);
    journalStep(QStringLiteral("read unit"));
    // Opened and read as one piece of work: the computer stays awake from the open to the end.
    queueToolWork(
        QStringLiteral("Reading the Tavrin KT"),
        [port, opened = portOpened_, reading = std::move(reading)](Link& link) {
            // *opened is set only after OpenPort returns, so when the open does not return
            // normally the flag stays false and the unload skips unloadWork.
            link.OpenPort(port, PortProfile::Tool);
            *opened = true;
            reading(link);
        },
        [this, filled = std::move(filled)] {
            // The reading state is hidden before filled runs, so the tool's fill code never runs
            // under the busy cursor.
            showReading(false);
            if (filled) filled();
        });
}

void ToolWindow::showReading(bool reading) {
    // Once the window is stopping, the reading state is never shown, even when it is asked for.
    const bool shown = reading && !stopping();
    if (status_) {
        status_->setText(shown ? tr("Reading the unit...") : QString());
        status_->setVisible(shown);
    }
    if (shown) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void ToolWindow::runDevice(const QString& step, const QString& doing, DeviceWork work,
                           std::function<void()> done) {
    journalStep(step);
    queueToolWork(doing, std::move(work), std::move(done));
}

void ToolWindow::journalStep(const QString& step) {
    if (env_.journal) env_.journal->step(step);
}

void ToolWindow::queueToolWork(const QString& doing, DeviceWork work, std::function<void()> done) {
    queueWork(
        doing, std::move(work),
        [this, done = std::move(done)] { closing().result(done); },
        [this](const Phrase& error) { deviceFailed(error); });
}

void ToolWindow::message(const Phrase& text) {
    // Deferred with afterWork, so the box waits until the worker has finished its queued work.
    env_.device.afterWork(this, [this, text] {
        closing().tell(env_.log, text, [&] { env_.device.message(kTitle, text.shown()); });
    });
}

void ToolWindow::deviceFailed(const Phrase& error) {
    endTool();
    env_.device.message(kTitle, error.shown());  // after the unload: the port is closed by then
}

void ToolWindow::endCompleted() {
    if (stopping()) return;  // closed while the last exchange ran: not the finish path
    finishPathDone_ = true;
    endTool();
}

void ToolWindow::endTool() {
    stopAndEnd();
}

void ToolWindow::endWindow() {
    showReading(false);
    journalStep(QStringLiteral("unload"));
    // unloadWork is called here on the window thread, so it captures the tool's state as it ends;
    // the opened flag is read by the worker only when the unload runs, after earlier queued work.
    auto unload = [opened = portOpened_, work = unloadWork()](Link& link) {
        if (*opened) work(link);
    };
    // Both outcomes lead to finish: true when the unload ran without failure, false after a
    // failure, which is not shown.
    env_.device.run(
        this, unload, [this] { finish(true); }, [this](const Phrase&) { finish(false); });
}

void ToolWindow::showHelp() {
    ShowHelpFile(env_.programFolder, helpSection());
}

void ToolWindow::finish(bool unloaded) {
    // Example: FINISH's exchange worked but the unload failed, so finishPathDone_ is true,
    // unloaded is false and completed_ is false. Closing the window leaves completed_ false
    // whatever the unload does.
    completed_ = finishPathDone_ && unloaded;
    // Once ended_ is set, closesNow lets the window close without starting another unload.
    ended_ = true;
    hide();
    // A box still to show (a failure, the log's warning) comes first: the program ends
    // once it has been closed.
    env_.device.whenIdle(this, [this] { emit finished(); });
}

}  // namespace kt
