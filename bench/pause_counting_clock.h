#pragma once
// The real clock, counting the pauses asked of it: what an exchange would take on a line
// that answers instantly.

#include "link/clock.h"

namespace kt::bench {

class PauseCountingClock : public Clock {
  public:
    void sleep(Ms duration) override {
        asked_ += duration;
        real_.sleep(duration);
    }
    Ms elapsed() const override { return real_.elapsed(); }
    QDateTime localNow() const override { return real_.localNow(); }
    std::unique_ptr<Timer> makeTimer() override { return real_.makeTimer(); }

    Ms asked() const { return asked_; }
    void resetCount() { asked_ = Ms(0); }

  private:
    RealClock real_;
    Ms asked_{0};
};

}  // namespace kt::bench
