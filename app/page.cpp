#include "app/page.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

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
    setWorking(true);
    QPointer<Page> self(this);
    auto finished = [self, done] {
        if (!self) return;
        self->setWorking(false);
        if (done) done();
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
    wizard_.device().run(this, std::move(work), std::move(finished), std::move(onFailure));
}

void Page::runLongDevice(const QString& what, DeviceWork work, std::function<void()> done,
                         std::function<void(const QString&)> failed) {
    longWork_ = what;
    QPointer<Page> self(this);
    auto over = [self] {
        if (self) self->longWork_.clear();
    };
    runDevice(
        std::move(work),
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
    } else {
        qApp->removeEventFilter(this);
    }
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && (widget == this || isAncestorOf(widget))) return true;
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Page::confirmStop() {
    if (longWork_.isEmpty()) return true;
    return wizard_.device().ask(
        QStringLiteral("Tavrin KT"),
        QStringLiteral("The %1 is still running. Stop it now?\n\nNothing will be stored in the "
                       "unit, and it is let go as it was before.")
            .arg(longWork_));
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
