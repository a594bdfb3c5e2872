/*
 * Finds the texts in a window that their widgets cannot show whole. cutTexts walks every child
 * widget visible to the window and asks needs() what size its text requires. Each widget whose
 * need passes its width or height is reported through describe(). Only labels, buttons and group
 * boxes are measured.
 */
#include "tests/support/text_fit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <optional>

namespace kt::test {

namespace {

// Only the first 60 characters of the text are quoted, so one long caption keeps the report line
// short.
QString describe(const QWidget& widget, const QString& text, QSize needs) {
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(widget.objectName(), text.left(60))
        .arg(needs.width())
        .arg(needs.height())
        .arg(widget.width())
        .arg(widget.height());
}

// What the widget needs to show its whole text, or nothing when it is not a text widget.
std::optional<QSize> needs(const QWidget& widget, QString* text) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        *text = label->text();
        // An empty label, or one showing a pixmap, has no text that could be cut.
        if (text->isEmpty() || !label->pixmap().isNull()) return std::nullopt;
        // A wrapped label is judged on height alone: width 0 never passes its width, and
        // heightForWidth gives the height the text takes at the current width.
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));  // wraps to its width
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        *text = button->text();
        if (text->isEmpty()) return std::nullopt;
        // expandedTo(QSize(0, 0)) turns the negative parts of an invalid hint into 0, so such a
        // hint never reports a cut.
        return button->minimumSizeHint().expandedTo(QSize(0, 0));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        *text = group->title();
        if (text->isEmpty()) return std::nullopt;
        // Only the title's width is checked; height 0 never exceeds the box.
        return QSize(group->minimumSizeHint().width(), 0);
    }
    return std::nullopt;
}

}  // namespace

QStringList cutTexts(const QWidget& window) {
    QStringList cuts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo skips widgets hidden inside the window even when the window itself is not on
        // screen.
        if (!widget->isVisibleTo(&window)) continue;
        QString text;
        const std::optional<QSize> size = needs(*widget, &text);
        if (!size) continue;
        if (size->width() > widget->width() || size->height() > widget->height())
            cuts << describe(*widget, text, *size);
    }
    return cuts;
}

}  // namespace kt::test
