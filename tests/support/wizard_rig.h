#pragma once
// The wizard against the simulated unit in virtual time: a clock, the unit and a GPS on
// COM ports, the in-memory link with its wire trace, messages recorded instead of shown,
// and files in a temporary folder.

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"
#include "tests/support/fake_tuning_data.h"
#include "wizard/page.h"
#include "wizard/wizard.h"
#include "worker/device_runner.h"

namespace kt::test {

// Messages the program showed, in order; each is answered with OK at once.
class RecordedMessages : public MessageSink {
public:
    struct Shown {
        QString title;
        QString text;
    };
    void show(const QString& title, const QString& text) override {
        shown.push_back({title, text});
        if (whileOpen) whileOpen(Shown{title, text});
    }
    bool ask(const QString& title, const QString& question) override {
        questions.push_back({title, question});
        return answer;
    }
    // Recorded as shown; answered with the next of `presses` (the button's index), else OK.
    int offer(const QString& title, const QString& text, const QStringList& buttons) override {
        offered.push_back(buttons);
        show(title, text);
        if (presses.empty()) return -1;
        const int pressed = presses.front();
        presses.erase(presses.begin());
        return pressed;
    }
    std::vector<Shown> shown;
    std::vector<QStringList> offered;  // the extra buttons of each offer, in order
    std::vector<int> presses;
    std::vector<Shown> questions;  // Yes/No questions, answered with `answer`
    bool answer = true;
    // Runs while a message waits for OK (a test can let time pass there, as a modal box does).
    std::function<void(const Shown&)> whileOpen;
    std::vector<QString> texts() const;
};

struct WizardRig {
    explicit WizardRig(int amplitudeSettleDelay = 2);
    ~WizardRig();

    // A new run of the program on the same folder, unit and ports (the wizard is made anew;
    // start() it or show a page).
    void newRun();
    // Makes the wizard show a page directly (as GoToPage from the page before it).
    void show(PageId id) { wizard->GoToPage(id); }
    template <typename P = Page>
    P* page() const { return qobject_cast<P*>(wizard->currentPage()); }
    // A control of the current page by its name (Command3, Label17, ...).
    template <typename W = QWidget>
    W* control(const QString& name) const {
        return wizard->currentPage() ? wizard->currentPage()->findChild<W*>(name) : nullptr;
    }
    // Clicks a button of the current page by name (fails the test if it is missing).
    void click(const QString& name);
    // The same with the mouse: a real press and release on the button.
    void press(const QString& name);
    // Advances virtual time, firing page timers on the way.
    void advance(Ms d) { clock.advance(d); }
    // Lets the log's writer write what is queued, and what it told from its thread (the box
    // of an unwritable log) reach the window thread.
    void settle() const;
    // The log's lines (without time stamps), in order.
    std::vector<QString> logMessages() const;
    QString logText() const;
    QString folder() const { return dir.path(); }

    QTemporaryDir dir;
    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::SimUnit unit;
    sim::MemoryLink link{clock, ports};
    RecordedMessages messages;
    InlineRunner runner{link, messages};
    // The windows "Save support file..." was pressed in, in order.
    std::vector<QWidget*> supportFileAsked;
    FakeTuningData tuning = typicalTuningData();
    std::unique_ptr<Log> log;
    std::unique_ptr<Wizard> wizard;

  private:
    int amplitudeSettleDelay_ = 2;
};

}  // namespace kt::test
