// Form5 and Form7 with their device work on the worker thread, as in the program: reports
// reach the widgets and plots, and the pages move on, only through the window thread.

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "link/commands.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/threaded_wizard.h"
#include "wizard_program/page_table.h"

using namespace kt;
using namespace kt::test;

TEST(TuningOnTheWorkerThread, SelfTestThenTuningReachTheirNextPages) {
    RealClock clock(200);  // pauses and timers two hundred times faster
    sim::SimPorts ports;
    sim::SimUnit unit;
    ports.attach(3, unit);
    RecordedMessages messages;
    FakeTuningData tuning = typicalTuningData();
    matchSimulatedFilters(tuning);
    ThreadedWizard program(clock, ports, messages, tuning);
    Wizard& wizard = program.wizard;
    registerPages(wizard);
    ProgramState& s = wizard.state();
    s.DevicePort = 3;
    s.SelectedChannel = 0;

    wizard.GoToPage(PageId::Form5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() == PageId::Form6; }, 60000));
    EXPECT_EQ(unit.loaded(cmd::SET_TEST_FREQUENCY), 799);  // the default set went in

    s.EchoFrequency = 200;
    s.ProcedureNo = 111;
    s.PowerCode = 2;
    wizard.GoToPage(PageId::Form7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.currentId() != PageId::Form7; }, 60000));
    EXPECT_EQ(wizard.currentId(), PageId::Form8);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(unit.stored().frequency[0], 200);
    EXPECT_EQ(unit.stored().registers.at(cmd::SET_RF_GAIN), 113);

    wizard.endProgram();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.ended(); }, 20000));
    EXPECT_TRUE(unit.released());
}
