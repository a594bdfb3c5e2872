/*
 * Provides two message sinks. One shows modal Qt boxes and waits for the technician; the other
 * prints each message to standard output and answers at once.
 */
#include "frame/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace kt {

namespace {
// A path or a reason in a box can be selected with the mouse and copied.
void letTextBeCopied(QMessageBox& box) {
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
}
}  // namespace

void MessageBoxSink::show(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    letTextBeCopied(box);
    box.exec();
}

bool MessageBoxSink::ask(const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so Enter alone never agrees.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int MessageBoxSink::offer(const QString& title, const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    letTextBeCopied(box);
    std::vector<QAbstractButton*> added;
    // The extra buttons are added in the order of buttons, so a button's position in added is the
    // index returned.
    for (const QString& button : buttons)
        added.push_back(box.addButton(button, QMessageBox::ActionRole));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    const auto pressed = std::find(added.begin(), added.end(), box.clickedButton());
    // OK, or closing the box without pressing a button, is not among added and gives -1.
    return pressed == added.end() ? -1 : static_cast<int>(pressed - added.begin());
}

void PrintedMessages::show(const QString& title, const QString& text) {
    std::printf("message [%s]: %s\n", qPrintable(title), qPrintable(text));
    // Flushed at once, so the line appears even when standard output is piped.
    std::fflush(stdout);
}

bool PrintedMessages::ask(const QString& title, const QString& question) {
    // Every question is answered Yes without waiting, and the printed line says so.
    std::printf("question [%s]: %s Yes\n", qPrintable(title), qPrintable(question));
    std::fflush(stdout);
    return true;
}

}  // namespace kt
