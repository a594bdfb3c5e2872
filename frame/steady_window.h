#pragma once
// Windows whose controls stay together when the window is made larger.

class QWidget;

namespace kt {

// Puts the window's designed controls in one block of their natural size, centred across the
// top of the window: a larger window gives room around the block instead of spreading the
// controls apart. For a window whose layout is in place (after setupUi), once.
void holdControlsTogether(QWidget* window);

}  // namespace kt
