#include "link/help_window.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace kt {

namespace {
QPointer<QTextBrowser> helpWindow;
}

void ShowHelpFile(const QString& programFolder, const QString& section) {
    const QString path = programFolder + QStringLiteral("/kthelp.html");
    if (!QFileInfo::exists(path)) return;
    if (!helpWindow) {
        helpWindow = new QTextBrowser;
        helpWindow->setAttribute(Qt::WA_DeleteOnClose);
        helpWindow->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow->setWindowTitle(QStringLiteral("Tavrin KT Help"));
        helpWindow->setOpenExternalLinks(true);
        helpWindow->resize(720, 640);
        // Closed from the keyboard as any viewer window is.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            QObject::connect(new QShortcut(keys, helpWindow), &QShortcut::activated, helpWindow,
                             &QWidget::close);
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty()) url.setFragment(section);
    // Shown first: the page must be laid out at the window's width before it can scroll to
    // the section.
    helpWindow->show();
    helpWindow->raise();
    helpWindow->setSource(url);
    if (!section.isEmpty()) helpWindow->scrollToAnchor(section);
}

QString openHelpFile() {
    return helpWindow ? helpWindow->source().toLocalFile() : QString();
}

QString openHelpSection() {
    return helpWindow ? helpWindow->source().fragment() : QString();
}

}  // namespace kt
