#pragma once
// Keeping the computer awake while the unit is being worked on: a laptop that suspends (idle
// time, lid closed) takes the USB adapter with it and leaves the unit half loaded in command
// mode. The system is asked the way device updaters ask it, and let go as soon as the work ends.

#include <QString>
#include <functional>
#include <memory>

namespace kt {

// One system's way to block suspend and idle sleep.
class WakeLock {
  public:
    virtual ~WakeLock() = default;
    // Asks for the computer to stay awake; `reason` says why in words ("Tuning the Tavrin KT").
    // Returns at once: the answer may come later, or never.
    virtual void hold(const QString& reason) = 0;
    // Lets go; nothing when nothing is held. Also right after hold, before its answer came.
    virtual void release() = 0;
};

// Where a line for the log goes.
using NoteLine = std::function<void(const QString& line)>;

// The system's own lock: the desktop portal or the login manager on Linux, the execution
// state on Windows. When none answers, `note` gets one line saying so (once for the lock's
// life, the program's run) and the work goes on.
std::unique_ptr<WakeLock> systemWakeLock(NoteLine note);

// The line for the log when nothing could keep the computer awake.
QString cannotKeepAwakeLine(const QString& reason);

// The lock held for as long as any named work is queued or running: work queued behind
// other work neither takes it twice nor lets it go early.
class KeepAwake {
  public:
    ~KeepAwake();
    // The lock to hold, given before work is queued.
    void use(std::unique_ptr<WakeLock> lock);
    // Work begins (queued); the first holds the lock with its reason.
    void begin(const QString& reason);
    // Work has ended, failed or been stopped; the last one lets go.
    void end();
    bool held() const { return holders_ > 0; }

  private:
    std::unique_ptr<WakeLock> lock_;
    int holders_ = 0;
};

}  // namespace kt
