#pragma once
// A wake lock that writes down what it was asked, in order.

#include <string>
#include <vector>

#include "worker/wake_lock.h"

namespace kt::test {

class RecordedWakeLock : public WakeLock {
  public:
    explicit RecordedWakeLock(std::vector<std::string>& calls) : calls_(calls) {}
    void hold(const QString& reason) override { calls_.push_back("hold: " + reason.toStdString()); }
    void release() override { calls_.push_back("release"); }

  private:
    std::vector<std::string>& calls_;
};

}  // namespace kt::test
