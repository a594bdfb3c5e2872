// Form3 and Form4 with their device work on the worker thread, as in the program: the
// results reach the widgets, and the pages move on, only through the window thread. The files
// the wizard writes on a click are synced to the disk: the worker writes them, never the
// window thread; log.txt is appended by the log's own writer, never by the window thread.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <mutex>

#include "frame/hands.h"
#include "link/settings_files.h"
#include "sim/sim_gps.h"
#include "tests/support/threaded_wizard.h"
#include "tests/support/wizard_rig.h"
#include "wizard_program/page_table.h"

using namespace kt;
using namespace kt::test;

namespace {
// The name of each file written, and whether the window thread wrote it.
class WrittenFiles {
  public:
    WrittenFiles() {
        setFileWriteWatcher([this, window = QThread::currentThread()](const QString& path) {
            std::lock_guard lock(mutex_);
            written_.push_back({path.section(u'/', -1), QThread::currentThread() == window});
        });
    }
    ~WrittenFiles() { setFileWriteWatcher({}); }
    struct Written {
        QString name;
        bool byWindow;
    };
    std::vector<Written> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    std::mutex mutex_;
    std::vector<Written> written_;
};
}  // namespace

TEST(PagesOnTheWorkerThread, DetectionThenChannelPageThenCalibration) {
    WrittenFiles files;
    RealClock clock(100);  // pauses and timers a hundred times faster
    sim::SimPorts ports;
    sim::SimUnit unit;
    sim::SimGps gps;
    unit.storedForSetup().frequency = {0, 50, 0, 0};
    unit.powerCycle();
    ports.attach(1, gps);
    ports.attach(3, unit);
    RecordedMessages messages;
    FakeTuningData tuning = typicalTuningData();
    ThreadedWizard program(clock, ports, messages, tuning);
    Wizard& wizard = program.wizard;
    registerPages(wizard);

    auto label = [&](const char* name) {
        return wizard.currentPage()->findChild<QLabel*>(name)->text();
    };
    auto button = [&](const char* name) {
        return wizard.currentPage()->findChild<QPushButton*>(name);
    };

    wizard.GoToPage(PageId::Form3);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label("Label20") == "1" && button("Command3")->isEnabled(); }, 20000));
    EXPECT_EQ(label("Label19"), "3");
    EXPECT_EQ(label("Label14"), "1 , 3 , ");

    // A second click while the settings files are being written starts no second write.
    QPushButton* next = button("Command3");
    kt::hands::click(next);
    kt::hands::click(next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == PageId::Form4; }, 20000));
    EXPECT_EQ(wizard.currentPage()->windowTitle(), "Loading Channel Selection Page Please Wait..");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wizard.currentPage()->windowTitle() == "Tavrin KT"; }, 20000));
    EXPECT_TRUE(button("Command6")->isEnabled());
    EXPECT_FALSE(button("Command5")->isEnabled());

    kt::hands::click(button("Command6"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == PageId::Form8; }, 20000));
    EXPECT_EQ(wizard.state().SelectedChannel, 1);
    EXPECT_EQ(wizard.state().EchoFrequency, 50);
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return button("Command6")->isEnabled(); }, 20000));
    kt::hands::click(button("Command6"));  // "Save Report"
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.shown.size() == 1; }, 20000));
    EXPECT_TRUE(messages.shown[0].text.startsWith("The installation report so far is saved as"));

    kt::hands::click(button("Command5"));  // Finish: the report again, then the last box
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.ended(); }, 20000));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.contains("The report of this installation is saved as"));
    EXPECT_EQ(unit.working().activeChannel, 1);

    program.log.flush();
    QStringList names;
    bool logged = false;
    for (const auto& file : files.written()) {
        EXPECT_FALSE(file.byWindow) << file.name.toStdString() << " written on the window thread";
        if (file.name == "log.txt")
            logged = true;  // each time the log's writer appends, in between the others
        else
            names << file.name;
    }
    EXPECT_TRUE(logged);
    // The report's name is taken by making it empty at the first save, then it is written.
    const QString report = QFileInfo(wizard.reportPath()).fileName();
    EXPECT_EQ(names, QStringList({"comms.ini", "comms.ini", "banks.ini", report, report, report}));
}
