#include "link/help_window.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace kt {

namespace {
QPointer<QTextBrowser> helpWindow;
}

void ShowHelpFile(const QString& programFolder) {
    const QString path = programFolder + QStringLiteral("/kthelp.html");
    if (!QFileInfo::exists(path)) return;
    if (!helpWindow) {
        helpWindow = new QTextBrowser;
        helpWindow->setAttribute(Qt::WA_DeleteOnClose);
        helpWindow->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow->setWindowTitle(QStringLiteral("Tavrin KT Help"));
        helpWindow->setOpenExternalLinks(true);
        helpWindow->resize(720, 640);
    }
    helpWindow->setSource(QUrl::fromLocalFile(path));
    helpWindow->show();
    helpWindow->raise();
}

QString openHelpFile() {
    return helpWindow ? helpWindow->source().toLocalFile() : QString();
}

}  // namespace kt
