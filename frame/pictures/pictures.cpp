/*
 * Draws SVG resources from :/pictures into labels and into the application icon with QSvgRenderer.
 */
#include "frame/pictures/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kt {

namespace {
QString resourceOf(const QString& name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}
}  // namespace

void showPicture(QLabel* label, const QString& name, QSize size, const QString& description) {
    QSvgRenderer renderer(resourceOf(name));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // Drawn for the screen's pixel density, so lines stay sharp on a high-density screen.
    const qreal ratio = label->devicePixelRatioF();
    // The pixmap has size times the ratio in pixels but the same logical size: 96x64 at ratio 2 is
    // 192x128 pixels shown as 96x64.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Rendered into the logical rectangle; the pixmap's ratio scales the painter up to its real
    // pixels, and the renderer keeps the drawing's proportions inside that rectangle.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    label->setStyleSheet(QString());
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    label->setToolTip(description);
    label->setAccessibleName(description);
}

void showUnitPicture(QLabel* label) {
    showPicture(label, QStringLiteral("unit"), QSize(96, 64), QStringLiteral("Tavrin KT"));
}

QIcon programIcon() {
    QSvgRenderer renderer(resourceOf(QStringLiteral("tavrinkt")));
    QIcon icon;
    // Each common icon size gets a whole render of the drawing, so the icon needs no scaling at
    // any of these sizes.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void useProgramIcon() {
    QApplication::setWindowIcon(programIcon());
}

bool pictureIsValid(const QString& name) {
    return QSvgRenderer(resourceOf(name)).isValid();
}

}  // namespace kt
