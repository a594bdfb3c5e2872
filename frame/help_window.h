#pragma once
// The help viewer: kthelp.html from the program folder in a window beside the programs.

#include <QString>
#include <functional>

class QWidget;

namespace kt {

// Opens (or raises) the help window at `section` of kthelp.html (an anchor name; empty for
// its start). Any error is ignored: with no help file the page stays as it was.
void ShowHelpFile(const QString& programFolder, const QString& section = {});

// A program that can write a support file gives the help window its "Save support file..."
// button this way; without it the window has none.
void setHelpSupportFileAction(std::function<void(QWidget* parent)> save);
// That button's text, and the save dialog's title, in the technician's language.
QString saveSupportFileText();

// The open help window's source file, empty when none is open (for tests).
QString openHelpFile();
// The section the open help window was opened at, empty for its start (for tests).
QString openHelpSection();

}  // namespace kt
