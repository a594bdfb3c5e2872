/*
 * Two ways to run device work. InlineRunner runs each piece at once on the caller's thread.
 * ThreadedRunner queues Items under a mutex for a single worker thread. That thread creates the
 * Link, runs items in order and sends each outcome back as a queued call. pending_ counts work
 * that is queued or running; when it drops to zero the idle signal fires, and whenIdle waits on
 * that signal. shutdown lets the queue drain before the port is closed, and the destructor joins
 * the thread.
 */
#include "app/device_runner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace kt {

// The exception's what() text becomes the error handed to failed.
QString describeFailure(const std::exception& error) { return QString::fromStdString(error.what()); }

// ---- inline ----

void InlineRunner::run(QObject* owner, DeviceWork work, std::function<void()> done,
                       std::function<void(const QString&)> failed) {
    // Taken before the work so a deletion of owner during it can be seen; a null owner means
    // callbacks always run.
    QPointer<QObject> guard(owner);
    ++running_;
    QString error;
    try {
        work(link_);
    } catch (const std::exception& e) {
        error = describeFailure(e);
    }
    --running_;
    // Cleared after every piece, so a cancel reaches only the work that was running.
    link_.clearCancel();
    if (owner && !guard) return;
    if (error.isEmpty()) {
        if (done) done();
    } else if (failed) {
        failed(error);
    }
}

void InlineRunner::post(QObject* owner, std::function<void()> update) {
    QPointer<QObject> guard(owner);
    if (!owner || guard) update();
}

void InlineRunner::whenIdle(QObject* owner, std::function<void()> fn) {
    QPointer<QObject> guard(owner);
    if (!owner || guard) fn();
}

// ---- threaded ----

namespace {
class WorkerThread : public QThread {
public:
    explicit WorkerThread(std::function<void()> body) : body_(std::move(body)) {}

protected:
    void run() override { body_(); }

private:
    std::function<void()> body_;
};

void onWindowThread(QObject* owner, std::function<void()> fn) {
    QObject* target = owner ? owner : QCoreApplication::instance();
    QMetaObject::invokeMethod(target, std::move(fn), Qt::QueuedConnection);
}
}  // namespace

ThreadedRunner::ThreadedRunner(std::function<std::unique_ptr<Link>()> makeLink, MessageSink& messages)
    : makeLink_(std::move(makeLink)), messages_(messages) {
    // Started here, so makeLink runs on the worker thread.
    thread_ = new WorkerThread([this] { loop(); });
    thread_->start();
}

ThreadedRunner::~ThreadedRunner() {
    // The worker finishes every queued item before wait returns.
    shutdown();
    thread_->wait();
    delete thread_;
}

void ThreadedRunner::shutdown() {
    std::lock_guard lock(mutex_);
    // Set under the mutex so the worker's wait cannot miss it.
    stopping_ = true;
    wake_.notify_all();
}

void ThreadedRunner::run(QObject* owner, DeviceWork work, std::function<void()> done,
                         std::function<void(const QString&)> failed) {
    // Counted before queuing, so busy is true from the moment run is entered.
    ++pending_;
    std::lock_guard lock(mutex_);
    queue_.push_back(
        {owner, owner != nullptr, std::move(work), std::move(done), std::move(failed)});
    wake_.notify_one();
}

void ThreadedRunner::post(QObject* owner, std::function<void()> update) {
    onWindowThread(owner, std::move(update));
}

void ThreadedRunner::message(const QString& title, const QString& text) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        messages_.show(title, text);
        return;
    }
    // The worker blocks until show returns, which keeps the captured references valid.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { messages_.show(title, text); },
        Qt::BlockingQueuedConnection);
}

void ThreadedRunner::whenIdle(QObject* owner, std::function<void()> fn) {
    if (!busy()) {
        fn();
        return;
    }
    // The connection lives in a shared_ptr so the slot can disconnect itself; idle signals that
    // arrive while new work is pending are ignored.
    auto connection = std::make_shared<QMetaObject::Connection>();
    QObject* context = owner ? owner : this;
    *connection = connect(this, &ThreadedRunner::idle, context, [this, connection, fn] {
        if (busy()) return;
        disconnect(*connection);
        fn();
    });
}

void ThreadedRunner::cancelRunning() {
    if (Link* link = link_.load()) link->requestCancel();
}

void ThreadedRunner::loop() {
    std::unique_ptr<Link> link = makeLink_();
    link_ = link.get();
    for (;;) {
        Item item;
        {
            std::unique_lock lock(mutex_);
            // The queue is empty here only when stopping, so queued work always drains before the
            // loop ends.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        QString error;
        try {
            item.work(*link);
        } catch (const std::exception& e) {
            error = describeFailure(e);
        }
        link->clearCancel();
        // Sent to the application object rather than owner, so the item's own guard decides;
        // hasOwner tells a null owner from a deleted one.
        auto finish = [owner = std::move(item.owner), hasOwner = item.hasOwner, error,
                       done = std::move(item.done),
                       failed = std::move(item.failed)] {
            if (hasOwner && !owner) return;
            if (error.isEmpty()) {
                if (done) done();
            } else if (failed) {
                failed(error);
            }
        };
        onWindowThread(nullptr, std::move(finish));
        // Queued after finish, so when the runner lives on the window thread, done callbacks run
        // before idle handlers.
        if (--pending_ == 0) QMetaObject::invokeMethod(this, [this] { emit idle(); }, Qt::QueuedConnection);
    }
    link->ClosePort();
    // link_ is cleared before link is destroyed at the end of scope, so cancelRunning cannot reach
    // a deleted Link.
    link_ = nullptr;
}

}  // namespace kt
