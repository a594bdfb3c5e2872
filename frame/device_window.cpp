#include "frame/device_window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <utility>

namespace kt {

namespace {

// Controls with which a technician could start work or change an entry.
bool isInput(const QWidget* widget) {
    if (auto* box = qobject_cast<const QLineEdit*>(widget)) {
        // A read-only box shows a value; the edit field of a combo box goes with its combo.
        return !box->isReadOnly() && !qobject_cast<const QComboBox*>(box->parentWidget());
    }
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget);
}

// Boxes the technician types into.
bool takesTyping(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// Boxes in which Enter has a meaning of its own.
bool takesEnter(const QWidget* widget) {
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// F1, the desktop's key for a program's help.
bool isHelpKey(const QEvent* event) {
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_F1;
}

}  // namespace

DeviceWindow::DeviceWindow(DeviceRunner& device) : device_(device) {}

DeviceWindow::~DeviceWindow() {
    if (locked_) qApp->removeEventFilter(this);
}

DeviceWindow::RunState DeviceWindow::runState() const {
    if (stopping()) return RunState::Stopping;
    if (working_ > 0) return RunState::Running;
    return lastOutcome_;
}

bool DeviceWindow::takesInput() const {
    switch (runState()) {
        case RunState::Idle:
        case RunState::Failed:
            return !waitsForFirstWork_;
        case RunState::Running:
        case RunState::Stopping:
            return false;
        case RunState::Done:
            return true;
    }
    return false;
}

void DeviceWindow::setWorkControls(QList<QWidget*> controls) {
    workControls_ = std::move(controls);
    applyRunState();
}

void DeviceWindow::keepLive(QWidget* control) {
    live_.append(control);
}

void DeviceWindow::waitForFirstWork() {
    waitsForFirstWork_ = true;
    applyRunState();
}

void DeviceWindow::setNextButton(QPushButton* button) {
    // The focus that rested on the old next button moves on with it.
    const bool focusFollows = !nextButton_ || nextButton_->hasFocus() || !focusInside();
    if (nextButton_) nextButton_->setDefault(false);
    nextButton_ = button;
    if (!button) return;
    button->setDefault(true);  // drawn as the default, as in a dialog
    button->installEventFilter(this);
    if (focusFollows && isVisible()) button->setFocus(Qt::OtherFocusReason);
}

void DeviceWindow::setStartingControl(QWidget* control) {
    startingControl_ = control;
    settleFocus();
}

void DeviceWindow::keysBackToNext() {
    if (nextButton_ && nextButton_->isEnabled() && takesInput()) offerNext();
}

void DeviceWindow::queueWork(const QString& doing, DeviceWork work, std::function<void()> done,
                             WorkFailed failed) {
    ++working_;
    applyRunState();
    QPointer<DeviceWindow> self(this);
    auto finished = [self, done = std::move(done)] {
        if (!self) return;
        self->workEnded(RunState::Done);
        if (done) done();
        if (self) self->settleFocus();
    };
    auto onFailure = [self, failed = std::move(failed)](const Phrase& error) {
        if (!self) return;
        self->workEnded(RunState::Failed);
        // Once closing, untold: stopped work has written its own stopped line, and a stop point
        // outside any StoppableWork was reported where it was reached (Link::stopPoint).
        self->closing().failure(failed, error);
    };
    if (doing.isEmpty()) {
        device_.run(this, std::move(work), std::move(finished), std::move(onFailure));
    } else {
        device_.runAwake(doing, this, std::move(work), std::move(finished), std::move(onFailure));
    }
}

void DeviceWindow::queueLongWork(const LongWork& job, DeviceWork work, std::function<void()> done,
                                 WorkFailed failed) {
    longWork_ = job.question;
    longWorkIfStopped_ = job.ifStopped;
    QPointer<DeviceWindow> self(this);
    auto over = [self] {
        if (self) self->longWork_.clear();
    };
    queueWork(
        job.doing, std::move(work),
        [over, done = std::move(done)] {
            over();
            if (done) done();
        },
        [over, failed = std::move(failed)](const Phrase& error) {
            over();
            if (failed) failed(error);
        });
}

void DeviceWindow::workEnded(RunState outcome) {
    --working_;
    lastOutcome_ = outcome;
    if (outcome == RunState::Done) waitsForFirstWork_ = false;
    applyRunState();
}

void DeviceWindow::beginStopping() {
    stopping_.begin();
    applyRunState();
}

void DeviceWindow::applyRunState() {
    // While the window takes no input it repaints, but takes no clicks or keys that could
    // start more work; the controls look disabled.
    const bool open = takesInput();
    if (!open && !locked_) {
        lockControls();
    } else if (open && locked_) {
        unlockControls();
    }
}

QList<QWidget*> DeviceWindow::controls() const {
    if (!workControls_.isEmpty()) return workControls_;
    QList<QWidget*> inputs;
    for (QWidget* control : findChildren<QWidget*>()) {
        if (isInput(control) && !isLive(control)) inputs.append(control);
    }
    return inputs;
}

bool DeviceWindow::isLive(const QWidget* widget) const {
    for (const QPointer<QWidget>& live : live_) {
        if (live == widget) return true;
    }
    return false;
}

void DeviceWindow::lockControls() {
    locked_ = true;
    qApp->installEventFilter(this);
    // Disabling the focused control moves the focus away; it comes back after the work.
    QWidget* focus = focusInside();
    focusBeforeWork_ = focus && !isLive(focus) ? focus : nullptr;
    // The window itself holds the keys meanwhile: disabling the focused control would pass
    // them on to a live one (help), and Enter would open it by surprise.
    if (focusBeforeWork_) setFocus(Qt::OtherFocusReason);
    nextWasEnabled_ = nextButton_ && nextButton_->isEnabled();
    // What the window itself enables or disables meanwhile is kept and given back after.
    for (QWidget* control : controls()) {
        lockedControls_[control] = control;
        wantedEnabled_[control] = control->isEnabled();
        relock(control);
    }
}

void DeviceWindow::relock(QWidget* control) {
    const QScopedValueRollback guard(relocking_, true);
    control->setEnabled(false);
}

void DeviceWindow::unlockControls() {
    locked_ = false;
    qApp->removeEventFilter(this);
    const auto locked = std::exchange(lockedControls_, {});
    for (const auto& [control, alive] : locked) {
        if (alive) alive->setEnabled(wantedEnabled_[control]);
    }
    wantedEnabled_.clear();
    giveFocusBack();
}

QWidget* DeviceWindow::focusInside() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus) ? focus : nullptr;
}

void DeviceWindow::giveFocusBack() {
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled())
        focusBeforeWork_->setFocus(Qt::OtherFocusReason);
    focusBeforeWork_ = nullptr;
    if (nextButton_ && nextButton_->isEnabled() && !nextWasEnabled_) offerNext();
    settleFocus();
}

void DeviceWindow::offerNext() {
    // Typing is never interrupted; otherwise the way on is one Enter away.
    if (takesTyping(focusInside())) return;
    if (isVisible()) nextButton_->setFocus(Qt::OtherFocusReason);
}

void DeviceWindow::settleFocus() {
    // Where no control has the keys, they go to the way on, else to the starting control;
    // a control the technician is on keeps them.
    if (!takesInput() || !isVisible() || focusInside()) return;
    if (nextButton_ && nextButton_->isEnabled()) {
        nextButton_->setFocus(Qt::OtherFocusReason);
    } else if (startingControl_ && startingControl_->isEnabled() && startingControl_->isVisible()) {
        startingControl_->setFocus(Qt::OtherFocusReason);
    }
}

void DeviceWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window opens with the focus where a technician goes on from. Until such a control
    // takes input the window itself holds the keys: left alone, the window system would give
    // them to the first control that takes input, a live one (help) while work runs.
    if (!focusInside()) setFocus(Qt::OtherFocusReason);
    if (nextButton_ && nextButton_->isEnabled() && !focusInside())
        nextButton_->setFocus(Qt::OtherFocusReason);
    settleFocus();
}

void DeviceWindow::keyPressEvent(QKeyEvent* event) {
    if (isHelpKey(event)) {
        showHelp();
        return;
    }
    // A wizard's Enter goes on: it presses the focused button, else the next button. An option
    // button is chosen with Space or the arrows; Enter on it still goes on, and so does Enter
    // on the back button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = QApplication::focusWidget();
    if (!enter || !takesInput() || takesEnter(focus)) return QWidget::keyPressEvent(event);
    auto* focusedButton = qobject_cast<QPushButton*>(focus);
    const bool pressFocused =
        focusedButton && isAncestorOf(focusedButton) && focusedButton != backButton_;
    QPushButton* button = pressFocused ? focusedButton : nextButton_.data();
    if (button && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DeviceWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window also watches its next button through this filter: with the inputs open
    // every key and click goes through.
    if (!locked_) {
        // The next button the window has just made usable takes the focus.
        if (watched == nextButton_ && event->type() == QEvent::EnabledChange &&
            nextButton_->isEnabled())
            offerNext();
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inside = widget && (widget == this || isAncestorOf(widget));
    if (inside && isHelpKey(event)) {  // the help changes nothing in the unit
        showHelp();
        return true;
    }
    if (event->type() == QEvent::EnabledChange && widget && widget->isEnabled() &&
        lockedControls_.count(widget) && !relocking_) {
        // The window enabled a locked control: that is what it gets once the inputs open.
        wantedEnabled_[widget] = true;
        relock(widget);
    }
    if (widget && isLive(widget)) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut: {
            if (inside) return true;
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool DeviceWindow::confirmStop() {
    if (longWork_.isEmpty()) return true;
    return device_.ask(
        QStringLiteral("Tavrin KT"),
        longWork_ + QStringLiteral("\n\n") + longWorkIfStopped_);
}

void DeviceWindow::closeEvent(QCloseEvent* event) {
    // close -> ask -> stop -> finishing steps -> unload -> end. Running work ends at its next
    // stop point and finishes its own steps first.
    if (closesNow()) {
        event->accept();
        return;
    }
    event->ignore();
    if (stopping()) return;      // already ending
    if (!confirmStop()) return;  // "No": the work goes on as if nothing happened
    stopAndEnd();                // also when the work ended while the question was open
}

void DeviceWindow::stopAndEnd() {
    if (stopping()) return;
    beginStopping();
    device_.stopRunning();  // running work ends at its next stop point
    endWindow();            // the unload queues behind it
}

}  // namespace kt
