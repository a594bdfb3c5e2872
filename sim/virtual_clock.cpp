#include "sim/virtual_clock.h"

#include <algorithm>

namespace kt::sim {

VirtualClock::VirtualClock(QDateTime wallStart) : wallStart_(std::move(wallStart)) {}

VirtualClock::~VirtualClock() = default;

std::unique_ptr<Timer> VirtualClock::makeTimer() { return std::make_unique<VirtualTimer>(*this); }

VirtualTimer* VirtualClock::nextDue(Ms limit) const {
    VirtualTimer* next = nullptr;
    for (VirtualTimer* timer : timers_) {
        if (!timer->isActive() || timer->due() > limit) continue;
        if (!next || timer->due() < next->due()) next = timer;
    }
    return next;
}

void VirtualClock::advance(Ms d) {
    runUntil([] { return false; }, d);
}

bool VirtualClock::anyTimerActive() const {
    return std::any_of(timers_.begin(), timers_.end(), [](auto* t) { return t->isActive(); });
}

VirtualTimer::VirtualTimer(VirtualClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }

VirtualTimer::~VirtualTimer() {
    *alive_ = false;
    auto& timers = clock_.timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void VirtualTimer::start(int intervalMs) {
    interval_ = intervalMs;
    active_ = true;
    due_ = clock_.elapsed() + Ms(interval_);
    restarted_ = true;
}

void VirtualTimer::setInterval(int intervalMs) {
    interval_ = intervalMs;
    if (active_) {
        due_ = clock_.elapsed() + Ms(interval_);
        restarted_ = true;
    }
}

void VirtualTimer::fire() {
    // The next tick counts from this one's due time; a handler that ran longer than the
    // interval is followed at once by the next tick, as a window timer would be.
    const Ms firedDue = due_;
    restarted_ = false;
    due_ = firedDue + Ms(std::max(interval_, 1));
    // The handler may delete this timer (a page leaving): keep what the call needs.
    const auto alive = alive_;
    if (auto tick = onTick) tick();
    if (!*alive) return;
    if (!restarted_ && active_ && due_ < clock_.elapsed()) due_ = clock_.elapsed();
}

}  // namespace kt::sim
