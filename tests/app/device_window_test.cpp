// The window frame pages and tools share: its run state decides what takes keys and clicks,
// the keys go back to the work afterwards, and a close asks, stops, then unloads.

#include "frame/device_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "frame/hands.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"
#include "tests/support/stoppable.h"

using namespace kt;

namespace {

class AnsweringMessages : public MessageSink {
  public:
    void show(const QString&, const QString& text) override { shown.push_back(text); }
    bool ask(const QString&, const QString& question) override {
        asked.push_back(question);
        return answer;
    }
    bool answer = true;
    std::vector<QString> shown;
    std::vector<QString> asked;
};

// "Start" runs `work` (long work when `long_` is set); the support button stays live.
class WorkWindow : public DeviceWindow {
  public:
    explicit WorkWindow(DeviceRunner& device) : DeviceWindow(device) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(entry);
        layout->addWidget(start);
        layout->addWidget(support);
        keepLive(support);
        connect(start, &QPushButton::clicked, this, [this] { begin(); });
        connect(support, &QPushButton::clicked, this, [this] { ++supportPressed; });
    }
    using DeviceWindow::RunState;
    using DeviceWindow::waitForFirstWork;
    // Work the window starts by itself, as a tool reads the unit when it opens.
    void startWork() { begin(); }

    QLineEdit* entry = new QLineEdit;
    QPushButton* start = new QPushButton(QStringLiteral("Start"));
    QPushButton* support = new QPushButton(QStringLiteral("Save support file..."));
    DeviceWork work;
    bool long_ = false;
    int done = 0;
    int supportPressed = 0;
    std::vector<QString> failures;
    int unloads = 0;
    bool ended = false;

  protected:
    bool closesNow() const override { return ended; }
    void endWindow() override {
        device().run(
            this, [this](Link&) { ++unloads; },
            [this] {
                ended = true;
                hide();
            });
    }

  private:
    void begin() {
        auto done = [this] { ++this->done; };
        auto failed = [this](const Phrase& error) { failures.push_back(error.english()); };
        if (long_) {
            queueLongWork({QStringLiteral("The test is still running. Stop it now?"),
                           QStringLiteral("Testing"), QStringLiteral("Nothing is stored.")},
                          work, done, failed);
        } else {
            queueWork({}, work, done, failed);
        }
    }
};

struct Rig {
    Rig() {
        window.show();
        QApplication::setActiveWindow(&window);
        window.start->setFocus();
    }
    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::MemoryLink link{clock, ports};
    AnsweringMessages messages;
    InlineRunner runner{link, messages};
    WorkWindow window{runner};
};

using State = WorkWindow::RunState;

}  // namespace

TEST(DeviceWindow, TheRunStateDecidesWhatTakesInput) {
    Rig rig;
    WorkWindow& window = rig.window;
    struct Case {
        const char* legend;
        bool fails;
        State after;
    };
    const Case cases[] = {
        {"goes through", false, State::Done},
        {"fails", true, State::Failed},
    };
    EXPECT_EQ(window.runState(), State::Idle);
    EXPECT_TRUE(window.start->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend);
        window.failures.clear();
        window.done = 0;
        bool ran = false;
        window.work = [&](Link& link) {
            link.Delay(1);
            ran = true;
            EXPECT_EQ(window.runState(), State::Running);
            EXPECT_FALSE(window.start->isEnabled());
            EXPECT_FALSE(window.entry->isEnabled());
            EXPECT_TRUE(window.support->isEnabled());
            hands::click(window.entry);
            hands::type("7");
            hands::click(window.support);  // changes nothing in the unit: still usable
            if (c.fails) throw std::runtime_error("line lost");
        };
        hands::press(Qt::Key_Space);  // the focus is on Start
        ASSERT_TRUE(ran);
        EXPECT_EQ(window.runState(), c.after);
        EXPECT_EQ(window.entry->text(), "");
        EXPECT_EQ(window.done, c.fails ? 0 : 1);
        EXPECT_EQ(window.failures,
                  c.fails ? std::vector<QString>{"line lost"} : std::vector<QString>{});
        EXPECT_TRUE(window.start->isEnabled());
        EXPECT_TRUE(window.entry->isEnabled());
        // The click on the support button moved the keys there; they go back to the work.
        EXPECT_EQ(QApplication::focusWidget(), window.start);
    }
    EXPECT_EQ(window.supportPressed, 2);
}

// A close during long work asks first. "No" leaves the work alone; "Yes" stops it at its next
// stop point, tells no failure for the stop, keeps the controls off and unloads.
TEST(DeviceWindow, ClosingDuringLongWorkAsksThenStopsAndUnloads) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Rig rig;
        WorkWindow& w = rig.window;
        rig.messages.answer = yes;
        w.long_ = true;
        bool pastStop = false;
        w.work = [&](Link& link) {
            link.Delay(1);
            w.close();
            EXPECT_EQ(w.runState(), yes ? State::Stopping : State::Running);
            test::asStoppable(link, [&] { link.stopPoint(); });
            pastStop = true;
        };
        hands::click(w.start);
        ASSERT_EQ(rig.messages.asked.size(), 1u);
        EXPECT_TRUE(rig.messages.asked[0].startsWith("The test is still running. Stop it now?"));
        EXPECT_EQ(pastStop, !yes);
        EXPECT_EQ(w.failures, std::vector<QString>{});
        EXPECT_EQ(w.unloads, yes ? 1 : 0);
        EXPECT_EQ(w.runState(), yes ? State::Stopping : State::Done);
        EXPECT_EQ(w.start->isEnabled(), !yes);
        EXPECT_EQ(w.isVisible(), !yes);
    }
}

// Without long work nothing is asked: the window goes once the unload has run.
TEST(DeviceWindow, ClosingWhileIdleUnloadsWithoutAsking) {
    Rig rig;
    WorkWindow& window = rig.window;
    window.close();
    EXPECT_TRUE(rig.messages.asked.empty());
    EXPECT_EQ(window.unloads, 1);
    EXPECT_TRUE(window.ended);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.start->isEnabled());
}

// A tool reads the unit before anything can be done: a read that fails leaves its buttons off
// (the tool ends after telling why); only work that went through opens them.
TEST(DeviceWindow, AWindowThatWaitsForItsFirstWorkOpensOnlyOnceOneWentThrough) {
    Rig rig;
    WorkWindow& window = rig.window;
    window.waitForFirstWork();
    EXPECT_FALSE(window.start->isEnabled());
    EXPECT_TRUE(window.support->isEnabled());
    window.work = [](Link&) { throw std::runtime_error("no device"); };
    window.startWork();
    EXPECT_EQ(window.runState(), State::Failed);
    EXPECT_FALSE(window.start->isEnabled());
    window.work = [](Link& link) { link.Delay(1); };
    window.startWork();
    EXPECT_EQ(window.runState(), State::Done);
    EXPECT_TRUE(window.start->isEnabled());
}
