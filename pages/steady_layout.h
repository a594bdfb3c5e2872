#pragma once
// Labels that come and go (a blinking warning, a note per row) keep their room while hidden,
// so the lines around them do not move.

#include <QWidget>

namespace kt {

inline void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace kt
