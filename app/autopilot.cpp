/*
 * Drives the wizard without a person. A 50-ms timer calls step, which acts on the current page by
 * pressing buttons and filling fields found by object name among the page's children. Nothing is
 * pressed while the page reports it is working. stage_ holds each page's progress across ticks and
 * is reset whenever step meets a different page object. Along the way, each page is saved once as
 * a picture into screenshotFolder, and the tuning page is saved to screenshotFile, each only when
 * that setting is non-empty. Nothing happens until start is called.
 */
#include "app/autopilot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "app/page.h"

namespace kt {

Autopilot::Autopilot(Wizard& wizard, AutopilotChoices choices)
    : wizard_(wizard), choices_(std::move(choices)), timer_(std::make_unique<QTimer>()) {
    // No ticks arrive until start; each timeout is one call of step.
    connect(timer_.get(), &QTimer::timeout, this, &Autopilot::step);
}

Autopilot::~Autopilot() = default;

void Autopilot::start() {
    timer_->start(50);
}

// Returns false when there is no page, no such child or a disabled button, so callers can simply
// retry on a later tick; commission advances its stage only on true.
bool Autopilot::click(const QString& name) {
    Page* page = wizard_.currentPage();
    auto* button = page ? page->findChild<QAbstractButton*>(name) : nullptr;
    if (!button || !button->isEnabled()) return false;
    if (say)
        say(QStringLiteral("%1: %2 \"%3\"")
                .arg(QString::fromLatin1(pageName(wizard_.currentId())), name, button->text()));
    button->click();
    return true;
}

bool Autopilot::visible(const QString& name) const {
    Page* page = wizard_.currentPage();
    auto* widget = page ? page->findChild<QWidget*>(name) : nullptr;
    // isHidden looks only at the widget's own hidden flag, not at whether its parents are shown.
    return widget && !widget->isHidden();
}

bool Autopilot::enabled(const QString& name) const {
    Page* page = wizard_.currentPage();
    auto* widget = page ? page->findChild<QWidget*>(name) : nullptr;
    return widget && widget->isEnabled();
}

void Autopilot::step() {
    Page* page = wizard_.currentPage();
    // Pictures are taken before the working check, so pages that run by themselves are caught
    // while busy.
    if (page && wizard_.currentId() == PageId::Form7) photographTuning(*page);
    if (page) photographRunningPage(*page);
    if (!page || page->working()) return;  // the page is talking to the unit
    // Compared by pointer, so stage_ restarts at 0 on every new page object, including a return to
    // an earlier page.
    if (page != actedOn_) {
        actedOn_ = page;
        stage_ = 0;
    }
    switch (wizard_.currentId()) {
        case PageId::Form1:
            photographPage(*page);
            click(QStringLiteral("Command1"));
            break;
        case PageId::Form2:
            photographPage(*page);
            click(QStringLiteral("Command3"));
            break;
        case PageId::Form3:
            if (enabled(QStringLiteral("Command3"))) {  // once the unit is found
                photographPage(*page);
                click(QStringLiteral("Command3"));
            }
            break;
        case PageId::Form4:
            // Loaded; give the page's one-shot timer time to judge the channels first.
            if (!page->windowTitle().startsWith(QStringLiteral("Loading")) && ++stage_ > 6) {
                photographPage(*page);
                click(QStringLiteral("Command1"));
            }
            break;
        case PageId::Form6:
            fillCustomerSettings();
            break;
        case PageId::Form8:
            commission();
            break;
        default:
            break;  // splash, self test and tuning run by themselves
    }
}

void Autopilot::fillCustomerSettings() {
    if (stage_ > 0) return;  // one try per visit: a refusal stays on the page for a person to see
    Page* page = wizard_.currentPage();
    if (auto* combo = page->findChild<QComboBox*>(QStringLiteral("Combo1"))) {
        const int index = combo->findText(choices_.frequency);
        // findText needs an exact item; otherwise setCurrentText is tried, which changes the text
        // only on an editable combo or when an item matches.
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            combo->setCurrentText(choices_.frequency);
        }
    }
    if (auto* depth = page->findChild<QLineEdit*>(QStringLiteral("Text2")))
        depth->setText(choices_.minDepth);
    click(choices_.narrowBeam ? QStringLiteral("Option8") : QStringLiteral("Option9"));
    // powerClass picks the radio button by offset: powerClass 2 gives "Option6".
    click(QStringLiteral("Option%1").arg(4 + choices_.powerClass));
    photographPage(*page);
    // Set before the click, so if the page refuses and stays, later ticks stop at the check above.
    stage_ = 1;
    click(QStringLiteral("Command3"));
}

void Autopilot::commission() {
    // Each stage waits on later ticks until its button is enabled or its label shows; completed_
    // is set before Finish is clicked.
    switch (stage_) {
        case 0:  // harbour test
            if (click(QStringLiteral("Command1"))) stage_ = 1;
            break;
        case 1:  // calibration at sea, once the harbour test is over
            if (click(QStringLiteral("Command2"))) stage_ = 2;
            break;
        case 2:
            if (visible(QStringLiteral("Label12"))) {
                photographPage(*wizard_.currentPage());
                photographHelp();
                completed_ = true;
                stage_ = 3;
                click(QStringLiteral("Command5"));  // Finish
            }
            break;
        default:
            break;
    }
}

void Autopilot::save(QWidget& window, const QString& file) {
    // grab renders the widget without it needing to be on screen; the outcome is only reported
    // through say.
    const bool saved = window.grab().save(file, "PNG");
    if (say)
        say(saved ? QStringLiteral("picture saved to %1").arg(file)
                  : QStringLiteral("the picture could not be saved to %1").arg(file));
}

void Autopilot::photographPage(Page& page) {
    const QString name = QString::fromLatin1(pageName(wizard_.currentId()));
    // Each page name is saved at most once per Autopilot.
    if (screenshotFolder.isEmpty() || pagesPhotographed_.contains(name)) return;
    pagesPhotographed_ << name;
    save(*page.window(), QDir(screenshotFolder).filePath(name + QStringLiteral(".png")));
}

// Pages that run by themselves are taken while they run: the tuning near its end, the
// short self test at its first look.
void Autopilot::photographRunningPage(Page& page) {
    const PageId id = wizard_.currentId();
    if (id != PageId::Form5 && id != PageId::Form7) return;
    auto* progress = page.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // Form7 waits for 97 percent; Form5's threshold of 0 takes it at the first tick the bar is
    // found with a value of at least 0.
    if (progress && progress->value() >= (id == PageId::Form7 ? 97 : 0)) photographPage(page);
}

// The help as the commissioning page's "?" opens it.
void Autopilot::photographHelp() {
    // Opens the help through the page's Command3; every visible top-level HelpWindow is then saved
    // and closed.
    if (screenshotFolder.isEmpty() || !click(QStringLiteral("Command3"))) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QStringLiteral("HelpWindow") || !window->isVisible()) continue;
        save(*window, QDir(screenshotFolder).filePath(QStringLiteral("help.png")));
        window->close();
    }
}

void Autopilot::photographTuning(Page& page) {
    // photographed_ limits this to one picture per Autopilot.
    if (screenshotFile.isEmpty() || photographed_) return;
    // Near the end the plots show filter 2's sweep and most of its response.
    auto* progress = page.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    if (!progress || progress->value() < 97) return;
    photographed_ = true;
    const bool saved = page.window()->grab().save(screenshotFile, "PNG");
    if (say)
        say(saved ? QStringLiteral("picture of the tuning page saved to %1").arg(screenshotFile)
                  : QStringLiteral("the picture could not be saved to %1").arg(screenshotFile));
}

bool saveReportPicture(const QString& reportPath, const QString& file) {
    QTextBrowser viewer;
    viewer.setSource(QUrl::fromLocalFile(reportPath));
    // The viewer is never shown; the fixed size sets the picture's size.
    viewer.resize(900, 1400);
    return viewer.grab().save(file, "PNG");
}

}  // namespace kt
