#include "link/log.h"

#include <QFile>

#include "link/file_owner.h"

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

void Log::WriteLog(const QString& message) {
    const QByteArray line = logLine(message, clock_.localNow()) + "\r\n";
    QString failure;
    {
        std::lock_guard lock(mutex_);
        QFile file(path_);
        const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
        if (opened && file.size() == 0) giveToSudoCaller(file);  // made just now
        const bool written = opened && file.write(line) == line.size() && file.flush();
        if (written || warned_) return;
        warned_ = true;
        failure = file.errorString();
    }
    // Told outside the lock: the warning may wait for a person while other threads log.
    if (onFailure) onFailure(failure);
}

}  // namespace kt
