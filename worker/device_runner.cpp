/*
 * Runs device work against a Link in queue order and hands each result back on the window thread.
 * InlineRunner does the work on the calling thread, and ThreadedRunner does it on a worker thread
 * and posts results through the event loop. Each QueuedWork carries the work, its done and failed
 * callbacks, and an optional owner whose deletion silences them. whenIdle calls wait until no work
 * is pending and the last result has been delivered.
 */
#include "worker/device_runner.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace kt {

std::optional<Phrase> QueuedWork::perform(Link& link) {
    // A stop asked while the item waited in the queue reaches the link before its work starts.
    if (stopAsked) link.requestStop();
    try {
        work(link);
    } catch (const std::exception& e) {
        // Any std::exception becomes the item's error phrase, so the runner's loop never sees it
        // thrown.
        return phraseOf(e);
    }
    return std::nullopt;
}

void QueuedWork::deliver(const std::optional<Phrase>& error) {
    // If an owner was given and has since been deleted, neither callback runs. With no owner
    // given, whichever callback is set runs.
    if (hasOwner && !owner) return;
    if (!error) {
        if (done) done();
    } else if (failed) {
        failed(*error);
    }
}

void DeviceRunner::run(QObject* owner, DeviceWork work, std::function<void()> done,
                       WorkFailed failed) {
    queue({owner, owner != nullptr, std::move(work), std::move(done), std::move(failed)});
}

void DeviceRunner::runAwake(const QString& reason, QObject* owner, DeviceWork work,
                            std::function<void()> done,
                            WorkFailed failed) {
    QueuedWork item{owner, owner != nullptr, std::move(work), std::move(done), std::move(failed)};
    item.keepsAwake = true;
    awake_.begin(reason);
    queue(std::move(item));
}

namespace {
bool onTheWindowThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void onWindowThread(QObject* owner, std::function<void()> fn) {
    QObject* target = owner ? owner : QCoreApplication::instance();
    // The call is queued even on the window thread. A null owner falls back to the application
    // object. If the owner is deleted before the event loop reaches the call, Qt drops it.
    QMetaObject::invokeMethod(target, std::move(fn), Qt::QueuedConnection);
}
}  // namespace

void DeviceRunner::afterWork(QObject* owner, std::function<void()> fn) {
    // On the window thread the call is handled now. From any other thread it first crosses to the
    // window thread, because whenIdle uses window-thread state.
    if (onTheWindowThread()) {
        whenIdle(owner, std::move(fn));
        return;
    }
    post(owner, [this, owner, fn = std::move(fn)] { whenIdle(owner, fn); });
}

void DeviceRunner::askToStop(Link* running, std::deque<QueuedWork>& queued) {
    if (running) running->requestStop();
    for (QueuedWork& item : queued) item.stopAsked = true;
}

// ---- inline ----

void InlineRunner::queue(QueuedWork item) {
    queue_.push_back(std::move(item));
    // A queue call made from inside a callback during draining only appends the item. The outer
    // loop then runs it in turn, so work never nests.
    if (!draining_) drain();
}

void InlineRunner::drain() {
    draining_ = true;
    while (!queue_.empty()) {
        QueuedWork item = std::move(queue_.front());
        queue_.pop_front();
        working_ = true;
        const std::optional<Phrase> error = item.perform(link_);
        working_ = false;
        link_.clearStop();
        ended(item);
        item.deliver(error);
    }
    draining_ = false;
    // The idle list is swapped out first, so an idle call that adds another neither invalidates
    // this loop nor is lost.
    for (IdleCall& call : std::exchange(whenIdle_, {})) {
        if (!call.hasOwner || call.owner) call.fn();
    }
}

void InlineRunner::message(const QString& title, const QString& text) {
    afterWork(nullptr, [this, title, text] { messages_.show(title, text); });
}

void InlineRunner::post(QObject* owner, std::function<void()> update) {
    // From another thread (the log's writer telling of a failure): through the event loop.
    if (!onTheWindowThread()) return onWindowThread(owner, std::move(update));
    QPointer<QObject> guard(owner);
    if (!owner || guard) update();
}

void InlineRunner::whenIdle(QObject* owner, std::function<void()> fn) {
    QPointer<QObject> guard(owner);
    if (owner && !guard) return;
    if (busy()) {
        whenIdle_.push_back({guard, owner != nullptr, std::move(fn)});
        return;
    }
    fn();
}

void InlineRunner::stopRunning() { askToStop(working_ ? &link_ : nullptr, queue_); }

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
}  // namespace

ThreadedRunner::ThreadedRunner(std::function<std::unique_ptr<Link>()> makeLink, MessageSink& messages)
    : makeLink_(std::move(makeLink)), messages_(messages) {
    thread_ = new WorkerThread([this] { loop(); });
    thread_->start();
}

ThreadedRunner::~ThreadedRunner() {
    shutdown();
    thread_->wait();
    delete thread_;
}

void ThreadedRunner::shutdown() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

void ThreadedRunner::queue(QueuedWork item) {
    ++pending_;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(item));
    wake_.notify_one();
}

void ThreadedRunner::post(QObject* owner, std::function<void()> update) {
    onWindowThread(owner, std::move(update));
}

void ThreadedRunner::message(const QString& title, const QString& text) {
    afterWork(nullptr, [this, title, text] { messages_.show(title, text); });
}

void ThreadedRunner::whenIdle(QObject* owner, std::function<void()> fn) {
    // When busy, fn waits for idle and checks busy again, since new work may have been queued
    // before the signal was delivered. The connection removes itself after its one call, and using
    // the owner as context drops it if the owner is deleted.
    if (!busy()) {
        fn();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    QObject* context = owner ? owner : this;
    *connection = connect(this, &ThreadedRunner::idle, context, [this, connection, fn] {
        if (busy()) return;
        disconnect(*connection);
        fn();
    });
}

void ThreadedRunner::stopRunning() {
    // The running work is asked now (the flag is cleared under the same lock when it ends);
    // queued work is asked as it starts.
    std::lock_guard lock(mutex_);
    askToStop(working_ ? link_ : nullptr, queue_);
}

void ThreadedRunner::finished(QueuedWork& item, const std::optional<Phrase>& error) {
    ended(item);
    item.deliver(error);
    // Idle only now: a page timer waiting for idle never runs before this result is handled.
    if (--pending_ == 0) emit idle();
}

void ThreadedRunner::loop() {
    std::unique_ptr<Link> link = makeLink_();
    {
        std::lock_guard lock(mutex_);
        link_ = link.get();
    }
    for (;;) {
        QueuedWork item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping still lets the queued items run: the loop leaves only once the queue is
            // empty.
            if (queue_.empty()) break;
            item = std::move(queue_.front());
            queue_.pop_front();
            working_ = true;
        }
        const std::optional<Phrase> error = item.perform(*link);
        {
            std::lock_guard lock(mutex_);
            working_ = false;
            // Cleared under the lock, so stopRunning cannot ask a link whose work has already
            // ended and leave the stop flag set for the next item.
            link->clearStop();
        }
        auto handOver = std::make_shared<QueuedWork>(std::move(item));
        QMetaObject::invokeMethod(
            this, [this, handOver, error] { finished(*handOver, error); }, Qt::QueuedConnection);
    }
    // The port is closed on the worker thread that made the link, before the link is destroyed at
    // the end of the scope.
    link->ClosePort();
    std::lock_guard lock(mutex_);
    link_ = nullptr;
}

}  // namespace kt
