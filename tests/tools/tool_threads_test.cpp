// The tools as their programs run them: device work on the worker thread while the window
// stays up, and ktgain's load over a real serial port (a pseudo-terminal).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>

#include "link/serial_link.h"
#include "link/settings_files.h"
#include "tests/support/pty.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

template <typename Done>
bool spinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A worker thread whose link talks to the rig's simulated unit in virtual time.
struct SimWorker {
    explicit SimWorker(ToolRig& t)
        : runner(
              [&t, this] {
                  auto made = std::make_unique<sim::MemoryLink>(t.base.clock, t.base.ports);
                  link = made.get();
                  return made;
              },
              t.base.messages),
          env{runner, *t.base.log, t.base.folder()} {}
    std::atomic<sim::MemoryLink*> link{nullptr};
    ThreadedRunner runner;
    ToolEnvironment env;
};

}  // namespace

TEST(ToolOnWorker, WindowIsUpAtOnceAndSaysItIsReadingUntilTheUnitHasBeenRead) {
    ToolRig t;
    t.unitStarts(1, {38, 50, 0, 0});
    SimWorker worker(t);
    ChannelWindow window(worker.env);
    bool finished = false;
    QObject::connect(&window, &ToolWindow::finished, [&] { finished = true; });
    window.show();
    window.load();

    // Nothing has come back from the worker yet.
    EXPECT_EQ(textOf(window, "Status"), "Reading the unit...");
    EXPECT_FALSE(control<QWidget>(window, "Status")->isHidden());
    EXPECT_FALSE(control<QWidget>(window, "Command1")->isEnabled());

    ASSERT_TRUE(spinUntil([&] { return control<QWidget>(window, "Command1")->isEnabled(); }));
    EXPECT_TRUE(control<QWidget>(window, "Status")->isHidden());
    EXPECT_EQ(textOf(window, "Label9"), "2");
    EXPECT_EQ(textOf(window, "Text2"), "50");

    click(window, "Option1");
    click(window, "Command1");
    EXPECT_FALSE(control<QWidget>(window, "Command1")->isEnabled());  // no second FINISH meanwhile
    ASSERT_TRUE(spinUntil([&] { return finished; }));
    const std::vector<int> bytes = worker.link.load()->trace().bytes();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<int>(bytes.end() - 4, bytes.end()), (std::vector<int>{114, 0, 113, 33}));
    EXPECT_FALSE(worker.link.load()->isOpen());
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"New Channel selected is0"}));
}

TEST(ToolOnWorker, ClosingWhileReadingReleasesClosesAndEnds) {
    ToolRig t;
    t.unitStarts(1, {38, 50, 0, 0});
    SimWorker worker(t);
    GainWindow window(worker.env);
    bool finished = false;
    QObject::connect(&window, &ToolWindow::finished, [&] { finished = true; });
    window.show();
    window.load();
    window.close();

    ASSERT_TRUE(spinUntil([&] { return finished; }));
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(t.base.messages.shown.empty());  // stopping is not a failure
    ASSERT_NE(worker.link.load(), nullptr);
    EXPECT_FALSE(worker.link.load()->isOpen());
    EXPECT_EQ(worker.link.load()->trace().bytes().back(), 33);
}

TEST(ToolOnWorker, GainLoadReachesAPseudoTerminalAt4800WithoutFlowControl) {
    Pty pty;
    ToolRig t;                // the program folder with comms.ini naming COM3
    sim::VirtualClock clock;  // pauses pass at once; the line itself is real
    ThreadedRunner runner(
        [&] {
            return std::make_unique<SerialLink>(clock, PortMap({{3, pty.slavePath}}));
        },
        t.base.messages);
    Log log(t.base.folder() + "/log.txt", clock);
    GainWindow window(ToolEnvironment{runner, log, t.base.folder()});
    bool finished = false;
    QObject::connect(&window, &ToolWindow::finished, [&] { finished = true; });
    window.show();
    window.load();
    ASSERT_TRUE(spinUntil([&] { return control<QWidget>(window, "Command1")->isEnabled(); }));

    const termios line = pty.slaveSettings();
    EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B4800));
    EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B4800));
    EXPECT_FALSE(line.c_iflag & IXON);
    EXPECT_FALSE(line.c_iflag & IXOFF);
    EXPECT_FALSE(line.c_cflag & CRTSCTS);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(line.c_cflag & PARENB);
    EXPECT_FALSE(line.c_cflag & CSTOPB);
    // ATTENTION, the active channel asked twice, channel 1 selected (nobody answered), its
    // frequency, ATTENTION twice and the gain.
    const char load[] = {32, 115, 32, 115, 32, 32, 114, 0, 113, 117, 32, 32, 105};
    EXPECT_EQ(pty.readAll(), std::string(load, sizeof load));
    EXPECT_EQ(textOf(window, "Label8"), "Can't find ");
    EXPECT_EQ(textOf(window, "Label10"), "Can't get");
    EXPECT_TRUE(t.base.messages.shown.empty());

    window.close();
    ASSERT_TRUE(spinUntil([&] { return finished; }));
    EXPECT_EQ(pty.readAll(), "!");
    log.flush();  // the tool's own log, on the rig's file
    EXPECT_EQ(t.base.logMessages(), (std::vector<QString>{"Final Gimble Gain set "}));
}
