// Form3 and Form4 with their device work on the worker thread, as in the program: the
// results reach the widgets, and the pages move on, only through the window thread.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/hands.h"
#include "pages/page_registry.h"
#include "sim/sim_gps.h"
#include "tests/support/threaded_wizard.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

TEST(PagesOnTheWorkerThread, DetectionThenChannelPageThenCalibration) {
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

    kt::hands::click(button("Command3"));
    ASSERT_EQ(wizard.currentId(), PageId::Form4);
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

    wizard.endProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.ended(); }, 20000));
    EXPECT_EQ(unit.working().activeChannel, 1);
}
