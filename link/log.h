#pragma once
// log.txt: one line per call, "message",#yyyy-mm-dd hh:mm:ss# CR LF, single-byte text.
// Each line is stamped when it is logged and written, in the order logged, by the log's own
// writer thread: no thread that logs (the window thread least of all) waits on the disk. The
// writer opens the file, appends what is queued a whole line at a time and closes it, so the
// file is complete line by line.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "link/clock.h"
#include "link/guarded_callback.h"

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
    Log(QString path, const Clock& clock);
    // Writes every line still queued.
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // WriteLog: one line, stamped now and queued for the writer; returns at once. A line that
    // cannot be written is skipped; the first failure of the run is reported once through
    // onFailure, on the writer thread (the technician is warned).
    void WriteLog(const QString& message);
    // Returns once every line logged before the call is in the file (or has failed).
    void flush() const;

    const QString& path() const { return path_; }
    GuardedCallback<const QString&> onFailure;

private:
    void writeQueued();
    void append(const std::deque<QByteArray>& lines);

    QString path_;
    const Clock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable queuedOrEnding_;
    mutable std::condition_variable written_;
    std::deque<QByteArray> queue_;
    quint64 logged_ = 0;    // lines queued so far (under mutex_)
    quint64 finished_ = 0;  // of them, written or failed (under mutex_)
    bool ending_ = false;
    bool warned_ = false;  // the writer's own
    std::thread writer_;
};

}  // namespace kt
