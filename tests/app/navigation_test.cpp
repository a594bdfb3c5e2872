#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "tests/support/wizard_rig.h"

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
