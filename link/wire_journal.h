#pragma once
// wire.log beside log.txt: everything that crossed the serial line, one event a line, so
// support can see what the unit was sent and what it answered. Lines look like
//   0 start TavrinKT 2026-03-02T09:30:00 serial ports
//   5120 page Form3
//   5130 open COM3 /dev/ttyUSB0 probe
//   5130 send 32
//   5130 pause 1000 ms
//   6130 read 115 114
//   6140 read none
//   9020 close COM3
//   9500 end
// The first field is the program's clock in ms since it started (the practice clock, sped
// up with --speed, so a pause reads at its requested length). Every line is flushed as it
// is written. The README's "The wire journal" section describes every event.

#include <QFile>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "link/clock.h"
#include "link/guarded_callback.h"
#include "link/wire_journal_reader.h"

namespace kt {

class WireJournal {
public:
    // Past this size wire.log becomes wire.1.log (replacing the older one) and a new one starts.
    static constexpr qint64 kRotateAtBytes = 10 * 1024 * 1024;

    WireJournal(QString path, const Clock& clock, qint64 rotateAtBytes = kRotateAtBytes);
    // The program's end: the last line.
    ~WireJournal();
    WireJournal(const WireJournal&) = delete;
    WireJournal& operator=(const WireJournal&) = delete;

    // mode: "serial ports", or "practice 10x" and the like.
    void programStarted(const QString& program, const QString& mode);
    void portOpened(int port, const QString& device, const char* profile);
    void byteSent(int byte);
    void replyRead(const std::string& reply);
    void paused(int milliseconds);
    void portClosed(int port);
    // A port that did not open, a line lost: the reason as the program tells it.
    void failed(const std::string& reason);
    void page(const QString& name);
    void step(const QString& name);

    const QString& path() const { return path_; }
    // This program's run as its start line names it; empty before programStarted.
    std::optional<JournalRun> run() const;
    // The first line that cannot be written is reported once; later ones are dropped.
    GuardedCallback<const QString&> onFailure;

private:
    void write(const QByteArray& event);
    bool appendLocked(const QByteArray& line);
    void rotateLocked();

    QString path_;
    const Clock& clock_;
    qint64 rotateAt_;
    mutable std::mutex mutex_;
    std::optional<JournalRun> run_;
    QFile file_;
    bool warned_ = false;
};

// The folder's wire.log.
QString wireJournalPath(const QString& folder);

}  // namespace kt
