#pragma once
// Time for pauses, page timers and log stamps. The real clock sleeps on the monotonic
// clock; the virtual clock (sim/) advances instantly, so tests run in virtual time.

#include <QDateTime>
#include <chrono>
#include <functional>
#include <memory>

namespace kt {

using Ms = std::chrono::milliseconds;

// A page timer: like a window timer, it ticks every interval while active.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void setInterval(int intervalMs) = 0;  // takes effect from the next tick
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    std::function<void()> onTick;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Blocks the calling thread for at least the given time.
    virtual void sleep(Ms duration) = 0;
    // The same, but ends early once `stopped` holds; true when the whole time was slept.
    virtual bool sleepUnless(Ms duration, const std::function<bool()>& stopped) {
        (void)stopped;
        sleep(duration);
        return true;
    }
    // Time since the clock started.
    virtual Ms elapsed() const = 0;
    // Local date and time for log stamps.
    virtual QDateTime localNow() const = 0;
    // A timer ticking on the thread that creates it (the window thread).
    virtual std::unique_ptr<Timer> makeTimer() = 0;
};

// Told of every pause of a real clock, from the thread that pauses: practice mode keeps its
// simulated unit in step with the program's pauses.
class PauseWatcher {
public:
    using Moment = std::chrono::steady_clock::time_point;
    virtual ~PauseWatcher() = default;
    // The program has sent all it is going to before this pause.
    virtual void pauseStarted(Moment at) = 0;
    // May hold the pause's end until the other side has caught up with it; never shortens it.
    virtual void pauseEnded(Moment at) = 0;
};

class RealClock : public Clock {
public:
    // speedup > 1 runs every pause and timer that many times faster (practice mode only).
    explicit RealClock(double speedup = 1.0);
    // Set before the clock is used; the watcher must outlive it.
    void setPauseWatcher(PauseWatcher* watcher) { watcher_ = watcher; }
    void sleep(Ms duration) override;
    // Looks at `stopped` every 10 ms (of the sped-up time).
    bool sleepUnless(Ms duration, const std::function<bool()>& stopped) override;
    Ms elapsed() const override;
    QDateTime localNow() const override;
    std::unique_ptr<Timer> makeTimer() override;

private:
    // Sleeps until the duration has passed or `stopped` holds, looking every `step`.
    bool sleepFor(Ms duration, std::chrono::nanoseconds step, const std::function<bool()>& stopped);
    double speedup_;
    std::chrono::steady_clock::time_point start_;
    PauseWatcher* watcher_ = nullptr;
};

}  // namespace kt
