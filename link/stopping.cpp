#include "link/stopping.h"

#include <QtGlobal>
#include <mutex>

namespace kt {

void StoppableWork::finish() {
    NoStop whole(link_);
    // Taken first, so that a step that fails is not run again on the way out.
    for (auto steps = std::exchange(finishing_, {}); !steps.empty(); steps.pop_back()) steps.back()();
}

void StoppableWork::stopped() {
    finish();
    if (log_) log_(stoppedLine(name_));
}

namespace {
std::mutex handlerMutex;
MisplacedStopHandler& handler() {
    static MisplacedStopHandler current;
    return current;
}
}  // namespace

void setMisplacedStopHandler(MisplacedStopHandler newHandler) {
    std::lock_guard lock(handlerMutex);
    handler() = std::move(newHandler);
}

void reportMisplacedStop(const std::string& what) {
    MisplacedStopHandler told;
    {
        std::lock_guard lock(handlerMutex);
        told = handler();
    }
    if (told) {
        told(what);
    } else {
        qWarning("Programming error: %s", what.c_str());
    }
}

}  // namespace kt
