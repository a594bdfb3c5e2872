#include "app/message_box.h"

#include <QMessageBox>

namespace kt {

void MessageBoxSink::show(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace kt
