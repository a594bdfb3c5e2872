/*
 * Each helper finds where a real key or click would land and sends it there through QTest, so
 * widgets receive ordinary mouse and key events.
 */
#include "frame/hands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace kt::hands {

namespace {

// Where a key a person presses goes: the open list first, else the focus.
QWidget* keyTarget() {
    // A combo box's open list is a popup that holds an item view; keys go to that view, so the
    // arrow keys move its current row.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (auto* view = popup->findChild<QAbstractItemView*>()) return view;
        return popup;
    }
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

// Asks the combo box's own style where it draws the drop-down arrow, so the click lands on the
// arrow under any style.
QPoint arrowOf(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
        .center();
}

}  // namespace

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void type(const QString& text) {
    for (const QChar c : text) {
        if (QWidget* target = keyTarget()) QTest::keyClick(target, c.toLatin1());
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = keyTarget()) QTest::keyClick(target, key, modifiers);
}

bool pick(QComboBox* combo, const QString& item) {
    const int row = combo->findText(item, Qt::MatchExactly);
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, arrowOf(combo));
    QAbstractItemView* list = combo->view();
    if (!list->isVisible()) return false;
    if (row < 0) {
        press(Qt::Key_Escape);
        return false;
    }
    // One arrow key at a time, as a person goes down the list.
    for (int guard = 0; guard <= combo->count() && list->currentIndex().row() != row; ++guard)
        press(list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    press(Qt::Key_Return);
    return combo->currentIndex() == row;
}

void retype(const QString& text) {
    press(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected everything; for empty text Delete clears the selection, since typing
    // nothing would leave the old text.
    if (text.isEmpty()) {
        press(Qt::Key_Delete);
    } else {
        type(text);
    }
}

}  // namespace kt::hands
