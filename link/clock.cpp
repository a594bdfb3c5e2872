/*
 * Runs pauses, elapsed time and page timers on the real monotonic clock, all scaled by one speedup
 * factor. Pauses are divided by the speedup and elapsed time is multiplied by it, so code reading
 * `elapsed()` sees the sped-up time its pauses took. A sleep is cut into steps so a stop condition
 * can be checked between them. Any pause watcher is told as each pause begins and ends.
 */
#include "link/clock.h"

#include <QTimer>
#include <thread>

namespace kt {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(double speedup) : speedup_(speedup) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTick) onTick();
        });
    }
    void start(int intervalMs) override { timer_.start(scaled(intervalMs)); }
    void setInterval(int intervalMs) override { timer_.setInterval(scaled(intervalMs)); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    // Truncates the interval, e.g. 100 ms at speedup 4 gives 25 ms; an interval shorter than the
    // speedup becomes 0.
    int scaled(int ms) const { return static_cast<int>(ms / speedup_); }
    double speedup_;
    QTimer timer_;
};

}  // namespace

// A speedup of zero or less falls back to 1.0, so the divisions below never divide by zero or flip
// sign.
RealClock::RealClock(double speedup)
    : speedup_(speedup > 0 ? speedup : 1.0), start_(std::chrono::steady_clock::now()) {}

void RealClock::sleep(Ms duration) {
    // The largest step means one sleep straight to the deadline, and the stop condition never
    // holds.
    sleepFor(duration, std::chrono::nanoseconds::max(), [] { return false; });
}

bool RealClock::sleepUnless(Ms duration, const std::function<bool()>& stopped) {
    using std::chrono::nanoseconds;
    // 10 ms of sped-up time in real nanoseconds, e.g. 5 ms at speedup 2.
    const auto step = std::chrono::duration_cast<nanoseconds>(nanoseconds(Ms(10)) / speedup_);
    return sleepFor(duration, step, stopped);
}

bool RealClock::sleepFor(Ms duration, std::chrono::nanoseconds step,
                         const std::function<bool()>& stopped) {
    // Zero or negative durations return at once, and the watcher is not told.
    if (duration.count() <= 0) return true;
    // Real time to wait, e.g. 1000 ms at speedup 4 is 250 ms.
    const auto wanted = std::chrono::duration_cast<std::chrono::nanoseconds>(duration) / speedup_;
    const auto from = std::chrono::steady_clock::now();
    const auto deadline = from + std::chrono::duration_cast<std::chrono::nanoseconds>(wanted);
    if (watcher_) watcher_->pauseStarted(from);
    // sleep_until on the monotonic clock may wake early on some systems: never return early.
    auto now = std::chrono::steady_clock::now();
    bool whole = true;
    for (; now < deadline; now = std::chrono::steady_clock::now()) {
        if (stopped()) {
            whole = false;
            break;
        }
        // Sleeps one step, or only the rest when less than a step remains.
        std::this_thread::sleep_until(deadline - now > step ? now + step : deadline);
    }
    // Told with the last time read, which may lie past the deadline after an oversleep.
    if (watcher_) watcher_->pauseEnded(now);
    return whole;
}

Ms RealClock::elapsed() const {
    const auto real = std::chrono::steady_clock::now() - start_;
    // Real time scaled up, e.g. 1 s real at speedup 4 reads as 4000 ms.
    return std::chrono::duration_cast<Ms>(real * speedup_);
}

QDateTime RealClock::localNow() const { return QDateTime::currentDateTime(); }

std::unique_ptr<Timer> RealClock::makeTimer() { return std::make_unique<QtTimer>(speedup_); }

}  // namespace kt
