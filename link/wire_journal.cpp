#include "link/wire_journal.h"

#include <QFileInfo>

#include "link/file_owner.h"

namespace kt {

namespace {

// One line only, whatever the text holds.
QByteArray oneLine(const QString& text) {
    QString flat = text;
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    return flat.toUtf8();
}

}  // namespace

QString wireJournalPath(const QString& folder) {
    return folder + QStringLiteral("/wire.log");
}

WireJournal::WireJournal(QString path, const Clock& clock, qint64 rotateAtBytes)
    : path_(std::move(path)), clock_(clock), rotateAt_(rotateAtBytes), file_(path_) {}

WireJournal::~WireJournal() {
    onFailure = nullptr;  // nobody is left to tell
    write("end");
}

void WireJournal::programStarted(const QString& program, const QString& mode) {
    // To the millisecond, so kt-journal --clock can tell each line's time to the second.
    const QString wall = clock_.localNow().toString(Qt::ISODateWithMs);
    {
        const std::lock_guard lock(mutex_);
        run_ = JournalRun{oneLine(program).toStdString(), wall.toStdString()};
    }
    write("start " + oneLine(program) + ' ' + wall.toLatin1() + ' ' + oneLine(mode));
}

std::optional<JournalRun> WireJournal::run() const {
    const std::lock_guard lock(mutex_);
    return run_;
}

void WireJournal::portOpened(int port, const QString& device, const char* profile) {
    const QByteArray shown = device.isEmpty() ? QByteArray("-") : oneLine(device);
    write("open COM" + QByteArray::number(port) + ' ' + shown + ' ' + profile);
}

void WireJournal::byteSent(int byte) {
    write("send " + QByteArray::number(byte));
}

void WireJournal::replyRead(const std::string& reply) {
    QByteArray line = "read";
    if (reply.empty()) line += " none";
    for (const char c : reply) line += ' ' + QByteArray::number(static_cast<unsigned char>(c));
    write(line);
}

void WireJournal::paused(int milliseconds) {
    write("pause " + QByteArray::number(milliseconds) + " ms");
}

void WireJournal::portClosed(int port) {
    write("close COM" + QByteArray::number(port));
}

void WireJournal::failed(const std::string& reason) {
    write("error " + oneLine(QString::fromStdString(reason)));
}

void WireJournal::page(const QString& name) {
    write("page " + oneLine(name));
}

void WireJournal::step(const QString& name) {
    write("step " + oneLine(name));
}

void WireJournal::write(const QByteArray& event) {
    QString failure;
    {
        std::lock_guard lock(mutex_);
        // Stamped under the lock, so the times in the file never go backwards.
        const QByteArray line =
            QByteArray::number(static_cast<qint64>(clock_.elapsed().count())) + ' ' + event + '\n';
        if (appendLocked(line) || warned_) return;
        warned_ = true;
        failure = file_.errorString();
        file_.close();
    }
    // Told outside the lock: the warning may wait for a person while other threads write.
    onFailure(failure);
}

bool WireJournal::appendLocked(const QByteArray& line) {
    if (file_.isOpen() && file_.size() > rotateAt_) rotateLocked();
    if (!file_.isOpen()) {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        if (file_.size() == 0) giveToSudoCaller(file_);  // made just now, or after a rotation
    }
    return file_.write(line) == line.size() && file_.flush();
}

void WireJournal::rotateLocked() {
    file_.close();
    const QFileInfo info(path_);
    const QString older =
        info.path() + u'/' + info.completeBaseName() + QStringLiteral(".1.") + info.suffix();
    QFile::remove(older);
    QFile::rename(path_, older);
}

}  // namespace kt
