#pragma once
// "The window is closing, say nothing": the one rule for what a closing window still tells.
// From the moment it starts closing nobody is there to press OK or to act on what its work
// brings back: a box still to show goes to the log instead ("Not shown, the window was
// closed: ..."), and a failure of its work is not told (the work was stopped on purpose, and
// a stopped work has written its own stopped line).

#include <QString>
#include <atomic>
#include <functional>

#include "link/log.h"
#include "link/phrase.h"

namespace kt {

class Closing {
public:
    void begin() { closing_ = true; }
    // Also read by device work.
    bool now() const { return closing_; }
    // A box: shown through `show`, or once closing written to `log` (in English).
    void tell(Log& log, const Phrase& text, const std::function<void()>& show) const;
    // A failure of work: handed on to `failed`, or once closing not told.
    void failure(const std::function<void(const Phrase&)>& failed, const Phrase& error) const;
    // What work brought back: acted on through `done`, or once closing let be.
    void result(const std::function<void()>& done) const;

private:
    std::atomic<bool> closing_{false};
};

}  // namespace kt
