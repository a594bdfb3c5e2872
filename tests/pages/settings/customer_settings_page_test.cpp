// Form6 on the wizard: its controls, the checks when a box is left, and the next button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "frame/hands.h"
#include "tests/support/speaking.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

// Readable texts in failure reports.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Each test gets a new fixture and so a new rig. SetUp sets SelectedChannel to 2, which Label27
// then shows as "3", and attaches the unit before the page is first shown.
class Form6Page : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.wizard->state().SelectedChannel = 2;
        rig.ports.attach(rig.wizard->state().DevicePort, rig.unit);  // the tuning page opens it
        open();
    }
    // Called again by tests that change the tuning data or the language, so the page is built
    // anew. A failed ASSERT here returns only from open, and the test goes on.
    void open() {
        rig.show(PageId::Form6);
        // Focus events reach only the active window.
        QApplication::setActiveWindow(rig.page());
        ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page(), 5000));
    }
    QLineEdit* box(const char* name) { return rig.control<QLineEdit>(name); }
    QComboBox* combo() { return rig.control<QComboBox>("Combo1"); }
    // Everything below is what the technician does: clicks, key presses, the list opened.
    void focus(const char* name) { hands::click(rig.control<QWidget>(name)); }
    // Clicks the control first so the keystrokes reach it, then replaces its whole text.
    void type(const char* name, const QString& text) {
        focus(name);
        hands::retype(text);
    }
    // Fails the test when hands::pick reports that the entry could not be chosen in the list.
    void pick(const char* frequency) { ASSERT_TRUE(hands::pick(combo(), frequency)) << frequency; }
    void choose(const char* option) { hands::click(rig.control<QRadioButton>(option)); }
    // One notch of the mouse wheel over the list, up (towards the first entry) or down.
    void wheel(int notches) {
        // The event is sent straight to the combo, bypassing the focus. The focus therefore stays
        // wherever it was, which is what the wheel test relies on.
        const QPointF at = combo()->rect().center();
        // 120 units of angle delta is one wheel notch, and a positive y scrolls up: wheel(1) sends
        // (0, 120).
        QWheelEvent event(at, combo()->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo(), &event);
    }
    // The application-wide focus widget, which is null when no window is active.
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Shared by all helpers. The tests reach the page's controls, the messages shown and the
    // tuning data through it.
    WizardRig rig;
};

}  // namespace

TEST_F(Form6Page, OpensWithItsTextsDefaultsAndTheFrequencyList) {
    EXPECT_EQ(rig.page()->windowTitle(), "Tavrin KT");
    const std::pair<const char*, const char*> texts[] = {
        {"Label3", "CUSTOMER SETTINGS"},
        {"Label4", "INSTRUCTIONS"},
        {"Label25", "Please enter the settings for your system"},
        {"Label28", "Make sure that you have turned OFF the echosounder"},
        {"Label26", "Channel Selected"},
        {"Label27", "3"},
        {"Label5", "Echosounder Frequency (kHz)"},
        {"Label13", "kHz"},
        {"Label17", "Other Freq"},
        {"Label7", "Desired Depth Range"},
        {"Label9", "Minimum Depth"},
        {"Label23", "From 0.4 metres"},
        {"Label8", "Maximum Depth"},
        {"Label24", "Up to 1500 metres"},
        {"Label10", "Metres"},
        {"Label11", "Feet"},
        {"Label12", "Fathoms"},
        {"Label6", "Power Output  (kW RMS)"},
        {"Label14", "Up to 1kW"},
        {"Label15", "Up to 3kw"},
        {"Label16", "Up to 10kw"},
        {"Label18", "Transducer Type"},
        {"Label20", "<=15 Degrees"},
        {"Label19", ">15 Degrees"}};
    for (auto [name, text] : texts) {
        auto* label = rig.control<QLabel>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->text(), text) << name;
    }
    EXPECT_EQ(rig.control<QGroupBox>("Frame3")->title(), "Please select Transducer");
    EXPECT_EQ(rig.control<QPushButton>("Command1")->text(), "<---");
    EXPECT_EQ(rig.control<QPushButton>("Command2")->text(), "?");
    EXPECT_EQ(rig.control<QPushButton>("Command3")->text(), "--->");

    EXPECT_EQ(combo()->currentText(), "Please Select Frequency");
    QStringList items;
    for (int i = 0; i < combo()->count(); ++i) items << combo()->itemText(i);
    // The list's entries must be exactly the tuning data's frequencies, in the same order, while
    // the edit line shows the prompt.
    EXPECT_EQ(items, rig.tuning.frequencies);
    EXPECT_FALSE(box("Text3")->isEnabled());
    for (const char* name : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    // These three options start checked and the five listed below start unchecked.
    for (const char* name : {"Option1", "Option5", "Option9"})
        EXPECT_TRUE(rig.control<QRadioButton>(name)->isChecked());
    for (const char* name : {"Option2", "Option3", "Option6", "Option7", "Option8"})
        EXPECT_FALSE(rig.control<QRadioButton>(name)->isChecked());
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(Form6Page, CaptionClickSelectsItsOption) {
    // Clicking the "Feet" caption checks Option2 and unchecks Option1, as clicking the button
    // itself would.
    QTest::mouseClick(rig.control<QLabel>("Label11"), Qt::LeftButton);
    EXPECT_TRUE(rig.control<QRadioButton>("Option2")->isChecked());
    EXPECT_FALSE(rig.control<QRadioButton>("Option1")->isChecked());
}

TEST_F(Form6Page, LeavingTheFrequencyComboOpensOrClosesTheOtherBox) {
    // Empties the combo's text, so leaving it shows a message and pulls the focus back to the
    // combo.
    type("Combo1", "");
    focus("Text2");
    EXPECT_EQ(rig.messages.texts(),
              std::vector<QString>{"Please select your EchoSounder Frequency"});
    EXPECT_EQ(focused(), combo());

    pick("Other");
    focus("Text2");
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_EQ(focused(), box("Text3"));

    // Types into Text3, where leaving the combo with "Other" put the focus.
    hands::retype("77");
    pick("50");
    focus("Combo1");
    focus("Text2");
    // Leaving the combo with a listed frequency disables Text3 and clears the 77 typed into it.
    // Only the message from the empty combo has been shown in the whole test.
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_TRUE(box("Text3")->text().isEmpty());
    EXPECT_EQ(rig.messages.texts(),
              std::vector<QString>{"Please select your EchoSounder Frequency"});
}

// Choosing in the list acts at once, while the focus stays in the combo; the messages and the
// focus move still belong to leaving it.
TEST_F(Form6Page, ChoosingOtherOrAListedFrequencySetsTheOtherBoxAtOnce) {
    focus("Combo1");
    pick("Other");
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_EQ(focused(), combo());

    type("Text3", "77");
    pick("200");
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_EQ(box("Text3")->text(), "");
    EXPECT_EQ(focused(), combo());

    // Typed by hand: "Other" opens the box, a half-typed word leaves it as it is.
    type("Combo1", "Other");
    EXPECT_TRUE(box("Text3")->isEnabled());
    type("Text3", "88");
    // A key press in the combo's edit line changes its text to "Othe" without choosing from the
    // list. The box keeps its state and its "88".
    focus("Combo1");
    hands::press(Qt::Key_End);
    hands::press(Qt::Key_Backspace);
    EXPECT_EQ(combo()->currentText(), "Othe");
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_EQ(box("Text3")->text(), "88");

    // Changed by the mouse wheel while the other box has the focus: the focus goes to the list,
    // not on to the depth boxes, whose checks would speak up.
    pick("Other");
    type("Text3", "90");
    wheel(1);  // from "Other" up to "200"
    EXPECT_EQ(combo()->currentText(), "200");
    EXPECT_EQ(focused(), combo());
    EXPECT_FALSE(box("Text3")->isEnabled());
    // No message at all, because the focus never passed through the depth boxes.
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(Form6Page, LeavingTheOtherFrequencyBoxChecksItsNumber) {
    // 20 and 255 are the accepted bounds, and 19 and 256 lie one step outside them. A word or an
    // empty box gives its own message before the range message.
    const std::pair<const char*, std::vector<QString>> cases[] = {
        {"20", {}},
        {"255", {}},
        {"19", {"Enter Valid Frequency Between 20 to 255 KHZ"}},
        {"256", {"Enter Valid Frequency Between 20 to 255 KHZ"}},
        {"abc",
         {"Please Enter Proper frequency number ", "Enter Valid Frequency Between 20 to 255 KHZ"}},
        {"",
         {"Please Enter your echosounder frequency",
          "Enter Valid Frequency Between 20 to 255 KHZ"}}};
    type("Combo1", "Other");
    focus("Text1");  // leaving the combo opens the box and puts the focus there
    ASSERT_EQ(focused(), box("Text3"));
    for (const auto& [text, messages] : cases) {
        // Cleared for each case, so each one is compared alone.
        rig.messages.shown.clear();
        type("Text3", text);
        focus("Text1");
        EXPECT_EQ(rig.messages.texts(), messages) << text;
        // Any message keeps the focus in Text3. A clean number lets it move on to Text1.
        EXPECT_EQ(focused(), messages.empty() ? box("Text1") : box("Text3")) << text;
    }
}

TEST_F(Form6Page, LeavingTheMinimumDepthChecksItAndTheMaximumIsPrefilled) {
    type("Text2", "");
    focus("Text1");
    EXPECT_EQ(rig.messages.texts(), std::vector<QString>{"Please Enter Min Depth "});
    EXPECT_EQ(focused(), box("Text2"));
    // The maximum is not prefilled while the minimum is refused.
    EXPECT_TRUE(box("Text1")->text().isEmpty());

    rig.messages.shown.clear();
    // A comma is refused as a decimal sign.
    type("Text2", "0,5");
    focus("Text1");
    EXPECT_EQ(rig.messages.texts(),
              std::vector<QString>{"Please Enter Proper MinimumDepth number "});

    rig.messages.shown.clear();
    type("Text2", "3");
    type("Text1", "999");  // overwritten whenever the box is entered
    focus("Text2");
    focus("Text1");
    // The maximum is twenty times the minimum, filled in on entering Text1: 3 gives 60, 2.5 gives
    // 50, and 0.4 (in the German test) gives 8.
    EXPECT_EQ(box("Text1")->text(), "60");
    type("Text2", "2.5");
    focus("Text1");
    EXPECT_EQ(box("Text1")->text(), "50");
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(Form6Page, NextPublishesLogsAndMovesToTheTuningPage) {
    // PowerCode starts at 2. Choosing Option8 and then Option7 leaves it at 3, which the log shows
    // as "power= 10 KW".
    rig.wizard->state().PowerCode = 2;
    pick("200");
    type("Text2", "3");
    focus("Text1");  // prefilled with 60
    choose("Option8");
    choose("Option7");
    rig.click("Command3");
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form7);
    const ProgramState& s = rig.wizard->state();
    EXPECT_EQ(s.EchoFrequency, 200);
    EXPECT_EQ(s.ProcedureNo, 112);
    EXPECT_EQ(s.PowerCode, 3);
    EXPECT_EQ(rig.logMessages(),
              std::vector<QString>{
                  "***Customer Settings Selected***  Frequency by combo= 200 Other(if) =  "
                  "Parameter= Metres MinDepth= 3 Maxidepth= 60 power= 10 KW TransducerType= "
                  "Narrow Proceedure No= 112"});
    // The installation's settings record holds the same words the log line uses.
    const SettingsRecord& kept = *rig.wizard->installation().settings;
    EXPECT_EQ(kept.depthUnit, "Metres");
    EXPECT_EQ(kept.power, "up to 10 KW");
    EXPECT_EQ(kept.transducer, "Narrow");
}

TEST_F(Form6Page, OtherFrequencyInFathomsReachesTheTuningPage) {
    type("Combo1", "Other");
    focus("Text1");
    type("Text3", "21.5");
    type("Text2", "30");
    choose("Option3");
    choose("Option6");
    rig.click("Command3");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form7);
    // The other frequency "21.5" is published as 22.
    EXPECT_EQ(rig.wizard->state().EchoFrequency, 22);
    EXPECT_EQ(rig.wizard->state().ProcedureNo, 121);  // 54 m, wide beam
    EXPECT_EQ(rig.wizard->state().PowerCode, 2);
    // "Maxidepth=" is empty because Text1 was never entered and so never prefilled.
    EXPECT_EQ(rig.logMessages().back(),
              "***Customer Settings Selected***  Frequency by combo= Other Other(if) = 21.5 "
              "Parameter= Fathom "
              "MinDepth= 30 Maxidepth=  power= 3 KW TransducerType= wide Proceedure No= 121");
    const SettingsRecord& kept = *rig.wizard->installation().settings;
    EXPECT_EQ(kept.depthUnit, "Fathom");
    EXPECT_EQ(kept.power, "up to 3 KW");
    EXPECT_EQ(kept.transducer, "wide");
}

TEST_F(Form6Page, RefusedSettingsShowTheirMessagesInOrderAndChangeNothing) {
    ProgramState& s = rig.wizard->state();
    s.EchoFrequency = 50;
    s.ProcedureNo = 105;
    s.PowerCode = 2;
    type("Combo1", "Other");
    focus("Text1");
    type("Text3", "300");
    focus("Text1");
    rig.messages.shown.clear();
    rig.click("Command3");  // the click leaves the box first, and its own check speaks first
    // The order is the box's own check on leaving, then the two minimum-depth messages for the
    // empty Text2, then Next's frequency check.
    EXPECT_EQ(rig.messages.texts(),
              (std::vector<QString>{"Enter Valid Frequency Between 20 to 255 KHZ",
                                    "Please Enter Min Depth ",
                                    "Please Enter valid Min Depth (atleast 0.4 meters or more )",
                                    "Frequency not in Limits of 20 to 255khz"}));
    for (const auto& m : rig.messages.shown) EXPECT_EQ(m.title, "Tavrin KT");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form6);
    // A refused Next leaves the earlier EchoFrequency, ProcedureNo and PowerCode exactly as they
    // were.
    EXPECT_EQ(s.EchoFrequency, 50);
    EXPECT_EQ(s.ProcedureNo, 105);
    EXPECT_EQ(s.PowerCode, 2);
    EXPECT_TRUE(rig.logMessages().empty());
    EXPECT_EQ(box("Text3")->text(), "300");  // everything entered stays for correction

    // Corrected, the same press goes through.
    type("Text3", "200");
    // With 200 in the other box and a 0.5 metre minimum, Next goes through to the tuning page with
    // procedure 110.
    type("Text2", "0.5");
    choose("Option8");
    rig.click("Command3");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form7);
    EXPECT_EQ(s.ProcedureNo, 110);
}

// The prompt left as it stands is no frequency chosen: the page asks for one in its own words.
TEST_F(Form6Page, AnUnchangedFrequencyPromptAsksForAFrequency) {
    // The depth is valid, so the only refusal comes from the frequency prompt.
    type("Text2", "10");
    rig.click("Command3");
    EXPECT_EQ(rig.messages.texts(),
              std::vector<QString>{"Please select your EchoSounder Frequency"});
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form6);
}

// Numbers are typed with a full stop in every language. Where the language writes decimals
// otherwise, the depth boxes say so; the English page shows nothing more.
TEST_F(Form6Page, WhereDecimalsTakeACommaTheDepthBoxesSayAFullStopIsTyped) {
    // On the English page the note is never created at all, not just hidden.
    EXPECT_EQ(rig.page()->findChild<QLabel*>("DecimalSignNote"), nullptr) << "English";
    const Speaking german("de");
    // The Speaking object stays alive for the whole test. Reopening the page builds it in German,
    // where the note appears.
    open();
    auto* note = rig.page()->findChild<QLabel*>("DecimalSignNote");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QCoreApplication::translate("kt::Form6", "Decimals with a full stop: %1").arg("0.4"));

    pick("200");
    // Typed with a full stop, the smallest minimum is accepted in German too, and the maximum
    // becomes 8.
    type("Text2", "0.4");
    focus("Text1");
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_EQ(box("Text1")->text(), "8");
    choose("Option8");
    rig.click("Command3");
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form7);
    EXPECT_EQ(rig.wizard->state().ProcedureNo, 110);
    EXPECT_TRUE(rig.logMessages().back().contains("MinDepth= 0.4 Maxidepth= 8"));
}

// The prompt is known by the page's state, not by its words: in German too, leaving it as it
// stands asks for a frequency.
TEST_F(Form6Page, InGermanAnUnchangedFrequencyPromptAsksForAFrequency) {
    const Speaking german("de");
    open();
    // Both the prompt and the message are looked up through the translation, so the test holds
    // whatever the German words are.
    EXPECT_EQ(combo()->currentText(),
              QCoreApplication::translate("Form6", "Please Select Frequency"));
    type("Text2", "10");
    rig.click("Command3");
    EXPECT_EQ(rig.messages.texts(), std::vector<QString>{QCoreApplication::translate(
                                        "Form6", "Please select your EchoSounder Frequency")});
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form6);
}

TEST_F(Form6Page, DatabaseFailureIsShownAndTheFrequencyCanStillBeTyped) {
    // From now on the tuning data fails with this text. Reopening the page loads the list again
    // and meets the failure.
    rig.tuning.failWith = "The tuning database was not found: /opt/tavrinkt/tavrinkt.db";
    open();
    // The failure is shown once, and the page stays open instead of moving away.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].text.startsWith(
        "The tuning database was not found: /opt/tavrinkt/tavrinkt.db"));
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form6);
    // The list is empty, but the prompt still stands in the edit line.
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(combo()->currentText(), "Please Select Frequency");

    // A frequency typed by hand is accepted although the list could not be filled.
    type("Combo1", "38");
    type("Text2", "60");
    rig.tuning.failWith.reset();  // readable again by the time the tuning page loads
    rig.click("Command3");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form7);
    // A 38 kHz frequency with a 60 metre minimum gives procedure 121.
    EXPECT_EQ(rig.wizard->state().ProcedureNo, 121);
}

TEST_F(Form6Page, BackReturnsToTheChannelPageWithoutPublishing) {
    pick("33");
    type("Text2", "10");
    rig.ports.attach(rig.wizard->state().DevicePort, rig.unit);  // the channel page reads it
    // Back goes to the channel page without checking the boxes. ProcedureNo stays 0 and nothing is
    // logged.
    rig.click("Command1");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form4);
    EXPECT_EQ(rig.wizard->state().ProcedureNo, 0);
    EXPECT_TRUE(rig.logMessages().empty());
}
