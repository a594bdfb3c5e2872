#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "frame/hands.h"
#include "sim/sim_gps.h"
#include "tests/support/wizard_rig.h"
#include "wizard_program/page_table.h"
#include "wizard_program/simulation.h"

using namespace kt;
using namespace kt::test;

TEST(Navigation, StartUpValuesAndSplashGivesWayToForm1After5s) {
    WizardRig rig;
    rig.wizard->start();
    const ProgramState& s = rig.wizard->state();
    EXPECT_EQ(s.DevicePort, 1);
    EXPECT_EQ(s.GpsPort, 2);
    EXPECT_EQ(s.SystemType, 1);
    EXPECT_EQ(s.PowerCode, 2);
    EXPECT_EQ(s.ChannelCount, 4);
    EXPECT_EQ(rig.wizard->currentId(), PageId::Splash);
    EXPECT_EQ(rig.control<QLabel>("Label4")->text(), "Platform :    Windows");
    rig.advance(Ms(4999));
    EXPECT_EQ(rig.wizard->currentId(), PageId::Splash);
    rig.advance(Ms(1));
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form1);
    EXPECT_EQ(rig.page()->windowTitle(), "TavrinKT");
}

TEST(Navigation, Form1OptionsAreDecoration) {
    WizardRig rig;
    rig.show(PageId::Form1);
    auto* first = rig.control<QRadioButton>("Option1");
    auto* other = rig.control<QRadioButton>("Option7");
    ASSERT_TRUE(first && other);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(other->isEnabled());
    rig.click("Command1");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form2);
}

// The options mark the steps: no key or click reaches them, so Tab and Enter stay with the
// way on.
TEST(Navigation, Form1StepMarksTakeNoKeys) {
    WizardRig rig;
    rig.show(PageId::Form1);
    QApplication::setActiveWindow(rig.page());
    auto* next = rig.control<QWidget>("Command1");
    ASSERT_EQ(QApplication::focusWidget(), next);
    const QList<QRadioButton*> marks = rig.page()->findChildren<QRadioButton*>();
    ASSERT_EQ(marks.size(), 14);
    for (int i = 0; i < 3; ++i) {
        hands::press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    for (QRadioButton* mark : marks) {
        QTest::mouseClick(mark, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), next) << mark->objectName().toStdString();
    }
    EXPECT_TRUE(rig.control<QRadioButton>("Option1")->isChecked());
    hands::press(Qt::Key_Return);
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form2);
}

TEST(Navigation, Form2WarningBlinksEverySecond) {
    WizardRig rig;
    rig.show(PageId::Form2);
    EXPECT_EQ(rig.page()->windowTitle(), "Tavrin KT");
    auto* warning = rig.control<QLabel>("Label9");
    EXPECT_FALSE(warning->isHidden());
    rig.advance(Ms(1000));
    EXPECT_TRUE(warning->isHidden());
    rig.advance(Ms(1000));
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(rig.control<QLabel>("Label22")->text(),
              "USB driver files are located in Tavrin KT Installation CD root directory\\USB_Driver ");
    EXPECT_EQ(rig.control<QLabel>("Label4")->text(), "INSTRUCTIONS :    ");
    rig.click("Command1");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form1);
}

TEST(Navigation, HelpWithoutHelpFileLeavesThePageAsItWas) {
    WizardRig rig;
    rig.show(PageId::Form2);
    rig.click("Command2");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form2);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(Navigation, ClosingTheWindowEndsTheProgram) {
    WizardRig rig;
    rig.show(PageId::Form2);
    rig.page()->close();
    EXPECT_TRUE(rig.wizard->ended());
    EXPECT_EQ(rig.wizard->currentPage(), nullptr);
}

namespace {

void clickButton(WizardRig& rig, const char* name) {
    auto* button = rig.control<QPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Where a control stands relative to another of the same page.
QPoint offset(WizardRig& rig, const char* from, const char* to) {
    QWidget* page = rig.page();
    return rig.control<QWidget>(to)->mapTo(page, QPoint(0, 0)) -
           rig.control<QWidget>(from)->mapTo(page, QPoint(0, 0));
}

}  // namespace

// Every page opens where the last one stood, at the same size, so the buttons do not jump;
// a window the technician moved or enlarged stays so from page to page. The practice banner
// takes its room inside the window, not by growing it at every page.
TEST(Navigation, EveryPageOpensWhereTheLastOneStood) {
    for (bool practice : {false, true}) {
        WizardRig rig;
        if (practice) markPracticePages(*rig.wizard, "PRACTICE: simulated Tavrin KT and GPS");
        sim::SimGps gps;
        rig.ports.attach(1, gps);
        rig.ports.attach(3, rig.unit);
        rig.unit.storedForSetup().frequency = {200, 0, 0, 0};
        rig.unit.powerCycle();
        rig.show(PageId::Form1);
        QRect window = rig.page()->geometry();
        EXPECT_GE(window.width(), rig.page()->sizeHint().width());

        const std::pair<const char*, PageId> steps[] = {
            {"Command1", PageId::Form2}, {"Command3", PageId::Form3}, {"Command3", PageId::Form4},
            {"Command1", PageId::Form6}, {"Command1", PageId::Form4}, {"Command10", PageId::Form3}};
        for (const auto& [button, next] : steps) {
            rig.advance(Ms(10000));  // detection finds the unit; the channel page has loaded
            clickButton(rig, button);
            ASSERT_EQ(rig.wizard->currentId(), next) << button;
            EXPECT_EQ(rig.page()->geometry(), window) << pageName(next) << " practice " << practice;
            if (next == PageId::Form2) {  // the technician moves and enlarges the window
                window = QRect(window.topLeft() + QPoint(40, 30), window.size() + QSize(200, 100));
                rig.page()->setGeometry(window);
            }
        }
    }
}

// An enlarged page keeps its controls together: each step's picture stays over its option.
TEST(Navigation, AnEnlargedPageKeepsItsControlsTogether) {
    WizardRig rig;
    rig.show(PageId::Form1);
    QWidget* page = rig.page();
    QApplication::processEvents();
    const QPoint pictureToOption = offset(rig, "Image1", "Option1");
    const QPoint firstToLastStep = offset(rig, "Image1", "Image14");
    page->resize(page->size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_LE((offset(rig, "Image1", "Option1") - pictureToOption).manhattanLength(), 3);
    EXPECT_LE((offset(rig, "Image1", "Image14") - firstToLastStep).manhattanLength(), 3);
}

// Every page has one row of names and one row of how it is built; the names find their page
// back by the form name the logs and kt-journal use.
TEST(PageTable, EveryPageHasItsNamesAndItsFactory) {
    for (const PageNames& names : allPageNames()) {
        SCOPED_TRACE(names.form);
        EXPECT_EQ(rowOf(names.id).id, names.id);
        EXPECT_TRUE(rowOf(names.id).build);
        ASSERT_NE(pageWithForm(names.form), nullptr);
        EXPECT_EQ(pageWithForm(names.form)->id, names.id);
    }
    EXPECT_EQ(wizardPages().size(), allPageNames().size());
    EXPECT_EQ(pageWithForm("Form9"), nullptr);
}
