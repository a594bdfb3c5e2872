// The unit's replies are binary: every byte value, 17 and 19 among them, must cross a real
// serial port opened with the programs' own settings unchanged, and must never stop the line.
// The simulated unit is served on a pseudo-terminal in sped-up real time; one served unit
// and one worker link are reused for every value.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <cmath>
#include <thread>

#include "frame/hands.h"
#include "link/commands.h"
#include "link/numbers.h"
#include "link/serial_link.h"
#include "sim/pty_server.h"
#include "tests/support/fake_tuning_data.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"
#include "wizard/wizard.h"
#include "wizard_program/page_table.h"

using namespace kt;
using namespace kt::test;

namespace {

// Fast enough for hundreds of loads, slow enough that the serving thread keeps up.
constexpr double kSpeed = 1000;

// Handles the window's events until `done` holds (at most 20 s); closer to the moment than
// QTest::qWaitFor, which sleeps 10 ms between looks.
template <typename Done>
bool waitFor(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// The tool's folder and unit from ToolRig, the unit served on a pseudo-terminal as COM3,
// reached through the real serial link on a worker thread.
struct ServedTools {
    ServedTools() { clock.setPauseWatcher(&server); }

    // Changes the unit's stored settings and restarts it, with the server's hands off it.
    template <typename Fn>
    void unitStarts(Fn&& change) {
        server.withDevice([&](sim::SimDevice&) {
            change(t.unit.storedForSetup());
            t.unit.powerCycle();
        });
    }
    template <typename Fn>
    auto unit(Fn&& look) {
        return server.withDevice([&](sim::SimDevice&) { return look(t.unit); });
    }

    // A tool's program run: the window shown and loaded, `use` once it is ready, then waits
    // for the tool to end. False when it did not get that far.
    template <typename Window, typename Use>
    bool run(Use use) {
        Window window(env);
        bool finished = false;
        QObject::connect(&window, &ToolWindow::finished, [&] { finished = true; });
        window.show();
        window.load();
        if (!waitFor([&] { return window.ready(); })) return false;
        use(window);
        // Ended once the port is closed and the server has handed the unit every byte.
        return waitFor([&] { return finished && !server.clientConnected(); });
    }

    ToolRig t;
    sim::PtyServer server{t.unit, kSpeed};
    RealClock clock{kSpeed};
    ThreadedRunner runner{[this] {
                              return std::make_unique<SerialLink>(
                                  clock, PortMap({{3, QString::fromStdString(server.path())}}));
                          },
                          t.base.messages};
    Log log{t.base.folder() + "/log.txt", clock};
    ToolEnvironment env{runner, log, t.base.folder()};
};

// A button pressed by a mouse click, once the tool takes clicks again.
void press(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_TRUE(button);
    ASSERT_TRUE(waitFor([&] { return button->isEnabled(); })) << name;
    hands::click(button);
}

// The nearest whole number, halves to the even neighbour (the default rounding mode).
int nearestEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Every stored gain is shown as its share of 255; "+" writes it raised by 10 % from within
// 5..230, and Accept stores what was written. A reply byte 17 or 19 is a gain like any other.
TEST(BinaryRepliesOverARealPort, KtgainShowsRaisesAndStoresEveryGainByte) {
    ServedTools s;
    for (int stored = 0; stored <= 255; ++stored) {
        SCOPED_TRACE("stored gain " + std::to_string(stored));
        s.unitStarts([&](sim::UnitSettings& u) {
            u.activeChannel = 0;
            u.frequency = {200, 0, 0, 0};
            u.registers[cmd::SET_GIMBAL_GAIN] = stored;
        });
        const double from = std::clamp(stored, 5, 230);
        const int raised = nearestEven(from + 0.1 * from);
        QString shown, written;
        ASSERT_TRUE(s.run<GainWindow>([&](GainWindow& window) {
            shown = textOf(window, "Label10");
            press(window, "Command1");
            ASSERT_TRUE(waitFor([&] { return window.ready(); }));
            written = textOf(window, "Label11");
            press(window, "Command3");
        }));

        EXPECT_EQ(shown, QString::number(nearestEven(stored * 100.0 / 255)));
        EXPECT_EQ(written, QString::number(nearestEven(raised * 100.0 / 255)));
        EXPECT_TRUE(s.t.base.messages.shown.empty())
            << s.t.base.messages.texts().front().toStdString();
        EXPECT_EQ(s.unit([](const sim::SimUnit& u) { return u.loaded(cmd::SET_GIMBAL_GAIN); }),
                  raised);
        EXPECT_EQ(s.unit([](const sim::SimUnit& u) {
            return u.stored().registers.at(cmd::SET_GIMBAL_GAIN);
        }),
                  raised);
        EXPECT_TRUE(s.unit([](const sim::SimUnit& u) { return u.released() && !u.midExchange(); }));
        s.log.flush();  // the tools' own log, on the rig's file
        EXPECT_EQ(s.t.base.logMessages().back(),
                  "Final Gimble Gain set " + formatGeneral(from + 0.1 * from));
        s.t.base.messages.shown.clear();
    }
}

// Every frequency byte on every channel, and every active channel: shown as read (0 and 255
// both mean "not set"), and FINISH makes the next channel active in the unit.
TEST(BinaryRepliesOverARealPort, KtchannelReadsEveryFrequencyByteAndEveryActiveChannel) {
    ServedTools s;
    for (int first = 0; first <= 255; first += 4) {
        const std::array<int, 4> frequency{first, first + 1, first + 2, first + 3};
        const int active = first / 4 % 4;
        const int chosen = (active + 1) % 4;
        SCOPED_TRACE("frequencies from " + std::to_string(first) + ", channel " +
                     std::to_string(active + 1) + " active");
        s.unitStarts([&](sim::UnitSettings& u) {
            u.activeChannel = active;
            u.frequency = frequency;
        });
        std::array<QString, 4> shown;
        QString activeShown;
        ASSERT_TRUE(s.run<ChannelWindow>([&](ChannelWindow& window) {
            activeShown = textOf(window, "Label9");
            for (int c = 0; c < 4; ++c)
                shown[c] = textOf(window, QStringLiteral("Text%1").arg(c + 1));
            hands::click(
                window.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(chosen + 1)));
            press(window, "Command1");
        }));

        EXPECT_EQ(activeShown, QString::number(active + 1));
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(shown[c], QString::number(frequency[c] == 255 ? 0 : frequency[c])) << c;
        }
        EXPECT_TRUE(s.t.base.messages.shown.empty())
            << s.t.base.messages.texts().front().toStdString();
        EXPECT_EQ(s.unit([](const sim::SimUnit& u) { return u.working().activeChannel; }), chosen);
        EXPECT_TRUE(s.unit([](const sim::SimUnit& u) { return u.released() && !u.midExchange(); }));
        s.log.flush();  // the tools' own log, on the rig's file
        EXPECT_EQ(s.t.base.logMessages().back(),
                  "New Channel selected is" + QString::number(chosen));
        s.t.base.messages.shown.clear();
    }
}

// The channel page reads the same bytes through its own opening of the port: frequencies and
// calibration flags of 17 and 19 on every channel, each channel active once.
TEST(BinaryRepliesOverARealPort, TheChannelPageReadsFrequenciesAndFlagsOf17And19) {
    ServedTools s;
    const std::array<int, 4> frequencies{17, 19, 18, 255};
    const std::array<int, 4> flags{19, 1, 17, 0};
    auto tuning = typicalTuningData();
    for (int active = 0; active < 4; ++active) {
        SCOPED_TRACE("channel " + std::to_string(active + 1) + " active");
        std::array<int, 4> frequency, calibrated;
        for (int c = 0; c < 4; ++c) {
            frequency[c] = frequencies[(c + active) % 4];
            calibrated[c] = flags[(c + active) % 4];
        }
        s.unitStarts([&](sim::UnitSettings& u) {
            u.activeChannel = active;
            u.frequency = frequency;
            u.calibrated = calibrated;
        });
        Wizard wizard(Environment{s.clock, s.runner, s.t.base.messages, s.log, tuning,
                                  s.t.base.folder(), s.t.base.folder(), AppSettings{}, 2,
                                  QString()});
        registerPages(wizard);
        wizard.state().DevicePort = 3;
        wizard.state().SystemType = 4;
        wizard.GoToPage(PageId::Form4);
        const QPointer<QWidget> page = wizard.currentPage();  // gone if the page gave up
        ASSERT_TRUE(waitFor([&] { return !page || page->windowTitle() == "Tavrin KT"; }));
        if (!page) {
            ADD_FAILURE() << s.t.base.messages.texts().front().toStdString();
            wizard.endProgram();
            waitFor([&] { return wizard.ended(); });
            return;
        }

        EXPECT_EQ(page->findChild<QLabel*>("Label18")->text(), QString::number(active + 1));
        for (int c = 0; c < 4; ++c) {
            const QString box = QStringLiteral("Text%1").arg(c + 1);
            EXPECT_EQ(page->findChild<QLineEdit*>(box)->text(),
                      QString::number(frequency[c] == 255 ? 0 : frequency[c]))
                << c;
            EXPECT_EQ(!page->findChild<QLabel*>(QStringLiteral("Label%1").arg(19 + c))->isHidden(),
                      calibrated[c] == 1)
                << c;
        }
        EXPECT_TRUE(s.t.base.messages.shown.empty())
            << s.t.base.messages.texts().front().toStdString();
        // The starting channel made current again, nothing owed.
        EXPECT_EQ(s.unit([](const sim::SimUnit& u) { return u.working().activeChannel; }), active);
        EXPECT_FALSE(s.unit([](const sim::SimUnit& u) { return u.midExchange(); }));

        // The program's end lets go of the unit the page left in command mode.
        wizard.endProgram();
        ASSERT_TRUE(waitFor([&] { return wizard.ended(); }));
        EXPECT_TRUE(waitFor([&] {
            return !s.server.clientConnected() &&
                   s.unit([](const sim::SimUnit& u) { return u.released(); });
        }));
    }
}
