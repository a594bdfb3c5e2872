#pragma once
// Plays the technician through a whole installation on the simulated unit: every click goes
// through the same widgets a person uses. For demonstrations and the whole-installation test.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "wizard/wizard.h"

class QAbstractButton;
class QComboBox;
class QTimer;

namespace kt {

struct AutopilotChoices {
    QString frequency = QStringLiteral("200");  // kHz, as chosen in the frequency list
    QString minDepth = QStringLiteral("3");     // metres
    bool narrowBeam = true;                     // <=15 degrees
    int powerClass = 2;                         // 1: up to 1 kW, 2: up to 3 kW, 3: up to 10 kW
    bool keyboardOnly = false;                  // Tab, Space, Enter, arrows and typing; no mouse
};

// A picture of the top of the installation report as Qt's rich-text viewer shows it.
bool saveReportPicture(const QString& reportPath, const QString& file);

class Autopilot : public QObject {
    Q_OBJECT
  public:
    Autopilot(Wizard& wizard, AutopilotChoices choices);
    ~Autopilot() override;
    // Steps every 50 ms on the window's timer.
    void start();
    // One look at the current page and at most one click; a run in virtual time calls it
    // from its own timer instead of start().
    void step();
    bool completed() const { return completed_; }
    // What the autopilot did, one line a step (printed as it goes).
    std::function<void(const QString&)> say;
    // When set: a picture of the window, saved near the end of the tuning (for the README).
    QString screenshotFile;
    // When set: a picture of every page as the autopilot is about to leave it, and of the
    // help window, saved into this folder as <page>.png and help.png.
    QString screenshotFolder;

  private:
    // Goes on with the page's next button: a click, or Enter from the keyboard.
    bool goOn(const QString& name);
    bool click(const QString& name);
    // The current page's button if it can be pressed, told as `how` it is pressed.
    QAbstractButton* usable(const QString& name, const QString& how) const;
    // Tab until the focus is on `target`; false when it is not in the focus chain.
    bool tabTo(QWidget* target);
    bool tabUntil(QWidget& window, const std::function<bool(QWidget*)>& arrived);
    // The option button as a person chooses it: a click, or Tab into its group and arrows.
    void choose(const QString& name);
    void pickFrequency(QComboBox* combo);
    bool visible(const QString& name) const;
    bool enabled(const QString& name) const;
    void openFirstChannel(Page& page, const QString& settings);
    void fillCustomerSettings(const QString& next);
    void commission();
    void photographTuning(Page& page);
    void photographPage(Page& page);
    void photographRunningPage(Page& page);
    void photographHelp();
    void save(QWidget& window, const QString& file);

    Wizard& wizard_;
    AutopilotChoices choices_;
    std::unique_ptr<QTimer> timer_;
    QObject* actedOn_ = nullptr;  // the page instance the current stage belongs to
    int stage_ = 0;
    int waitedForActive_ = 0;  // steps the current page has waited to become the active window
    static constexpr int kMostStepsToActivate = 40;
    bool completed_ = false;
    bool photographed_ = false;
    QStringList pagesPhotographed_;
};

}  // namespace kt
