#include "frame/desktop_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kt {

namespace {

// xdg-open hands the file to the program the desktop names and ends at once; one that takes
// longer (a browser it waits for) has found a program.
constexpr int kOpenerWaitMs = 5000;

[[maybe_unused]] bool openWithXdgOpen(const QUrl& url) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) return false;
    // Kept until it ends: a process object that goes would end the opener with it.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(kOpenerWaitMs)) return true;
    // xdg-open's status: 0 opened, anything else found nothing to open it with.
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace

bool openInDesktop(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return openWithXdgOpen(url);
#else
    return QDesktopServices::openUrl(url);
#endif
}

}  // namespace kt
