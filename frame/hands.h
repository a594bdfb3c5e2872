#pragma once
// Input as a person makes it: mouse clicks and key presses delivered to the widgets as
// events, through the same filters and focus rules as the window system's. The autopilots
// and the tests drive windows with these, never by setting a widget's value, so a window
// that ignores keys or clicks cannot pass them.

#include <QString>
#include <Qt>

class QComboBox;
class QWidget;

namespace kt::hands {

// A left click at the middle of the widget.
void click(QWidget* widget);
// Key presses and releases for each character, to the widget with the focus.
void type(const QString& text);
// One key, to the open list or else the widget with the focus (Tab, Space, Enter, arrows).
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Opens the combo box's list by clicking its arrow and picks `item` with the arrow keys and
// Enter. False when the list has no such item (the list is closed again with Esc).
bool pick(QComboBox* combo, const QString& item);
// Selects everything in the focused box and types `text` over it.
void retype(const QString& text);

}  // namespace kt::hands
