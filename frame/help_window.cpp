#include "frame/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/languages.h"

namespace kt {

namespace {
QPointer<QWidget> helpWindow;
QPointer<QTextBrowser> helpText;
QPointer<QPushButton> saveButton;
std::function<void(QWidget*)> saveSupportFile;

constexpr QSize kHelpSize(720, 640);
// Room for the frame the window manager draws around the window (title bar, borders).
constexpr QSize kFrameRoom(16, 48);

// Opens whole on the screen of the window it was asked from: at most the room the screen
// leaves free, centred in it. Left to itself, a window manager may place it partly below the
// bottom edge of a small screen.
void placeOnScreen(QWidget* window) {
    const QWidget* from = QApplication::activeWindow();
    const QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize size = kHelpSize.boundedTo(free.size() - kFrameRoom);
    window->resize(size);
    // A window's position is that of its frame.
    const QSize frame = size + kFrameRoom;
    window->move(free.left() + (free.width() - frame.width()) / 2,
                 free.top() + (free.height() - frame.height()) / 2);
}

// The window: the help text, and below it the support-file button (shown where the program
// has a support file).
void makeHelpWindow() {
    helpWindow = new QWidget;
    helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    helpWindow->setObjectName(QStringLiteral("HelpWindow"));
    helpWindow->setWindowTitle(QCoreApplication::translate("HelpWindow", "Tavrin KT Help"));
    placeOnScreen(helpWindow);
    auto* layout = new QVBoxLayout(helpWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    helpText = new QTextBrowser(helpWindow);
    helpText->setObjectName(QStringLiteral("HelpText"));
    helpText->setOpenExternalLinks(true);
    layout->addWidget(helpText);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    row->addStretch();
    saveButton = new QPushButton(saveSupportFileText(), helpWindow);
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

QString saveSupportFileText() {
    return QCoreApplication::translate("SupportFile", "Save support file...");
}

void setHelpSupportFileAction(std::function<void(QWidget* parent)> save) {
    saveSupportFile = std::move(save);
}

// The help in the windows' language where it is shipped (kthelp_de.html), else the English.
QString helpFile(const QString& programFolder) {
    const QString translated =
        programFolder + QStringLiteral("/kthelp_%1.html").arg(spokenLanguage());
    if (spokenLanguage() != QStringLiteral("en") && QFileInfo::exists(translated)) return translated;
    return programFolder + QStringLiteral("/kthelp.html");
}

void ShowHelpFile(const QString& programFolder, const QString& section) {
    const QString path = helpFile(programFolder);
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
