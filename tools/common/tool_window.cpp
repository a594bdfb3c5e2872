#include "tools/common/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>

#include "app/pictures/pictures.h"
#include "app/steady_window.h"
#include "link/settings_files.h"

namespace kt {

namespace {
const QString kTitle = QStringLiteral("Tavrin KT");
}

int readDevicePort(const ToolEnvironment& env) {
    QString error;
    if (const auto port = ReadCommsFile(env.settingsFolder, &error)) return *port;
    env.device.message(kTitle, QStringLiteral("%1\n\nThe unit is looked for on COM1.").arg(error));
    return 1;
}

int readSystemType(const ToolEnvironment& env) {
    QString error;
    if (const auto systemType = ReadBanksFile(env.settingsFolder, &error)) return *systemType;
    env.device.message(kTitle, QStringLiteral("%1\n\nOnly channel 1 can be chosen.").arg(error));
    return 1;
}

ToolWindow::ToolWindow(ToolEnvironment env) : env_(std::move(env)) {}

void ToolWindow::showCentred() {
    holdControlsTogether(this);
    show();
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
    buttons_ = std::move(buttons);
    reading_ = true;  // nothing can be done before the unit has been read
    updateControls();
}

void ToolWindow::setSupportFileButton(QAbstractButton* button) {
    connect(button, &QAbstractButton::clicked, this, [this] {
        if (env_.saveSupportFile) env_.saveSupportFile(this);
    });
}

void ToolWindow::readUnit(int port, DeviceWork reading, std::function<void()> filled) {
    reading_ = true;
    updateControls();
    journalStep(QStringLiteral("read unit"));
    // Opened and read as one piece of work: the computer stays awake from the open to the end.
    queueWork(
        QStringLiteral("Reading the Tavrin KT"),
        [port, opened = portOpened_, reading = std::move(reading)](Link& link) {
            link.OpenPort(port, PortProfile::Tool);
            *opened = true;
            reading(link);
        },
        [this, filled = std::move(filled)] {
            reading_ = false;
            updateControls();
            if (filled) filled();
            giveFocusBackToTheWork();  // filling may have disabled some
        });
}

// While work runs the work controls are disabled and the focus falls to "Save support
// file...". Afterwards the keys belong to the tool's work again, where the technician left
// them (or its first control), so that Space or Enter never opens a save dialog by surprise.
void ToolWindow::giveFocusBackToTheWork() {
    if (buttons_.contains(focusWidget())) return;
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled()) {
        focusBeforeWork_->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* control : buttons_) {
        if (control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ToolWindow::runDevice(const QString& step, const QString& doing, DeviceWork work,
                           std::function<void()> done) {
    journalStep(step);
    queueWork(doing, std::move(work), std::move(done));
}

void ToolWindow::journalStep(const QString& step) {
    if (env_.journal) env_.journal->step(step);
}

void ToolWindow::queueWork(const QString& doing, DeviceWork work, std::function<void()> done) {
    setWorking(true);
    env_.device.runAwake(
        doing, this, std::move(work),
        [this, done = std::move(done)] {
            setWorking(false);
            if (!ending_ && done) done();
        },
        [this](const QString& error) {
            setWorking(false);
            deviceFailed(error);
        });
}

void ToolWindow::message(const QString& text) {
    if (ending_) {  // nobody is there to press OK: the log keeps it
        env_.log.WriteLog(notShownLine(text));
        return;
    }
    env_.device.message(kTitle, text);
}

void ToolWindow::deviceFailed(const QString& error) {
    if (ending_) return;  // work stopped because the window is closing
    message(error);
    endTool();
}

bool ToolWindow::ready() const {
    return working_ == 0 && !reading_ && !ending_;
}

void ToolWindow::endCompleted() {
    if (ending_) return;  // closed while the last exchange ran: not the finish path
    finishPathDone_ = true;
    endTool();
}

void ToolWindow::endTool() {
    if (ending_) return;
    ending_ = true;
    updateControls();
    if (env_.device.busy()) env_.device.stopRunning();  // running work ends at its next stop point
    journalStep(QStringLiteral("unload"));
    auto unload = [opened = portOpened_, work = unloadWork()](Link& link) {
        if (*opened) work(link);
    };
    env_.device.run(
        this, unload, [this] { finish(true); }, [this](const QString&) { finish(false); });
}

void ToolWindow::finish(bool unloaded) {
    completed_ = finishPathDone_ && unloaded;
    ended_ = true;
    hide();
    emit finished();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // Closing the window unloads the tool first; the program ends when that has run.
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    endTool();
}

void ToolWindow::setWorking(bool on) {
    working_ += on ? 1 : -1;
    updateControls();
}

void ToolWindow::updateControls() {
    if (buttons_.contains(focusWidget())) focusBeforeWork_ = focusWidget();
    for (QWidget* button : buttons_) button->setEnabled(ready());
    if (ready()) giveFocusBackToTheWork();
    const bool showReading = reading_ && !ending_;
    if (status_) {
        status_->setText(showReading ? QStringLiteral("Reading the unit...") : QString());
        status_->setVisible(showReading);
    }
    if (showReading) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

}  // namespace kt
