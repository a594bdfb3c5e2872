#pragma once
// The look every program's windows share: the control with the keyboard focus carries a ring
// a technician sees at arm's length, not the style's faint 1-px line.

class QApplication;

namespace kt {

void useVisibleFocus(QApplication& app);

}  // namespace kt
