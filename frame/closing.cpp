/*
 * Decides what a closing window still says: while closing, boxes go to the log, and failures and
 * results are dropped.
 */
#include "frame/closing.h"

namespace kt {

void Closing::tell(Log& log, const Phrase& text, const std::function<void()>& show) const {
    if (closing_) {
        // The English text, not the translation, is what goes to the log.
        log.WriteLog(notShownLine(text.english()));
    } else if (show) {
        show();
    }
}

void Closing::failure(const std::function<void(const Phrase&)>& failed, const Phrase& error) const {
    // A null callback is skipped in either state.
    if (!closing_ && failed) failed(error);
}

void Closing::result(const std::function<void()>& done) const {
    if (!closing_ && done) done();
}

}  // namespace kt
