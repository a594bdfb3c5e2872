#pragma once
// The pages' drawings: SVG files compiled into the programs (pictures.qrc), drawn by Qt SVG,
// so no picture depends on a font or an image plug-in being installed.

#include <QSize>
#include <QString>

class QLabel;

namespace kt {

// Draws the picture `name` (":/pictures/<name>.svg") into `label` at `size`, keeping its
// proportions; the label's text becomes its tool tip and accessible name.
void showPicture(QLabel* label, const QString& name, QSize size, const QString& description);

// Whether the picture exists and is a valid drawing (for tests).
bool pictureIsValid(const QString& name);

}  // namespace kt
