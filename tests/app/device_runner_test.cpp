// The worker thread: work runs off the window thread in order, results come back on it,
// a message asked for by work waits for OK.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

#include "app/device_runner.h"
#include "sim/memory_link.h"

using namespace kt;

namespace {
// Records which thread called show and each text shown, so a test can check that a message asked
// for by work reaches the box on the window thread.
class CountingMessages : public MessageSink {
public:
    void show(const QString&, const QString& text) override {
        onThread = QThread::currentThread();
        texts.push_back(text);
    }
    QThread* onThread = nullptr;
    std::vector<QString> texts;
};

template <typename Done>
void spinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
}  // namespace

TEST(ThreadedRunner, WorkRunsOffTheWindowThreadAndReportsBack) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    QThread* workThread = nullptr;
    std::vector<int> order;
    bool done = false;
    // Two jobs are queued; the done callback is only on the second, and order {1, 2} shows the
    // first finished before it.
    runner.run(nullptr, [&](Link& link) {
        workThread = QThread::currentThread();
        link.Delay(2);
        order.push_back(1);
        runner.message("Tavrin KT", "from work");
    });
    runner.run(nullptr, [&](Link&) { order.push_back(2); }, [&] { done = true; });
    // Checked straight after queuing, before any events are pumped.
    EXPECT_TRUE(runner.busy());
    spinUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(messages.onThread, QThread::currentThread());  // the box is shown by the window thread
    EXPECT_EQ(messages.texts, (std::vector<QString>{"from work"}));
    // The done callback can run while the runner still counts as busy, so the test waits again.
    spinUntil([&] { return !runner.busy(); });
    EXPECT_FALSE(runner.busy());
}

TEST(ThreadedRunner, FailureComesBackAsText) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    QString error;
    // Nothing is attached to port 9 in ports, so OpenPort throws; its text comes back through the
    // fourth argument.
    runner.run(nullptr, [](Link& link) { link.OpenPort(9, PortProfile::Tuning); }, {},
               [&](const QString& e) { error = e; });
    spinUntil([&] { return !error.isEmpty(); });
    EXPECT_TRUE(error.contains("COM9"));
}

TEST(ThreadedRunner, CancelStopsRunningWorkAtItsNextPause) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    // Atomic because the work thread increments it while the test thread reads it.
    std::atomic<int> pauses = 0;
    bool failed = false, unloadRan = false;
    runner.run(nullptr, [&](Link& link) {
        for (int i = 0; i < 1000; ++i) {
            link.Delay(1);
            ++pauses;
        }
    }, {}, [&](const QString&) { failed = true; });
    runner.run(nullptr, [&](Link& link) {
        link.Delay(1);  // the work queued behind (an unload) still runs
        unloadRan = true;
    });
    while (pauses == 0) QThread::msleep(1);  // the work is running
    // The running work stops at its next Delay and reports failure, but the queued second job
    // still runs.
    runner.cancelRunning();
    spinUntil([&] { return !runner.busy(); });
    EXPECT_TRUE(failed);
    EXPECT_LT(pauses, 1000);
    EXPECT_TRUE(unloadRan);
}
