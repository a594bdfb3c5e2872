/*
 * Installs a proxy over the platform's default style that draws a 2-px ring in the palette's
 * highlight colour around the focused, enabled control. Check boxes, option buttons and item views
 * get the ring in place of the style's focus rectangle. Line edits, push buttons, combo boxes and
 * spin boxes get it drawn over what the base style painted.
 */
#include "frame/focus_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace kt {

namespace {

constexpr int kRingWidth = 2;

class VisibleFocusStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The base style's own focus rectangle is not drawn at all for these controls, so they
        // show only the ring.
        if (element == PE_FrameFocusRect) {  // check boxes, option buttons, item views
            drawRing(option->rect, option->palette, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit && hasFocus(option))
            drawRing(option->rect, option->palette, painter);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && hasFocus(option))
            drawRing(option->rect, option->palette, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ComboBox || control == CC_SpinBox) && hasFocus(option))
            drawRing(option->rect, option->palette, painter);
    }

  private:
    // A disabled control that still holds the focus gets no ring.
    static bool hasFocus(const QStyleOption* option) {
        return option->state.testFlag(State_HasFocus) && option->state.testFlag(State_Enabled);
    }

    static void drawRing(const QRect& rect, const QPalette& palette, QPainter* painter) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette.color(QPalette::Highlight), kRingWidth));
        painter->setBrush(Qt::NoBrush);
        // The pen is centred on the path, so moving each edge in by half the width keeps the whole
        // stroke inside rect: with width 2 the edges move in by 1 and the stroke covers the outer
        // 2 pixels.
        const qreal inset = kRingWidth / 2.0;
        painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), 3, 3);
        painter->restore();
    }
};

}  // namespace

void useVisibleFocus(QApplication& app) {
    // The application takes ownership of the style passed to setStyle.
    app.setStyle(new VisibleFocusStyle);
}

}  // namespace kt
