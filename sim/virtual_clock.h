#pragma once
// Virtual time for tests: pauses advance the clock instantly; page timers fire only when
// the test advances time, never inside a pause (as on the window thread, where a tick
// waits until the running handler returns).

#include <algorithm>
#include <functional>
#include <vector>

#include "link/clock.h"

namespace kt::sim {

class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime wallStart = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0)));
    ~VirtualClock() override;

    void sleep(Ms duration) override {
        if (duringPause) duringPause(duration);
        now_ += duration;
    }
    // A stop asked for at the pause's start (from duringPause) ends it there.
    bool sleepUnless(Ms duration, const std::function<bool()>& stopped) override {
        if (duringPause) duringPause(duration);
        if (stopped()) return false;
        now_ += duration;
        return true;
    }
    Ms elapsed() const override { return now_; }
    QDateTime localNow() const override { return wallStart_.addMSecs(now_.count()); }
    std::unique_ptr<Timer> makeTimer() override;

    // Moves time forward by d, firing every timer that falls due on the way, in order.
    void advance(Ms d);
    // Advances until done() holds or limit has passed; true when done() held.
    template <typename Done>
    bool runUntil(Done done, Ms limit);
    bool anyTimerActive() const;
    // Runs at the start of every pause: what happens while the work waits (a test closing
    // the window, say). The pause still runs whole.
    std::function<void(Ms)> duringPause;

private:
    friend class VirtualTimer;
    struct Entry;
    class VirtualTimer* nextDue(Ms limit) const;
    Ms now_{0};
    QDateTime wallStart_;
    std::vector<class VirtualTimer*> timers_;
};

class VirtualTimer : public Timer {
public:
    explicit VirtualTimer(VirtualClock& clock);
    ~VirtualTimer() override;
    void start(int intervalMs) override;
    void setInterval(int intervalMs) override;
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    Ms due() const { return due_; }
    void fire();

private:
    VirtualClock& clock_;
    bool active_ = false;
    int interval_ = 0;
    Ms due_{0};
    bool restarted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <typename Done>
bool VirtualClock::runUntil(Done done, Ms limit) {
    const Ms end = now_ + limit;
    while (!done()) {
        VirtualTimer* timer = nextDue(end);
        if (!timer) {
            now_ = std::max(now_, end);  // a tick's work may already have run past the end
            return done();
        }
        if (timer->due() > now_) now_ = timer->due();
        timer->fire();
    }
    return true;
}

}  // namespace kt::sim
