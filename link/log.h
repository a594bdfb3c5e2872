#pragma once
// log.txt: one line per call, "message",#yyyy-mm-dd hh:mm:ss# CR LF, single-byte text.
// Every line is one open-append-close, so the log is complete after each line.

#include <QString>
#include <functional>
#include <mutex>

#include "link/clock.h"

namespace kt {

// The line WriteLog appends for a message at a moment (without CR LF).
QByteArray logLine(const QString& message, const QDateTime& when);

// The one line for work that the closing of its window stopped, e.g. "Harbour test
// stopped: the window was closed. Nothing was stored in the unit."
QString stoppedLine(const QString& what);
// The line that stands in for a message box once the window is closed.
QString notShownLine(const QString& message);

class Log {
public:
    Log(QString path, const Clock& clock) : path_(std::move(path)), clock_(clock) {}

    // WriteLog: appends one line. A line that cannot be written is skipped; the first
    // failure of the run is reported once through onFailure (the technician is warned).
    void WriteLog(const QString& message);

    const QString& path() const { return path_; }
    std::function<void(const QString& reason)> onFailure;

private:
    QString path_;
    const Clock& clock_;
    std::mutex mutex_;
    bool warned_ = false;
};

}  // namespace kt
