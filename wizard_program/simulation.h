#pragma once
// The wizard's practice mode (--simulate): the simulated unit on COM3 and a simulated GPS
// on COM1, served on pseudo-terminals in this process so the real serial path is used;
// the log, the settings files and the mapping program's copy go to the practice folder.

#include <optional>

#include "link/app_settings.h"
#include "sim/practice_mode.h"

namespace kt {

class Wizard;

// Marks every page the wizard shows as running on the simulated unit.
void markPracticePages(Wizard& wizard, const QString& note);

}  // namespace kt
