#include "frame/steady_window.h"

#include <QGridLayout>
#include <QWidget>

namespace kt {

void holdControlsTogether(QWidget* window) {
    QLayout* designed = window->layout();
    if (!designed) return;
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("content"));
    content->setLayout(designed);  // takes the layout from the window, with its widgets
    content->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Centred across, at the top: a title stays in one place from page to page.
    auto* frame = new QGridLayout(window);
    frame->addWidget(content, 0, 1);
    frame->setRowStretch(1, 1);
    frame->setColumnStretch(0, 1);
    frame->setColumnStretch(2, 1);
}

}  // namespace kt
