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

void Page::onWindow(std::function<void()> update) { wizard_.device().post(this, std::move(update)); }

void Page::message(const QString& text, const QString& title) { wizard_.device().message(title, text); }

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

void Page::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program after the page's unload handler has run.
    if (!closing_ && wizard_.currentPage() == this) {
        closing_ = true;
        event->ignore();
        wizard_.endProgram();
        return;
    }
    event->accept();
}

}  // namespace kt
