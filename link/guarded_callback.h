#pragma once
// A callback that one thread sets or clears while another calls it (a writer thread telling
// of a failure while the window thread ends). Clearing waits for a call in progress, so what
// the callback refers to is never used after it is cleared.

#include <functional>
#include <mutex>
#include <utility>

namespace kt {

template <typename... Args>
class GuardedCallback {
public:
    template <typename F>
    GuardedCallback& operator=(F&& callback) {
        const std::lock_guard lock(mutex_);
        callback_ = std::forward<F>(callback);
        return *this;
    }
    // Calls it, if one is set.
    void operator()(Args... args) const {
        const std::lock_guard lock(mutex_);
        if (callback_) callback_(args...);
    }

private:
    mutable std::mutex mutex_;
    std::function<void(Args...)> callback_;
};

}  // namespace kt
