#pragma once
// Device work runs off the window thread: each piece of work is a plain sequential function
// over the Link. Results reach the widgets through queued calls; a message asked for by the
// work shows once the worker is idle and never holds it up. Tests use the inline runner,
// which runs work at once in virtual time.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "worker/wake_lock.h"
#include "link/link.h"

class QThread;

namespace kt {

using DeviceWork = std::function<void(Link&)>;
// Hears why device work failed: the English for the log and the text the window shows.
using WorkFailed = std::function<void(const Phrase&)>;

// Modal messages with an OK button, shown on the window thread.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& title, const QString& text) = 0;
    // A question with Yes and No, asked on the window thread; true for Yes.
    virtual bool ask(const QString& title, const QString& question) = 0;
    // A message with further buttons beside OK, on the window thread: the index of the
    // button pressed, -1 for OK. Where nobody can press them, it is a plain message.
    virtual int offer(const QString& title, const QString& text, const QStringList& buttons) {
        (void)buttons;
        show(title, text);
        return -1;
    }
};

// One piece of work with what runs on the window thread after it.
struct QueuedWork {
    // Taken on the window thread when queued: the owner may be deleted there while the
    // work runs, and a guard cannot safely be made from the worker then.
    QPointer<QObject> owner;
    bool hasOwner = false;
    DeviceWork work;
    std::function<void()> done;
    WorkFailed failed;
    bool stopAsked = false;  // a stop came while it was queued: it ends at its first stop point
    bool keepsAwake = false;  // the computer is kept awake until it has ended

    // Runs the work; returns why it failed, nothing when it went through.
    std::optional<Phrase> perform(Link& link);
    // Hands the outcome to `done` or `failed`, unless the owner has gone meanwhile.
    void deliver(const std::optional<Phrase>& error);
};

class DeviceRunner {
public:
    virtual ~DeviceRunner() = default;
    // Queues work for the device. `done` runs on the window thread afterwards, `failed`
    // with why when the work threw; neither runs if `owner` is gone by then.
    void run(QObject* owner, DeviceWork work, std::function<void()> done = {},
             WorkFailed failed = {});
    // From the window thread: work during which the computer must not sleep (a tuning, a
    // load). The lock is held from now until the work has ended, failed or been stopped, and
    // let go before `done` or `failed` runs; `reason` says why in words.
    void runAwake(const QString& reason, QObject* owner, DeviceWork work,
                  std::function<void()> done = {},
                  WorkFailed failed = {});
    // The system's lock that runAwake holds; without one nothing is held.
    void keepAwakeWith(std::unique_ptr<WakeLock> lock) { awake_.use(std::move(lock)); }
    // From device work: runs `update` on the window thread (if `owner` still exists).
    virtual void post(QObject* owner, std::function<void()> update) = 0;
    // From anywhere: runs `fn` on the window thread as soon as no work is queued or running,
    // at once when none is (if `owner` still exists). A box that only tells waits for the
    // worker so, never the worker for the box: the unit is let go and the port closed by the
    // work queued before it.
    void afterWork(QObject* owner, std::function<void()> fn);
    // From anywhere: a modal message, shown through afterWork; no device work waits for OK.
    virtual void message(const QString& title, const QString& text) = 0;
    // From the window thread: a question with Yes and No; true for Yes. Work goes on
    // meanwhile.
    virtual bool ask(const QString& title, const QString& question) = 0;
    // True while work is queued or running, or its result is not yet handled.
    virtual bool busy() const = 0;
    // Runs `fn` on the window thread as soon as no work is queued or running.
    virtual void whenIdle(QObject* owner, std::function<void()> fn) = 0;
    // Asks the running work to end at its next stop point (Link::stopPoint), and the work
    // queued so far to end at its first one. Work queued afterwards (an unload's finishing
    // steps) runs as usual.
    virtual void stopRunning() = 0;

protected:
    virtual void queue(QueuedWork item) = 0;
    // The stop itself: the running work (if any) is asked through its link, each queued item
    // ends at its first stop point.
    static void askToStop(Link* running, std::deque<QueuedWork>& queued);
    // On the window thread, once the work has returned and before its outcome is handed over.
    void ended(const QueuedWork& item) {
        if (item.keepsAwake) awake_.end();
    }

private:
    KeepAwake awake_;
};

// Runs work on the calling thread (tests, virtual time). Work asked for while work runs
// (an unload during a close) waits its turn, as on the worker thread.
class InlineRunner : public DeviceRunner {
public:
    InlineRunner(Link& link, MessageSink& messages) : link_(link), messages_(messages) {}
    void post(QObject* owner, std::function<void()> update) override;
    void message(const QString& title, const QString& text) override;
    bool ask(const QString& title, const QString& question) override {
        return messages_.ask(title, question);
    }
    bool busy() const override { return draining_ || !queue_.empty(); }
    void whenIdle(QObject* owner, std::function<void()> fn) override;
    void stopRunning() override;

protected:
    void queue(QueuedWork item) override;

private:
    void drain();
    Link& link_;
    MessageSink& messages_;
    std::deque<QueuedWork> queue_;
    bool draining_ = false;
    bool working_ = false;
    struct IdleCall {
        QPointer<QObject> owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    std::vector<IdleCall> whenIdle_;
};

// One worker thread owns the link (and so the serial port object) and runs work in order.
class ThreadedRunner : public QObject, public DeviceRunner {
    Q_OBJECT
public:
    // makeLink runs on the worker thread: the port object must be created there.
    ThreadedRunner(std::function<std::unique_ptr<Link>()> makeLink, MessageSink& messages);
    ~ThreadedRunner() override;

    void post(QObject* owner, std::function<void()> update) override;
    void message(const QString& title, const QString& text) override;
    bool ask(const QString& title, const QString& question) override {
        return messages_.ask(title, question);
    }
    bool busy() const override { return pending_ > 0; }
    void whenIdle(QObject* owner, std::function<void()> fn) override;
    void stopRunning() override;
    // Stops the worker after the queued work (used at program end).
    void shutdown();

signals:
    void idle();

protected:
    void queue(QueuedWork item) override;

private:
    void loop();
    // On the window thread: the outcome handled, then the work counts as finished.
    void finished(QueuedWork& item, const std::optional<Phrase>& error);

    std::function<std::unique_ptr<Link>()> makeLink_;
    MessageSink& messages_;
    QThread* thread_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QueuedWork> queue_;
    bool stopping_ = false;
    bool working_ = false;       // a piece of work is running (under mutex_)
    Link* link_ = nullptr;       // made by the worker (under mutex_)
    std::atomic<int> pending_{0};  // queued, running or not yet delivered (changed on the window thread)
};

}  // namespace kt
