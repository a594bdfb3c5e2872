/*
 * Formats log.txt lines and runs the queue behind Log. WriteLog stamps and queues each line on the
 * calling thread, and a writer thread started with the object drains the queue in batches. flush
 * and the destructor wait on counts that the writer advances under the same mutex.
 */
#include "link/log.h"

#include <QFile>
#include <utility>

#include "link/file_owner.h"
#include "link/settings_files.h"

namespace kt {

QByteArray logLine(const QString& message, const QDateTime& when) {
    // Whole seconds only: a line at 00:00:00.500 still shows the date alone.
    const QTime time = when.time();
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    const QString stamp = midnight ? when.toString(QStringLiteral("yyyy-MM-dd"))
                                   : when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return "\"" + message.toLatin1() + "\",#" + stamp.toLatin1() + "#";
}

QString stoppedLine(const QString& what) {
    return what + QStringLiteral(" stopped: the window was closed. Nothing was stored in the unit.");
}

QString notShownLine(const QString& message) {
    QString text = message;
    text.replace(u'\n', u' ');
    return QStringLiteral("Not shown, the window was closed: ") + text.simplified();
}

Log::Log(QString path, const Clock& clock)
    : path_(std::move(path)), clock_(clock), writer_([this] { writeQueued(); }) {}

Log::~Log() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    queuedOrEnding_.notify_one();
    // The writer returns only once the queue is empty, so the join comes after every queued line
    // has been tried.
    writer_.join();
}

void Log::WriteLog(const QString& message) {
    QByteArray line = logLine(message, clock_.localNow()) + "\r\n";
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
        ++logged_;
    }
    queuedOrEnding_.notify_one();
}

void Log::flush() const {
    std::unique_lock lock(mutex_);
    const quint64 logged = logged_;
    written_.wait(lock, [&] { return finished_ >= logged; });
}

void Log::writeQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queuedOrEnding_.wait(lock, [&] { return !queue_.empty() || ending_; });
        if (queue_.empty()) return;  // ending, and everything is written
        // The whole queue is taken at once and written with the lock released, so threads that log
        // never wait on the disk; finished_ also counts lines that failed.
        const std::deque<QByteArray> lines = std::exchange(queue_, {});
        lock.unlock();
        append(lines);
        lock.lock();
        finished_ += lines.size();
        written_.notify_all();
    }
}

void Log::append(const std::deque<QByteArray>& lines) {
    noteFileWrite(path_);
    QFile file(path_);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (opened && file.size() == 0) giveToSudoCaller(file);  // made just now
    bool written = opened;
    for (const QByteArray& line : lines) {  // one write each: a crash leaves whole lines
        // The write is evaluated before the earlier result, so the lines after a failure are still
        // tried.
        if (opened) written = file.write(line) == line.size() && file.flush() && written;
    }
    if (written || warned_) return;
    warned_ = true;
    onFailure(file.errorString());
}

}  // namespace kt
