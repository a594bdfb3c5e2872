/*
 * Counts the work keeping the computer awake and holds the system lock only while that count is
 * above zero; swapping the lock or destroying this lets go of a held one.
 */
#include "worker/wake_lock.h"

namespace kt {

QString cannotKeepAwakeLine(const QString& reason) {
    return QStringLiteral(
               "Could not keep the computer awake (%1): no power manager answered. "
               "The work goes on; keep the computer on mains power with its lid open.")
        .arg(reason);
}

KeepAwake::~KeepAwake() {
    if (lock_ && holders_ > 0) lock_->release();
}

void KeepAwake::use(std::unique_ptr<WakeLock> lock) {
    if (lock_ && holders_ > 0) lock_->release();
    lock_ = std::move(lock);
}

void KeepAwake::begin(const QString& reason) {
    // The old count is tested, so only going from 0 to 1 calls hold.
    if (holders_++ == 0 && lock_) lock_->hold(reason);
}

void KeepAwake::end() {
    // An extra end is ignored, so the count never drops below zero.
    if (holders_ == 0) return;
    if (--holders_ == 0 && lock_) lock_->release();
}

}  // namespace kt
