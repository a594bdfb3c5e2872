#pragma once
// The help viewer: kthelp.html from the program folder in a window beside the programs.

#include <QString>

namespace kt {

// Opens (or raises) the help window at the start of kthelp.html. Any error is ignored:
// with no help file the page stays as it was.
void ShowHelpFile(const QString& programFolder);

// The open help window's source file, empty when none is open (for tests).
QString openHelpFile();

}  // namespace kt
