#include "wizard_program/autopilot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "frame/hands.h"
#include "wizard/page.h"
#include "wizard_program/page_table.h"

namespace kt {

Autopilot::Autopilot(Wizard& wizard, AutopilotChoices choices)
    : wizard_(wizard), choices_(std::move(choices)), timer_(std::make_unique<QTimer>()) {
    connect(timer_.get(), &QTimer::timeout, this, &Autopilot::step);
}

Autopilot::~Autopilot() = default;

void Autopilot::start() {
    timer_->start(50);
}

QAbstractButton* Autopilot::usable(const QString& name, const QString& how) const {
    Page* page = wizard_.currentPage();
    auto* button = page ? page->findChild<QAbstractButton*>(name) : nullptr;
    if (!button || !button->isEnabled()) return nullptr;
    if (say)
        say(QStringLiteral("%1: %2%3 \"%4\"")
                .arg(QString::fromLatin1(pageName(wizard_.currentId())), how, name,
                     button->text()));
    return button;
}

bool Autopilot::click(const QString& name) {
    QAbstractButton* button = usable(name, {});
    if (button) hands::click(button);
    return button;
}

bool Autopilot::visible(const QString& name) const {
    Page* page = wizard_.currentPage();
    auto* widget = page ? page->findChild<QWidget*>(name) : nullptr;
    return widget && !widget->isHidden();
}

bool Autopilot::enabled(const QString& name) const {
    Page* page = wizard_.currentPage();
    auto* widget = page ? page->findChild<QWidget*>(name) : nullptr;
    return widget && widget->isEnabled();
}

void Autopilot::step() {
    Page* page = wizard_.currentPage();
    if (page && wizard_.currentId() == PageId::Form7) photographTuning(*page);
    if (page) photographRunningPage(*page);
    if (!page || page->working()) return;  // the page is talking to the unit
    if (page != actedOn_) {
        actedOn_ = page;
        stage_ = 0;
        waitedForActive_ = 0;
    }
    // Under a window manager a new page becomes active a moment after it shows; keys typed
    // before that reach no box. A few steps' wait, then on as a person would.
    if (!page->isActiveWindow() && waitedForActive_++ < kMostStepsToActivate) {
        page->activateWindow();
        return;
    }
    const PageRow& row = rowOf(wizard_.currentId());
    const QString next = QString::fromLatin1(row.nextButton);
    switch (row.autopilot) {
        case AutopilotStep::GoOn:
            photographPage(*page);
            goOn(next);
            break;
        case AutopilotStep::GoOnOnceEnabled:
            if (enabled(next)) {
                photographPage(*page);
                goOn(next);
            }
            break;
        case AutopilotStep::OpenFirstChannel:
            openFirstChannel(*page, next);
            break;
        case AutopilotStep::FillSettings:
            fillCustomerSettings(next);
            break;
        case AutopilotStep::Commission:
            commission();
            break;
        case AutopilotStep::RunsByItself:
            break;
    }
}

void Autopilot::openFirstChannel(Page& page, const QString& settings) {
    // Loaded (step() waits while the page reads the channels); give the page's one-shot
    // timer time to judge the channels first.
    if (++stage_ <= 6) return;
    photographPage(page);
    // Channel 1's SETTINGS is no next button: the keyboard reaches it with Tab.
    if (!choices_.keyboardOnly) {
        click(settings);
    } else if (tabTo(page.findChild<QWidget*>(settings))) {
        hands::press(Qt::Key_Space);
    }
}

void Autopilot::fillCustomerSettings(const QString& next) {
    if (stage_ > 0) return;  // one try per visit: a refusal stays on the page for a person to see
    stage_ = 1;
    Page* page = wizard_.currentPage();
    page->activateWindow();  // as the window manager does for a new window
    // The frequency from the list as a person picks it; one the list lacks is typed in its box.
    if (auto* combo = page->findChild<QComboBox*>(QStringLiteral("Combo1"))) pickFrequency(combo);
    if (auto* depth = page->findChild<QLineEdit*>(QStringLiteral("Text2"))) {
        choices_.keyboardOnly ? (void)tabTo(depth) : hands::click(depth);
        hands::retype(choices_.minDepth);
    }
    choose(choices_.narrowBeam ? QStringLiteral("Option8") : QStringLiteral("Option9"));
    choose(QStringLiteral("Option%1").arg(4 + choices_.powerClass));
    photographPage(*page);
    if (wizard_.currentPage() == page) goOn(next);
}

// A person opens the list (a click on its arrow, or Alt+Down) and goes down it with the arrow
// keys; a frequency the list lacks is typed into the box.
void Autopilot::pickFrequency(QComboBox* combo) {
    if (!choices_.keyboardOnly) {
        if (hands::pick(combo, choices_.frequency)) return;
        hands::click(combo);
        hands::retype(choices_.frequency);
        return;
    }
    if (!tabTo(combo)) return;
    const int row = combo->findText(choices_.frequency, Qt::MatchExactly);
    if (row < 0) {
        hands::retype(choices_.frequency);
        return;
    }
    hands::press(Qt::Key_Down, Qt::AltModifier);
    for (int guard = 0; guard <= combo->count() && combo->view()->currentIndex().row() != row;
         ++guard)
        hands::press(combo->view()->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    hands::press(Qt::Key_Return);
}

bool Autopilot::goOn(const QString& name) {
    if (!choices_.keyboardOnly) return click(name);
    QAbstractButton* button = usable(name, QStringLiteral("Enter for "));
    if (!button) return false;
    button->window()->activateWindow();
    hands::press(Qt::Key_Return);
    return true;
}

bool Autopilot::tabTo(QWidget* target) {
    return target && tabUntil(*target->window(), [target](QWidget* focus) {
               return focus == target || focus->focusProxy() == target;
           });
}

bool Autopilot::tabUntil(QWidget& window, const std::function<bool(QWidget*)>& arrived) {
    window.activateWindow();
    // Bounded by the window's controls: a target out of the chain is never reached.
    const auto controls = window.findChildren<QWidget*>().size();
    for (qsizetype i = 0; i <= controls; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && arrived(focus)) return true;
        hands::press(Qt::Key_Tab);
    }
    return false;
}

void Autopilot::choose(const QString& name) {
    if (!choices_.keyboardOnly) {
        click(name);
        return;
    }
    auto* wanted = wizard_.currentPage()->findChild<QRadioButton*>(name);
    if (!wanted || wanted->isChecked()) return;
    // Tab into the option group, then Space on the wanted button or the arrows to it.
    QWidget* group = wanted->parentWidget();
    const auto inGroup = [group](QWidget* focus) {
        return qobject_cast<QRadioButton*>(focus) && focus->parentWidget() == group;
    };
    if (!tabUntil(*wanted->window(), inGroup)) return;
    const auto options = group->findChildren<QRadioButton*>().size();
    // The arrows go by where the buttons stand: down a column, along a row.
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        for (qsizetype i = 0; i < options && !wanted->hasFocus(); ++i) hands::press(arrow);
    }
    if (!wanted->isChecked()) hands::press(Qt::Key_Space);
}

void Autopilot::commission() {
    switch (stage_) {
        case 0:  // harbour test
            if (goOn(QStringLiteral("Command1"))) stage_ = 1;
            break;
        case 1:  // calibration at sea, once the harbour test is over
            if (goOn(QStringLiteral("Command2"))) stage_ = 2;
            break;
        case 2:
            if (visible(QStringLiteral("Label12"))) {
                photographPage(*wizard_.currentPage());
                photographHelp();
                completed_ = true;
                stage_ = 3;
                goOn(QStringLiteral("Command5"));  // Finish
            }
            break;
        default:
            break;
    }
}

void Autopilot::save(QWidget& window, const QString& file) {
    const bool saved = window.grab().save(file, "PNG");
    if (say)
        say(saved ? QStringLiteral("picture saved to %1").arg(file)
                  : QStringLiteral("the picture could not be saved to %1").arg(file));
}

void Autopilot::photographPage(Page& page) {
    const QString name = QString::fromLatin1(pageName(wizard_.currentId()));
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
    if (progress && progress->value() >= (id == PageId::Form7 ? 97 : 0)) photographPage(page);
}

// The help as the commissioning page's "?" opens it.
void Autopilot::photographHelp() {
    if (screenshotFolder.isEmpty() || !click(QStringLiteral("Command3"))) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QStringLiteral("HelpWindow") || !window->isVisible()) continue;
        save(*window, QDir(screenshotFolder).filePath(QStringLiteral("help.png")));
        window->close();
    }
}

void Autopilot::photographTuning(Page& page) {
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
    viewer.resize(900, 1400);
    return viewer.grab().save(file, "PNG");
}

}  // namespace kt
