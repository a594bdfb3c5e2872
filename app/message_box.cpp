/*
 * Two message sinks: MessageBoxSink shows a modal information box and waits for OK, while
 * PrintedMessages prints the title and text to standard output.
 */
#include "app/message_box.h"

#include <QMessageBox>
#include <cstdio>

namespace kt {

void MessageBoxSink::show(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

void PrintedMessages::show(const QString& title, const QString& text) {
    std::printf("message [%s]: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(stdout);
}

}  // namespace kt
