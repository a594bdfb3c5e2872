#pragma once
// Device work runs off the window thread: each piece of work is a plain sequential function
// over the Link. Results reach the widgets through queued calls; a message asked for by the
// work waits for OK. Tests use the inline runner, which runs work at once in virtual time.

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "link/link.h"

class QThread;

namespace kt {

using DeviceWork = std::function<void(Link&)>;

// Modal messages with an OK button; from device work they block the work until OK.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& title, const QString& text) = 0;
};

class DeviceRunner {
public:
    virtual ~DeviceRunner() = default;
    // Queues work for the device. `done` runs on the window thread afterwards, `failed`
    // with the error text when the work threw; neither runs if `owner` is gone by then.
    virtual void run(QObject* owner, DeviceWork work, std::function<void()> done = {},
                     std::function<void(const QString&)> failed = {}) = 0;
    // From device work: runs `update` on the window thread (if `owner` still exists).
    virtual void post(QObject* owner, std::function<void()> update) = 0;
    // From anywhere: a modal message; from device work it waits until OK.
    virtual void message(const QString& title, const QString& text) = 0;
    // True while work is queued or running.
    virtual bool busy() const = 0;
    // Runs `fn` on the window thread as soon as no work is queued or running.
    virtual void whenIdle(QObject* owner, std::function<void()> fn) = 0;
    // Asks the running work to stop at its next pause; queued work still runs.
    virtual void cancelRunning() = 0;
};

// Runs work immediately on the calling thread (tests, virtual time).
class InlineRunner : public DeviceRunner {
public:
    InlineRunner(Link& link, MessageSink& messages) : link_(link), messages_(messages) {}
    void run(QObject* owner, DeviceWork work, std::function<void()> done,
             std::function<void(const QString&)> failed) override;
    void post(QObject* owner, std::function<void()> update) override;
    void message(const QString& title, const QString& text) override { messages_.show(title, text); }
    bool busy() const override { return running_ > 0; }
    void whenIdle(QObject* owner, std::function<void()> fn) override;
    void cancelRunning() override { link_.requestCancel(); }

private:
    Link& link_;
    MessageSink& messages_;
    int running_ = 0;
};

// One worker thread owns the link (and so the serial port object) and runs work in order.
class ThreadedRunner : public QObject, public DeviceRunner {
    Q_OBJECT
public:
    // makeLink runs on the worker thread: the port object must be created there.
    ThreadedRunner(std::function<std::unique_ptr<Link>()> makeLink, MessageSink& messages);
    ~ThreadedRunner() override;

    void run(QObject* owner, DeviceWork work, std::function<void()> done,
             std::function<void(const QString&)> failed) override;
    void post(QObject* owner, std::function<void()> update) override;
    void message(const QString& title, const QString& text) override;
    bool busy() const override { return pending_ > 0; }
    void whenIdle(QObject* owner, std::function<void()> fn) override;
    void cancelRunning() override;
    // Stops the worker after the queued work (used at program end).
    void shutdown();

signals:
    void idle();

private:
    struct Item {
        // Taken on the window thread when queued: the owner may be deleted there while the
        // work runs, and a guard cannot safely be made from the worker then.
        QPointer<QObject> owner;
        bool hasOwner = false;
        DeviceWork work;
        std::function<void()> done;
        std::function<void(const QString&)> failed;
    };
    void loop();

    std::function<std::unique_ptr<Link>()> makeLink_;
    MessageSink& messages_;
    QThread* thread_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    bool stopping_ = false;
    std::atomic<int> pending_{0};
    std::atomic<Link*> link_{nullptr};
};

// Runs `fn` inside work and turns what it throws into the text for the technician.
QString describeFailure(const std::exception& error);

}  // namespace kt
