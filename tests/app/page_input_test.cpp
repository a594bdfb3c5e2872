// A page takes a person's keys and clicks while no device work runs, and none while it runs:
// then every control that could act looks disabled, the help stays open to use, and what
// the page enabled meanwhile is given back when the work is over.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/hands.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

class BoxPage : public Page {
  public:
    explicit BoxPage(Wizard& wizard) : Page(wizard) {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(other),
                           static_cast<QWidget*>(help), static_cast<QWidget*>(next)})
            layout->addWidget(w);
        other->setEnabled(false);
        setHelpButton(help);
        setNextButton(next);
        connect(next, &QPushButton::clicked, this, [this] { ++nextPressed; });
        connect(other, &QPushButton::clicked, this, [this] { ++otherPressed; });
    }
    using Page::runDevice;

    QLineEdit* box = new QLineEdit;
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    QPushButton* help = new QPushButton(QStringLiteral("?"));
    QPushButton* next = new QPushButton(QStringLiteral("-->"));
    int nextPressed = 0;
    int otherPressed = 0;
};

struct PageInput : ::testing::Test {
    PageInput() {
        rig.wizard->registerPage(PageId::Form1, [](Wizard& w) { return new BoxPage(w); });
        rig.show(PageId::Form1);
        QApplication::setActiveWindow(page());
    }
    BoxPage* page() { return static_cast<BoxPage*>(rig.wizard->currentPage()); }
    WizardRig rig;
};

}  // namespace

TEST_F(PageInput, IdleThePageTakesTypingClicksAndEnter) {
    EXPECT_EQ(QApplication::focusWidget(), page()->next);  // opens ready to go on
    EXPECT_TRUE(page()->next->isDefault());
    hands::click(page()->box);
    hands::type("3.5");
    EXPECT_EQ(page()->box->text(), "3.5");
    hands::press(Qt::Key_Return);  // in a box: Enter goes on
    EXPECT_EQ(page()->nextPressed, 1);

    page()->other->setEnabled(true);
    page()->other->setFocus();
    hands::press(Qt::Key_Enter);  // on a button: Enter presses that button
    EXPECT_EQ(page()->otherPressed, 1);
    EXPECT_EQ(page()->nextPressed, 1);
}

TEST_F(PageInput, WhileWorkRunsInputsAreDisabledAndTakeNothing) {
    bool checked = false;
    page()->runDevice([&](Link& link) {
        link.Delay(1);
        checked = true;
        EXPECT_FALSE(page()->box->isEnabled());
        EXPECT_FALSE(page()->next->isEnabled());
        EXPECT_TRUE(page()->help->isEnabled());  // help changes nothing in the unit
        hands::click(page()->box);
        hands::type("9");
        hands::click(page()->next);
        hands::press(Qt::Key_Return);
        EXPECT_EQ(page()->box->text(), "");
        EXPECT_EQ(page()->nextPressed, 0);
        // The page enables a control on its own meanwhile: it stays off until the work is over.
        page()->other->setEnabled(true);
        EXPECT_FALSE(page()->other->isEnabled());
    });
    ASSERT_TRUE(checked);
    EXPECT_TRUE(page()->box->isEnabled());
    EXPECT_TRUE(page()->next->isEnabled());
    EXPECT_TRUE(page()->other->isEnabled());  // as the page asked while the work ran
    hands::click(page()->box);
    hands::type("9");
    EXPECT_EQ(page()->box->text(), "9");
}

TEST_F(PageInput, AControlThePageDisabledBeforeTheWorkStaysDisabledAfterIt) {
    page()->runDevice([](Link& link) { link.Delay(1); });
    EXPECT_FALSE(page()->other->isEnabled());
    hands::click(page()->other);
    EXPECT_EQ(page()->otherPressed, 0);
}

// The pages' own device work: every control that could act is disabled while it runs (the
// help stays live), and takes no click; afterwards the page takes clicks again.
TEST(PageWork, WhileAPageTalksToTheUnitOnlyItsHelpTakesClicks) {
    struct Case {
        PageId page;
        const char* help;
        std::function<void(WizardRig&)> startWork;
    };
    const Case cases[] = {
        {PageId::Form3, "Command2", [](WizardRig& rig) { rig.advance(Ms(2000)); }},     // a scan
        {PageId::Form4, "Command11", [](WizardRig& rig) { rig.show(PageId::Form4); }},  // load
        {PageId::Form8, "Command3", [](WizardRig& rig) { rig.click("Command1"); }},     // harbour
    };
    for (const Case& c : cases) {
        WizardRig rig;
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().EchoFrequency = 200;
        if (c.page != PageId::Form4) rig.show(c.page);
        int pauses = 0;
        std::vector<std::string> live;
        rig.clock.duringPause = [&](Ms) {
            if (pauses++ != 2) return;
            for (auto* control : rig.page()->findChildren<QAbstractButton*>()) {
                if (control->isEnabled() && control->objectName() != c.help)
                    live.push_back(control->objectName().toStdString());
                if (control->objectName() != c.help) hands::click(control);
            }
        };
        c.startWork(rig);
        rig.clock.duringPause = nullptr;
        EXPECT_GT(pauses, 2) << pageName(c.page);
        EXPECT_EQ(live, std::vector<std::string>{}) << pageName(c.page);
        EXPECT_EQ(rig.wizard->currentId(), c.page)
            << "a click went through on " << pageName(c.page);
        EXPECT_TRUE(rig.control<QWidget>(c.help)->isEnabled()) << pageName(c.page);
    }
}

// The channel page goes on with the active channel's SETTINGS (the first that can be pressed
// when the active channel's cannot): it has the keys once the channels are read, and Enter goes
// on to the settings or the self test, never back to the detection.
TEST(PageWork, TheChannelPageGoesOnWithTheActiveChannelsSettings) {
    struct Case {
        int active;
        int systemType;
        std::array<int, 4> frequency;
        const char* focused;
        PageId next;
        int selected;
    };
    const Case cases[] = {
        {0, 4, {0, 0, 0, 0}, "Command1", PageId::Form5, 0},    // a new unit: self test first
        {2, 4, {0, 0, 200, 0}, "Command3", PageId::Form6, 2},  // the active channel's
        {2, 1, {0, 0, 200, 0}, "Command1", PageId::Form6, 0},  // channel 3 cannot be set up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        WizardRig rig;
        rig.unit.storedForSetup().activeChannel = c.active;
        rig.unit.storedForSetup().frequency = c.frequency;
        rig.unit.powerCycle();
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().SystemType = c.systemType;
        rig.show(PageId::Form4);
        QApplication::setActiveWindow(rig.page());
        EXPECT_EQ(QApplication::focusWidget(), rig.control<QWidget>(c.focused));
        EXPECT_TRUE(rig.control<QPushButton>(c.focused)->isDefault());
        rig.advance(Ms(100));  // t1 judges the channels
        hands::press(Qt::Key_Return);
        EXPECT_EQ(rig.wizard->currentId(), c.next);
        EXPECT_EQ(rig.wizard->state().SelectedChannel, c.selected);
    }
}

// While the detection probes, and after a search that found nothing, the keys are on no
// control: Enter neither opens the help nor goes anywhere. F1 opens the help, also meanwhile.
TEST(PageWork, DetectionKeepsTheKeysOffTheHelp) {
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    rig.unit.faults().silent = true;  // probed, never found
    rig.ports.attach(3, rig.unit);
    rig.show(PageId::Form3);
    QApplication::setActiveWindow(rig.page());
    const auto helpShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "HelpWindow" && w->isVisible()) return true;
        return false;
    };
    const auto closeHelp = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "HelpWindow") w->close();
    };
    int pauses = 0;
    bool checked = false;
    rig.clock.duringPause = [&](Ms) {
        if (pauses++ != 0) return;
        checked = true;
        EXPECT_NE(QApplication::focusWidget(), rig.control<QWidget>("Command2"));
        hands::press(Qt::Key_Return);
        EXPECT_FALSE(helpShown()) << "Enter opened the help while probing";
        hands::press(Qt::Key_F1);
        EXPECT_TRUE(helpShown()) << "F1 while probing";
        closeHelp();
        QApplication::setActiveWindow(rig.page());
    };
    rig.advance(Ms(2000));  // the first scan
    rig.clock.duringPause = nullptr;
    ASSERT_TRUE(checked);
    rig.advance(Ms(60000));  // the last scan: nothing answered
    EXPECT_NE(QApplication::focusWidget(), rig.control<QWidget>("Command2"));
    hands::press(Qt::Key_Return);
    EXPECT_FALSE(helpShown());
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
}

// "Save support file...", "Save Report" and "?" only save or show: afterwards the keys are back
// on the way on, so Enter goes on instead of opening a second save or the help again.
TEST(PageWork, AfterASaveEnterGoesOnNotToASecondSave) {
    for (const char* save : {"SaveSupportFile", "Command6", "Command3"}) {  // and "?"
        SCOPED_TRACE(save);
        WizardRig rig;
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().EchoFrequency = 200;
        rig.show(PageId::Form8);
        QApplication::setActiveWindow(rig.page());
        rig.press(save);
        EXPECT_EQ(QApplication::focusWidget(), rig.control<QWidget>("Command1"));  // Harbour Test
        const std::size_t saves = rig.supportFileAsked.size();
        const std::size_t boxes = rig.messages.shown.size();
        hands::press(Qt::Key_Return);
        EXPECT_EQ(rig.supportFileAsked.size(), saves);
        EXPECT_EQ(rig.messages.shown.size(), boxes);
        EXPECT_TRUE(rig.wizard->installation().harbour.has_value()) << "Enter ran the harbour test";
    }
}

// Enter goes on, never back: on a page whose back button the technician has tabbed to, Enter
// presses the way on (Space and a click still go back). The customer settings, left empty,
// stay with their check's message.
TEST(PageWork, EnterOnTheBackButtonGoesOnNotBack) {
    struct Case {
        PageId page;
        const char* back;
        PageId wentOn;
    };
    const Case cases[] = {
        {PageId::Form2, "Command1", PageId::Form3},
        {PageId::Form4, "Command10", PageId::Form5},  // a new unit: the self test
        {PageId::Form6, "Command1", PageId::Form6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pageName(c.page));
        WizardRig rig;
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.show(c.page);
        QApplication::setActiveWindow(rig.page());
        rig.advance(Ms(100));  // the channel page judges its channels
        auto* back = rig.control<QWidget>(c.back);
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != back; ++tabs)
            hands::press(Qt::Key_Backtab);  // Shift+Tab: back through the buttons
        ASSERT_EQ(QApplication::focusWidget(), back);
        hands::press(Qt::Key_Return);
        EXPECT_EQ(rig.wizard->currentId(), c.wentOn);
    }
}
