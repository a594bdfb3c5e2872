// The worker thread: work runs off the window thread in order, results come back on it,
// a message asked for by work shows once the worker is idle and holds up no work.

#include "worker/device_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>

#include "sim/memory_link.h"
#include "sim/virtual_clock.h"
#include "tests/support/marked_translation.h"
#include "tests/support/fake_tuning_data.h"
#include "tests/support/recorded_wake_lock.h"
#include "tests/support/stoppable.h"
#include "tests/support/threaded_wizard.h"

using namespace kt;

namespace {
class CountingMessages : public MessageSink {
public:
    void show(const QString&, const QString& text) override {
        onThread = QThread::currentThread();
        texts.push_back(text);
    }
    bool ask(const QString&, const QString&) override { return true; }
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
    runner.run(nullptr, [&](Link& link) {
        workThread = QThread::currentThread();
        link.Delay(2);
        order.push_back(1);
        runner.message("Tavrin KT", "from work");
    });
    runner.run(nullptr, [&](Link&) { order.push_back(2); }, [&] { done = true; });
    EXPECT_TRUE(runner.busy());
    spinUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(messages.onThread, QThread::currentThread());  // the box is shown by the window thread
    EXPECT_EQ(messages.texts, (std::vector<QString>{"from work"}));
    spinUntil([&] { return !runner.busy(); });
    EXPECT_FALSE(runner.busy());
}

// A box that only tells never holds the worker: the work after the one that asked for it
// has run, and nothing is queued or running, when it shows.
TEST(ThreadedRunner, AMessageFromWorkShowsOnceTheWorkerIsIdle) {
    RealClock clock;
    sim::SimPorts ports;
    struct AtShow : MessageSink {
        void show(const QString&, const QString&) override {
            laterWorkDone = *later;
            busy = runner->busy();
            shown = true;
        }
        bool ask(const QString&, const QString&) override { return true; }
        std::atomic<bool>* later = nullptr;
        DeviceRunner* runner = nullptr;
        bool laterWorkDone = false;
        bool busy = true;
        bool shown = false;
    } messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    std::atomic<bool> later{false};
    messages.later = &later;
    messages.runner = &threaded;
    threaded.run(nullptr, [&](Link&) { threaded.message("Tavrin KT", "from work"); });
    threaded.run(nullptr, [&](Link& link) {
        link.Delay(5);
        later = true;
    });
    spinUntil([&] { return messages.shown; });
    ASSERT_TRUE(messages.shown);
    EXPECT_TRUE(messages.laterWorkDone) << "the worker waited for the box";
    EXPECT_FALSE(messages.busy);
}

TEST(ThreadedRunner, FailureComesBackAsText) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    QString error;
    runner.run(nullptr, [](Link& link) { link.OpenPort(9, PortProfile::Tuning); }, {},
               [&](const Phrase& e) { error = e.english(); });
    spinUntil([&] { return !error.isEmpty(); });
    EXPECT_TRUE(error.contains("COM9"));
}

// The failure comes back as the log keeps it and as the window shows it.
TEST(ThreadedRunner, FailureComesBackInEnglishAndInTheWindowsLanguage) {
    const test::MarkedTranslation translated({"kt::Link"});
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    std::optional<Phrase> error;
    runner.run(nullptr, [](Link& link) { link.SendByte(256); }, {},
               [&](const Phrase& e) { error = e; });
    spinUntil([&] { return error.has_value(); });
    EXPECT_EQ(error->english(), "The value 256 does not fit in one byte (0..255).");
    EXPECT_EQ(error->shown(), "[xx] The value 256 does not fit in one byte (0..255).");
}

// A stop ends the running work at its next stop point and the work queued behind it at its
// first; the finishing work queued after the stop (the unload) runs untouched.
TEST(ThreadedRunner, AStopEndsRunningAndQueuedWorkButNotWhatIsQueuedAfterIt) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    std::atomic<int> exchanges = 0;
    std::atomic<bool> stopAsked = false;
    bool failed = false, queuedFailed = false, queuedPassedItsStopPoint = false;
    bool unloadRan = false, unloadSawStop = true;
    runner.run(nullptr, [&](Link& link) {
        test::asStoppable(link, [&] {
            for (int i = 0; i < 1000; ++i) {
                link.stopPoint();
                link.Delay(1);
                if (stopAsked) link.Delay(1);  // asked in the middle: the exchange still ends whole
                ++exchanges;
            }
        });
    }, {}, [&](const Phrase&) { failed = true; });
    runner.run(
        nullptr,
        [&](Link& link) {
            test::asStoppable(link, [&] { link.stopPoint(); });
            queuedPassedItsStopPoint = true;  // it would store from here on
        },
        {}, [&](const Phrase&) { queuedFailed = true; });
    while (exchanges == 0) QThread::msleep(1);  // the work is running
    runner.stopRunning();
    stopAsked = true;
    runner.run(nullptr, [&](Link& link) {
        unloadSawStop = link.stopRequested();
        link.Delay(1);
        unloadRan = true;
    });
    spinUntil([&] { return !runner.busy(); });
    EXPECT_TRUE(failed);
    EXPECT_LT(exchanges, 1000);
    EXPECT_TRUE(queuedFailed);
    EXPECT_FALSE(queuedPassedItsStopPoint);
    EXPECT_TRUE(unloadRan);
    EXPECT_FALSE(unloadSawStop);
}

TEST(ThreadedRunner, IdleComesWithTheLastResultNotBefore) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); }, messages);
    DeviceRunner& runner = threaded;
    bool resultHandled = false, idleBeforeResult = false, idleSeen = false;
    QObject::connect(&threaded, &ThreadedRunner::idle, [&] {
        idleSeen = true;
        idleBeforeResult = idleBeforeResult || !resultHandled;
    });
    runner.run(nullptr, [](Link& link) { link.Delay(1); }, [&] {
        EXPECT_TRUE(runner.busy()) << "still counted busy while its result is handled";
        resultHandled = true;
    });
    spinUntil([&] { return idleSeen; });
    EXPECT_TRUE(resultHandled);
    EXPECT_FALSE(idleBeforeResult);
}

// What the window thread asks of the runner while work pauses (queue more, stop, whether it
// is busy, call when idle, post) never waits for that work. The work here pauses until the
// window thread is through with all of it (or 10 s have gone by): a call that took a lock
// the work holds across its pauses would be through only after the work gave up.
TEST(ThreadedRunner, TheWindowThreadNeverWaitsOnWorkThatPauses) {
    RealClock clock;
    sim::SimPorts ports;
    CountingMessages messages;
    ThreadedRunner threaded([&] { return std::make_unique<sim::MemoryLink>(clock, ports); },
                            messages);
    DeviceRunner& runner = threaded;
    std::atomic<bool> pausing = false, windowThrough = false;
    bool windowThroughWhilePausing = false, idleCalled = false;
    runner.run(nullptr, [&](Link& link) {
        pausing = true;
        for (int i = 0; i < 1000 && !windowThrough; ++i) link.Delay(1);
        windowThroughWhilePausing = windowThrough;
    });
    while (!pausing) QThread::msleep(1);
    runner.run(nullptr, [](Link& link) { link.Delay(1); });
    runner.stopRunning();
    EXPECT_TRUE(runner.busy());
    runner.whenIdle(nullptr, [&] { idleCalled = true; });
    runner.post(nullptr, [] {});
    windowThrough = true;
    spinUntil([&] { return idleCalled; });
    EXPECT_TRUE(windowThroughWhilePausing);
    EXPECT_TRUE(idleCalled);
}

TEST(InlineRunner, WorkAskedForWhileWorkRunsWaitsItsTurn) {
    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::MemoryLink link(clock, ports);
    CountingMessages messages;
    InlineRunner inlineRunner(link, messages);
    DeviceRunner& runner = inlineRunner;
    std::vector<std::string> order;
    runner.run(nullptr, [&](Link&) {
        order.push_back("work starts");
        runner.run(nullptr, [&](Link&) { order.push_back("unload"); });
        runner.whenIdle(nullptr, [&] { order.push_back("idle"); });
        order.push_back("work ends");
    }, [&] { order.push_back("work's result"); });
    EXPECT_EQ(order, (std::vector<std::string>{"work starts", "work ends", "work's result",
                                                "unload", "idle"}));
    EXPECT_FALSE(runner.busy());
}

namespace {
// A box that stays open until the device work has ended (or 3 s have gone by), as a
// technician away from the laptop; it notes whether the work ended meanwhile.
class BoxLeftOpen : public MessageSink {
  public:
    void show(const QString&, const QString& text) override {
        texts.push_back(text);
        QElapsedTimer open;
        open.start();
        while (!workEnded && open.elapsed() < 3000) QThread::msleep(1);
        workEndedWhileOpen = workEnded;
    }
    bool ask(const QString&, const QString&) override { return true; }
    std::atomic<bool> workEnded = false;
    bool workEndedWhileOpen = false;
    std::vector<QString> texts;
};
}  // namespace

// The warning about a log that cannot be written holds up no device work: the work that
// found it runs to its end while the box is still open.
TEST(ThreadedRunner, AnUnwritableLogIsToldWithoutHoldingUpTheWork) {
    RealClock clock(100);
    sim::SimPorts ports;
    BoxLeftOpen messages;
    test::FakeTuningData tuning = test::typicalTuningData();
    test::ThreadedWizard program(clock, ports, messages, tuning);
    ASSERT_TRUE(QDir().mkpath(program.log.path()));  // a folder where log.txt should be
    DeviceRunner& runner = program.runner;
    runner.run(nullptr, [&](Link& link) {
        program.wizard.WriteLog(QStringLiteral("Calibration starts.."));
        link.Delay(5);
        program.wizard.WriteLog(QStringLiteral("a second line, not told again"));
        messages.workEnded = true;
    });
    spinUntil([&] { return !program.runner.busy() && !messages.texts.empty(); });
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_TRUE(messages.texts[0].contains("log.txt cannot be written"))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.workEndedWhileOpen);
}

namespace {
struct AwakeRig {
    AwakeRig() { runner.keepAwakeWith(std::make_unique<test::RecordedWakeLock>(calls)); }
    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::MemoryLink link{clock, ports};
    CountingMessages messages;
    InlineRunner runner{link, messages};
    std::vector<std::string> calls;
};
}  // namespace

// Work queued behind named work, or started from it, neither takes the lock again nor lets
// it go early; work without a reason takes nothing.
TEST(KeepAwake, HeldOnceFromTheFirstNamedWorkToTheLast) {
    AwakeRig rig;
    rig.runner.run(nullptr, [](Link&) {});
    EXPECT_TRUE(rig.calls.empty());
    rig.runner.runAwake("Self-testing the Tavrin KT", nullptr, [&](Link&) {
        rig.calls.push_back("self test");
        rig.runner.runAwake("Tuning the Tavrin KT", nullptr,
                            [&](Link&) { rig.calls.push_back("tuning"); });
        rig.runner.run(nullptr, [&](Link&) { rig.calls.push_back("unload"); });
    });
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"hold: Self-testing the Tavrin KT", "self test",
                                                   "tuning", "release", "unload"}));
}

// The lock is let go the moment the work ends, before its outcome is handled (a message
// there may wait for a technician who has walked away), however the work ends.
TEST(KeepAwake, LetGoBeforeTheOutcomeWhetherDoneFailedStoppedOrOwnerGone) {
    struct Case {
        const char* legend;
        bool fails;
        bool stopped;
        bool ownerGone;
        const char* outcome;
    };
    for (const Case& c : {Case{"done", false, false, false, "done"},
                          Case{"failed", true, false, false, "failed"},
                          Case{"stopped", false, true, false, "failed"},
                          Case{"owner gone", false, false, true, ""}}) {
        SCOPED_TRACE(c.legend);
        AwakeRig rig;
        auto owner = std::make_unique<QObject>();
        rig.runner.runAwake(
            "Tuning the Tavrin KT", owner.get(),
            [&](Link& link) {
                if (c.ownerGone) owner.reset();
                if (c.stopped) rig.runner.stopRunning();
                test::asStoppable(link, [&] { link.stopPoint(); });
                if (c.fails) throw LinkError(LinkError::Kind::LineLost, "The unit stopped answering.");
            },
            [&] { rig.calls.push_back("done"); },
            [&](const Phrase&) { rig.calls.push_back("failed"); });
        std::vector<std::string> expected{"hold: Tuning the Tavrin KT", "release"};
        if (*c.outcome) expected.push_back(c.outcome);
        EXPECT_EQ(rig.calls, expected);
    }
}
