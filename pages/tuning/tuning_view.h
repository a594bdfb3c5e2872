#pragma once
// What the tuning procedures tell their page while they run.

#include <QString>

#include "link/phrase.h"
#include "records/tuning_values.h"

namespace kt {

// Calls come from the device worker; a page carries them to its widgets.
class TuningView {
  public:
    virtual ~TuningView() = default;
    virtual void WriteLog(const QString& line) = 0;
    virtual void progress(double value) = 0;        // ProgressBar1
    virtual void message(const QString& text) = 0;  // modal, shown once the work is over
    // The same for a text that may go to the log instead (the program ending): the log keeps
    // its English.
    virtual void message(const Phrase& text) { message(text.shown()); }
    virtual void checked(int /*box*/) {}            // Check1..Check4
    virtual void tuningFinished() {}                // Label6 "Tuning Finished"

    // Live plots.
    virtual void sweepStarted(int /*filter*/, int /*potHigh*/, int /*potLow*/) {}
    virtual void sweepReading(int /*filter*/, int /*pot*/, int /*reading*/) {}
    virtual void bestPot(int /*filter*/, int /*pot*/, int /*reading*/) {}
    virtual void responseStarted(int /*filter*/, int /*sweep*/, double /*fromKHz*/,
                                 double /*toKHz*/) {}
    virtual void responsePoint(int /*filter*/, const ResponsePoint& /*point*/) {}
    virtual void responseChecked(int /*filter*/, const ResponseCheck& /*check*/, double /*qval*/,
                                 bool /*matched*/) {}
};

}  // namespace kt
