#pragma once

#include "worker/device_runner.h"

namespace kt {

// Modal message boxes as the technician sees them.
class MessageBoxSink : public MessageSink {
public:
    void show(const QString& title, const QString& text) override;
    bool ask(const QString& title, const QString& question) override;
    int offer(const QString& title, const QString& text, const QStringList& buttons) override;
};

// Messages printed on the terminal and answered with OK (questions with Yes) at once
// (the autopilot).
class PrintedMessages : public MessageSink {
public:
    void show(const QString& title, const QString& text) override;
    bool ask(const QString& title, const QString& question) override;
};

}  // namespace kt
