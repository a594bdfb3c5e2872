#include "app/page.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <utility>

namespace kt {

Page::Page(Wizard& wizard) : wizard_(wizard) {}

Page::~Page() {
    if (working_ > 0) qApp->removeEventFilter(this);
}

void Page::stopTimers() {
    for (auto& timer : timers_) timer->stop();
}

Timer* Page::addTimer(int intervalMs, bool running, std::function<void()> onTick) {
    auto timer = wizard_.env().clock.makeTimer();
    QPointer<Page> self(this);
    timer->onTick = [this, self, onTick] {
        wizard_.device().whenIdle(this, [self, onTick] {
            if (self) onTick();
        });
    };
    timer->setInterval(intervalMs);
    if (running) timer->start(intervalMs);
    timers_.push_back(std::move(timer));
    return timers_.back().get();
}

void Page::runDevice(DeviceWork work, std::function<void()> done,
                     std::function<void(const QString&)> failed) {
    queueDevice({}, std::move(work), std::move(done), std::move(failed));
}

void Page::runDeviceAwake(const QString& doing, DeviceWork work, std::function<void()> done,
                          std::function<void(const QString&)> failed) {
    queueDevice(doing, std::move(work), std::move(done), std::move(failed));
}

void Page::queueDevice(const QString& doing, DeviceWork work, std::function<void()> done,
                       std::function<void(const QString&)> failed) {
    setWorking(true);
    QPointer<Page> self(this);
    auto finished = [self, done] {
        if (!self) return;
        self->setWorking(false);
        if (done) done();
        if (self) self->settleFocus();
    };
    auto onFailure = [self, failed](const QString& error) {
        if (!self) return;
        self->setWorking(false);
        if (self->wizard_.ending()) return;  // work stopped because the program is closing
        if (failed) {
            failed(error);
        } else {
            self->deviceFailed(error);
        }
    };
    DeviceRunner& device = wizard_.device();
    if (doing.isEmpty()) {
        device.run(this, std::move(work), std::move(finished), std::move(onFailure));
    } else {
        device.runAwake(doing, this, std::move(work), std::move(finished), std::move(onFailure));
    }
}

void Page::runLongDevice(const LongWork& job, DeviceWork work, std::function<void()> done,
                         std::function<void(const QString&)> failed) {
    longWork_ = job.what;
    longWorkIfStopped_ = job.ifStopped;
    QPointer<Page> self(this);
    auto over = [self] {
        if (self) self->longWork_.clear();
    };
    runDeviceAwake(
        job.doing, std::move(work),
        [over, done] {
            over();
            if (done) done();
        },
        [self, over, failed](const QString& error) {
            over();
            if (!self) return;
            if (failed) {
                failed(error);
            } else {
                self->deviceFailed(error);
            }
        });
}

void Page::setNextButton(QPushButton* button) {
    // The focus that rested on the old next button moves on with it.
    const bool focusFollows = !nextButton_ || nextButton_->hasFocus() || !hasFocusInside();
    if (nextButton_) nextButton_->setDefault(false);
    nextButton_ = button;
    if (!button) return;
    button->setDefault(true);  // drawn as the default, as in a dialog
    button->installEventFilter(this);
    if (focusFollows && isVisible()) button->setFocus(Qt::OtherFocusReason);
}

bool Page::hasFocusInside() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

void Page::setHelpButton(QPushButton* button) {
    helpButton_ = button;
    connect(button, &QPushButton::clicked, this, [this] { wizard_.ShowHelpFile(); });
}

void Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The page opens with the focus where a technician goes on from.
    if (nextButton_ && nextButton_->isEnabled() && !hasFocusInside())
        nextButton_->setFocus(Qt::OtherFocusReason);
    settleFocus();
}

namespace {

// Boxes in which Enter has a meaning of its own.
bool takesEnter(const QWidget* widget) {
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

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

}  // namespace

void Page::keyPressEvent(QKeyEvent* event) {
    // A wizard's Enter goes on: it presses the focused button, else the page's next button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = QApplication::focusWidget();
    if (!enter || working() || takesEnter(focus)) return QWidget::keyPressEvent(event);
    // An option button is chosen with Space or the arrows; Enter on it still goes on.
    auto* focusedButton = qobject_cast<QPushButton*>(focus);
    QPushButton* button =
        focusedButton && isAncestorOf(focusedButton) ? focusedButton : nextButton_.data();
    if (button && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Page::lockInputs() {
    // Disabling the focused control moves the focus away; it comes back after the work.
    focusBeforeWork_ = hasFocusInside() ? QApplication::focusWidget() : nullptr;
    nextWasEnabled_ = nextButton_ && nextButton_->isEnabled();
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!isInput(control) || control == helpButton_) continue;
        locked_[control] = control;
        wantedEnabled_[control] = control->isEnabled();
        relock(control);
    }
}

void Page::relock(QWidget* control) {
    const QScopedValueRollback guard(relocking_, true);
    control->setEnabled(false);
}

void Page::unlockInputs() {
    const auto locked = std::exchange(locked_, {});
    for (const auto& [control, alive] : locked) {
        if (alive) alive->setEnabled(wantedEnabled_[control]);
    }
    wantedEnabled_.clear();
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled())
        focusBeforeWork_->setFocus(Qt::OtherFocusReason);
    focusBeforeWork_ = nullptr;
    if (nextButton_ && nextButton_->isEnabled() && !nextWasEnabled_) offerNext();
}

void Page::settleFocus() {
    // A page without a next button (the channel page) gives its first control the focus that
    // the lock pushed onto the help.
    if (nextButton_ || working() || !isVisible()) return;
    if (hasFocusInside() && QApplication::focusWidget() != helpButton_) return;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w != helpButton_ && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Page::offerNext() {
    // Typing is never interrupted; otherwise the way on is one Enter away.
    QWidget* focus = QApplication::focusWidget();
    if (hasFocusInside() && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) ||
                             qobject_cast<QAbstractSpinBox*>(focus)))
        return;
    if (isVisible()) nextButton_->setFocus(Qt::OtherFocusReason);
}

void Page::onWindow(std::function<void()> update) { wizard_.device().post(this, std::move(update)); }

void Page::message(const QString& text, const QString& title) { wizard_.message(text, title); }

void Page::deviceFailed(const QString& error) {
    message(error + QStringLiteral("\n\nCheck the connection, then find the unit again."));
    wizard_.GoToPage(PageId::Form3);
}

void Page::setWorking(bool on) {
    // While work runs the page repaints but takes no clicks or keys that could start more.
    const bool wasWorking = working_ > 0;
    working_ += on ? 1 : -1;
    const bool isWorking = working_ > 0;
    if (isWorking == wasWorking) return;
    if (isWorking) {
        qApp->installEventFilter(this);
        lockInputs();
    } else {
        qApp->removeEventFilter(this);
        unlockInputs();
    }
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
    // Pages also watch their own controls through this filter: with no work running every
    // key and click goes through.
    if (working_ == 0) {
        // The next button the page has just made usable takes the focus.
        if (watched == nextButton_ && event->type() == QEvent::EnabledChange &&
            nextButton_->isEnabled())
            offerNext();
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::EnabledChange && widget && widget->isEnabled() &&
        locked_.count(widget) && !relocking_) {
        // The page enabled a locked control: that is what it gets once the work is over.
        wantedEnabled_[widget] = true;
        relock(widget);
    }
    if (widget && widget == helpButton_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut: {
            if (widget && (widget == this || isAncestorOf(widget))) return true;
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Page::confirmStop() {
    if (longWork_.isEmpty()) return true;
    return wizard_.device().ask(QStringLiteral("Tavrin KT"),
                                QStringLiteral("The %1 is still running. Stop it now?\n\n%2")
                                    .arg(longWork_, longWorkIfStopped_));
}

void Page::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program after the page's unload handler has run. Running
    // work ends at its next stop point and finishes its own steps first.
    if (!closing_ && wizard_.currentPage() == this) {
        event->ignore();
        if (!confirmStop()) return;  // "No": the work goes on as if nothing happened
        closing_ = true;
        wizard_.endProgram();  // also when the work ended while the question was open
        return;
    }
    event->accept();
}

}  // namespace kt
