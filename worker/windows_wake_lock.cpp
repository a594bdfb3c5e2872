// The wake lock on Windows: the calling thread's execution state. The window thread both holds
// and lets go, as the state belongs to the thread that set it.

#include <windows.h>

#include <utility>

#include "worker/wake_lock.h"

namespace kt {

namespace {

class WindowsWakeLock : public WakeLock {
  public:
    explicit WindowsWakeLock(NoteLine note) : note_(std::move(note)) {}
    ~WindowsWakeLock() override { release(); }

    void hold(const QString& reason) override {
        held_ = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0;
        if (held_ || noted_) return;
        noted_ = true;  // once per program run
        if (note_) note_(cannotKeepAwakeLine(reason));
    }

    void release() override {
        if (held_) SetThreadExecutionState(ES_CONTINUOUS);
        held_ = false;
    }

  private:
    NoteLine note_;
    bool held_ = false;
    bool noted_ = false;
};

}  // namespace

std::unique_ptr<WakeLock> systemWakeLock(NoteLine note) {
    return std::make_unique<WindowsWakeLock>(std::move(note));
}

}  // namespace kt
