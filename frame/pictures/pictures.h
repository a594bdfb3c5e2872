#pragma once
// Drawings of the wizard and the tools: SVG files compiled into the programs, drawn by Qt SVG,
// so no picture depends on a font or an image plug-in being installed. The unit's drawing
// ("unit") is built in here for every program; the pages add their own.

#include <QSize>
#include <QString>

class QIcon;
class QLabel;

namespace kt {

// Draws the picture `name` (":/pictures/<name>.svg") into `label` at `size`, keeping its
// proportions; the label's text becomes its tool tip and accessible name.
void showPicture(QLabel* label, const QString& name, QSize size, const QString& description);

// Whether the picture exists and is a valid drawing (for tests).
bool pictureIsValid(const QString& name);

// The unit's drawing in a product-picture place (the tuning page, the tools' windows).
void showUnitPicture(QLabel* label);

// The program's icon ("tavrinkt", also installed in the desktop's icon theme for the menu),
// drawn at the sizes window frames and task bars ask for.
QIcon programIcon();
// Every window of the program shows that icon. Called once the application object exists.
void useProgramIcon();

}  // namespace kt
