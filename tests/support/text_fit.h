#pragma once
// Texts that do not fit the control that shows them: a caption or label wider than its
// widget (a wrapped label taller than its height), in a window the technician can see.

#include <QStringList>

class QWidget;

namespace kt::test {

// One line per visible text cut in `window`: "<object name> \"text\" needs W x H, has w x h".
QStringList cutTexts(const QWidget& window);

}  // namespace kt::test
