#include "app/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kt {

namespace {
QPointer<QWidget> helpWindow;
QPointer<QTextBrowser> helpText;
QPointer<QPushButton> saveButton;
std::function<void(QWidget*)> saveSupportFile;

// The window: the help text, and below it the support-file button (shown where the program
// has a support file).
void makeHelpWindow() {
    helpWindow = new QWidget;
    helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    helpWindow->setObjectName(QStringLiteral("HelpWindow"));
    helpWindow->setWindowTitle(QStringLiteral("Tavrin KT Help"));
    helpWindow->resize(720, 640);
    auto* layout = new QVBoxLayout(helpWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    helpText = new QTextBrowser(helpWindow);
    helpText->setObjectName(QStringLiteral("HelpText"));
    helpText->setOpenExternalLinks(true);
    layout->addWidget(helpText);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    row->addStretch();
    saveButton = new QPushButton(QStringLiteral("Save support file..."), helpWindow);
    saveButton->setObjectName(QStringLiteral("SaveSupportFile"));
    QObject::connect(saveButton, &QPushButton::clicked, helpWindow, [] {
        if (saveSupportFile) saveSupportFile(helpWindow);
    });
    row->addWidget(saveButton);
    layout->addLayout(row);
    // Closed from the keyboard as any viewer window is.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(keys, helpWindow), &QShortcut::activated, helpWindow,
                         &QWidget::close);
}
}  // namespace

void setHelpSupportFileAction(std::function<void(QWidget* parent)> save) {
    saveSupportFile = std::move(save);
}

void ShowHelpFile(const QString& programFolder, const QString& section) {
    const QString path = programFolder + QStringLiteral("/kthelp.html");
    if (!QFileInfo::exists(path)) return;
    if (!helpWindow) makeHelpWindow();
    saveButton->setVisible(static_cast<bool>(saveSupportFile));
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty()) url.setFragment(section);
    // Shown first: the page must be laid out at the window's width before it can scroll to
    // the section.
    helpWindow->show();
    helpWindow->raise();
    helpText->setSource(url);
    if (!section.isEmpty()) helpText->scrollToAnchor(section);
}

QString openHelpFile() {
    return helpWindow ? helpText->source().toLocalFile() : QString();
}

QString openHelpSection() {
    return helpWindow ? helpText->source().fragment() : QString();
}

}  // namespace kt
