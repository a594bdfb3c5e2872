/*
 * Drives the commissioning page Form8 in a WizardRig, with the simulated unit on port 3. It checks
 * labels, button states, progress bars, messages, page changes and the bytes written to the unit.
 * The fixture sets the wizard state the page reads when shown, and open() shows the page. watchRun
 * hooks a progress bar's valueChanged to record the cursor, button caption, enabled state and
 * finished label at each change, and expectBusyUntilTheEnd then checks these records. Trace
 * positions from mark() let a test compare only what a later click sent. The last test runs the
 * page on a ThreadedWizard, where closing the window at a calibration message must release the
 * unit and store nothing.
 */
#include "pages/commissioning/commissioning_page.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "frame/hands.h"
#include "frame/languages.h"
#include "link/commands.h"
#include "tests/support/threaded_wizard.h"
#include "tests/support/wizard_rig.h"
#include "wizard_program/page_table.h"

using namespace kt;
using namespace kt::test;

namespace {

// Each test gets a fresh rig with the unit on port 3, frequency 200 and channel index 0. These are
// set before open(), so the page reads them when shown.
struct CommissioningPage : ::testing::Test {
    CommissioningPage() {
        rig.ports.attach(3, rig.unit);
        ProgramState& s = rig.wizard->state();
        s.DevicePort = 3;
        s.EchoFrequency = 200;
        s.SelectedChannel = 0;
    }
    // On failure, ASSERT_NE leaves only this helper, not the calling test.
    void open() {
        rig.show(PageId::Form8);
        ASSERT_NE(page(), nullptr);
    }
    Form8* page() const { return rig.page<Form8>(); }
    // Looks the name up as a label first, then as a button. "<missing>" makes an absent control
    // fail the comparison with a readable value.
    QString text(const char* name) const {
        if (auto* label = rig.control<QLabel>(name)) return label->text();
        if (auto* button = rig.control<QPushButton>(name)) return button->text();
        return QStringLiteral("<missing>");
    }
    // These dereference the control without a check, so the name must exist on the page.
    bool shown(const char* name) const { return !rig.control<QWidget>(name)->isHidden(); }
    int progress(const char* name) const { return rig.control<QProgressBar>(name)->value(); }
    // The trace length marks a point, and wireSince renders only what was sent after that point.
    std::size_t mark() { return rig.link.trace().size(); }
    std::string wireSince(std::size_t from) { return rig.link.trace().since(from).text(); }
    // Counts log lines equal to the whole given text, so repeated runs can be counted.
    int count(const QString& line) const {
        const auto logs = rig.logMessages();
        return static_cast<int>(std::count(logs.begin(), logs.end(), line));
    }

    // What the page showed at each change of a run's progress bar.
    struct Seen {
        int value;
        Qt::CursorShape cursor;
        QString caption;
        bool enabled;
        bool finishedShown;
    };
    // The page is the connection's context, so the slot is dropped when the page is destroyed.
    // seen is cleared so each run is judged on its own.
    void watchRun(const char* bar, const char* button, const char* finished) {
        seen.clear();
        QObject::connect(rig.control<QProgressBar>(bar), &QProgressBar::valueChanged, page(),
                         [this, button, finished](int value) {
                             auto* b = rig.control<QPushButton>(button);
                             seen.push_back({value, page()->cursor().shape(), b->text(),
                                             b->isEnabled(), shown(finished)});
                         });
    }
    // Hourglass, "Please Wait" and a disabled button, the finished label hidden, until the
    // bar's last change.
    void expectBusyUntilTheEnd() {
        ASSERT_GE(seen.size(), 3u);
        // The condition k + 1 < size skips the final change, by which point the run has already
        // ended.
        for (std::size_t k = 0; k + 1 < seen.size(); ++k) {
            EXPECT_EQ(seen[k].cursor, Qt::WaitCursor) << "at " << seen[k].value;
            EXPECT_EQ(seen[k].caption, "Please Wait") << "at " << seen[k].value;
            EXPECT_FALSE(seen[k].enabled) << "at " << seen[k].value;
            EXPECT_FALSE(seen[k].finishedShown) << "at " << seen[k].value;
        }
    }
    std::vector<Seen> seen;

    WizardRig rig;
};

}  // namespace

// Opening writes RF control 6 for the HF band between the opening 32 and closing 33, and leaves
// the unit released. The band record sets RXPC 3.
TEST_F(CommissioningPage, OpensWithItsTextsAndWritesTheBandsRfControl) {
    open();
    EXPECT_EQ(page()->windowTitle(), "Tavrin KT");
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"Label4", "COMMISSIONING"},
        {"Label8", "Frequency (kHz)"},
        {"Label10", "Channel"},
        {"Label5", "INSTRUCTIONS"},
        {"Label6",
         "Connect the echosounder to the Tavrin KT, switch on and select the correct frequency "
         "before harbour "
         "test and calibration"},
        {"Label13", "To calibrate, go to an area of soft ground in approximately"},
        {"Label15", "metres of water."},
        {"Label16",
         "Run the vessel at normal speed and press the \"Calibration at Sea\" button when "},
        {"Label17", "you are ready. See the help file for further explanation."},
        {"Command1", "Harbour Test"},
        {"Label3", "Harbour Test Finished "},
        {"Command2", "Calibration at sea"},
        {"Label12", "Calibration Finished, Click Finish to Complete"},
        {"Command3", "?"},
        {"Command4", "<----"},
        {"Command5", "Finish"},
    };
    for (const auto& [name, expected] : texts) EXPECT_EQ(text(name), expected) << name;
    for (const char* name : {"Frame1", "Frame2", "Line5", "Label1", "Label2", "Label7", "Picture3",
                             "Image16", "Image17", "CalibrationStatus"}) {
        EXPECT_NE(rig.control<QWidget>(name), nullptr) << name;
    }
    EXPECT_FALSE(shown("Label3"));
    EXPECT_FALSE(shown("Label12"));
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        EXPECT_TRUE(rig.control<QPushButton>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(progress("ProgressBar1"), 0);
    EXPECT_EQ(progress("ProgressBar2"), 0);
    EXPECT_FALSE(page()->calibrationDone());

    EXPECT_EQ(rig.link.lastProfile(), PortProfile::Commissioning);
    EXPECT_EQ(rig.link.trace().text(), "32 +1000 64 +20 6 +20 79 +200 33");
    EXPECT_EQ(rig.unit.loaded(cmd::SET_RF_CONTROL), 6);
    EXPECT_TRUE(rig.unit.released());
    EXPECT_EQ(rig.wizard->state().RfcontRecord.FreqBand, "HF");
    EXPECT_EQ(rig.wizard->state().RfcontRecord.RXPC, 3);
}

// Frequencies 200 and 101 show depth 4, while 100 and 33 show 20. The channel label shows the
// index plus one.
TEST_F(CommissioningPage, FrequencyDepthAndChannelLabels) {
    struct Row {
        int frequency, channel;
        const char *label9, *label14, *label11;
    };
    for (const Row& row : std::vector<Row>{{200, 0, "200", "4", "1"},
                                           {100, 2, "100", "20", "3"},
                                           {101, 3, "101", "4", "4"},
                                           {33, 1, "33", "20", "2"}}) {
        rig.wizard->state().EchoFrequency = row.frequency;
        rig.wizard->state().SelectedChannel = row.channel;
        open();
        EXPECT_EQ(text("Label9"), row.label9) << row.frequency;
        EXPECT_EQ(text("Label14"), row.label14) << row.frequency;
        EXPECT_EQ(text("Label11"), row.label11) << row.channel;
    }
}

TEST_F(CommissioningPage, NoTestThatIsNotAByteIsNotSent) {
    struct Row {
        Field noTest;
        const char* wire;
        const char* named;  // in the message, or nullptr when there is none
    };
    for (const Row& row : std::vector<Row>{{300, "32 +1000 33", "NoTest = 300"},
                                           {-1, "32 +1000 33", "NoTest = -1"},
                                           {255.6, "32 +1000 33", "NoTest = 255.6"},
                                           {255.4, "32 +1000 64 +20 255 +20 79 +200 33", nullptr},
                                           {6.5, "32 +1000 64 +20 6 +20 79 +200 33", nullptr}}) {
        // A fresh rig is built per row, because the opening write happens when the page is shown
        // with the edited tuning data.
        WizardRig fresh;
        fresh.ports.attach(3, fresh.unit);
        fresh.wizard->state().DevicePort = 3;
        fresh.wizard->state().EchoFrequency = 200;
        auto hf = fresh.tuning.rfcont.find("HF");
        hf->second.NoTest = row.noTest;
        fresh.show(PageId::Form8);
        EXPECT_EQ(fresh.link.trace().text(), row.wire) << *row.noTest;
        if (row.named) {
            ASSERT_EQ(fresh.messages.shown.size(), 1u);
            EXPECT_TRUE(fresh.messages.shown[0].text.contains(row.named))
                << fresh.messages.shown[0].text.toStdString();
            EXPECT_TRUE(fresh.messages.shown[0].text.contains("HF band"));
        } else {
            EXPECT_TRUE(fresh.messages.shown.empty());
        }
        EXPECT_EQ(fresh.wizard->currentId(), PageId::Form8);
    }
}

// A tuning database failure still opens and releases the unit (32, 33), shows the error and keeps
// the page.
TEST_F(CommissioningPage, DatabaseFailureOnOpeningIsToldAndNothingIsWritten) {
    rig.tuning.failWith = "The tuning database tavrinkt.db is missing.";
    open();
    EXPECT_EQ(rig.link.trace().text(), "32 +1000 33");
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].text.contains("tavrinkt.db is missing"));
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
}

// Each refused value is named in the message. Nothing is sent, and the button, its caption and
// calibrationDone stay as before.
TEST_F(CommissioningPage, CalibrationRefusesDatabaseValuesItCannotUse) {
    struct Row {
        Field RXPC, GM;
        const char* named;
    };
    for (const Row& row : std::vector<Row>{{0, 1.5, "RXPC = 0"},
                                           {0.5, 1.5, "RXPC = 0.5"},
                                           {2.5, 1.5, "RXPC = 2.5"},
                                           {-3, 1.5, "RXPC = -3"},
                                           {std::nullopt, 1.5, "no RXPC value"},
                                           {3, -1, "GM = -1"}}) {
        open();
        // The values are set after open(), so they replace the band record the page read while
        // opening, for this click only.
        rig.wizard->state().RfcontRecord.RXPC = row.RXPC;
        rig.wizard->state().RfcontRecord.GM = row.GM;
        rig.messages.shown.clear();
        const std::size_t before = mark();
        rig.click("Command2");
        EXPECT_EQ(mark(), before) << row.named << ": nothing is sent";
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_TRUE(rig.messages.shown[0].text.contains(row.named))
            << rig.messages.shown[0].text.toStdString();
        EXPECT_EQ(rig.messages.shown[0].title, "Tavrin KT");
        EXPECT_EQ(text("Command2"), "Calibration at sea");
        EXPECT_TRUE(rig.control<QPushButton>("Command2")->isEnabled());
        EXPECT_FALSE(page()->calibrationDone());
    }
}

// With lines the bar reaches 100 and Label3 shows. Without lines the bar is back at 0 and one
// message appears. Either way the busy state lasts until the bar's last change and the unit keeps
// gain 100. The start log is written once per run, so twice in all.
TEST_F(CommissioningPage, HarbourTestShowsItIsBusyThenPassesOrFails) {
    for (const bool lines : {true, false}) {
        rig.unit.faults().noDataLines = !lines;
        open();
        watchRun("ProgressBar1", "Command1", "Label3");
        rig.messages.shown.clear();
        rig.click("Command1");

        expectBusyUntilTheEnd();
        EXPECT_EQ(progress("ProgressBar1"), lines ? 100 : 0);
        EXPECT_EQ(shown("Label3"), lines);
        EXPECT_EQ(rig.messages.shown.size(), lines ? 0u : 1u);
        EXPECT_EQ(page()->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(text("Command1"), "Harbour Test");
        EXPECT_TRUE(rig.control<QPushButton>("Command1")->isEnabled());
        EXPECT_EQ(rig.unit.loaded(cmd::SET_GIMBAL_GAIN), 100) << "the unit's own gain";
    }
    EXPECT_EQ(count("[Harbour Test Starts at Frequency, Channel]200,0"), 2);
}

// In German a run's button shows the form's German caption again after the run, not the
// English one.
TEST_F(CommissioningPage, InGermanTheRunButtonsGetTheirGermanCaptionsBack) {
    // The constructor switches the language and the destructor switches it back, so English is
    // restored for later tests even when an assertion fails.
    struct German {
        German() { speak(QStringLiteral("de")); }
        ~German() { speak(QStringLiteral("en")); }
    } german;
    open();
    const struct {
        const char* button;
        const char* bar;
        const char* finished;
        const char* caption;
    } runs[] = {{"Command1", "ProgressBar1", "Label3", "Hafentest"},
                {"Command2", "ProgressBar2", "Label12", "Kalibrierung auf See"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.button);
        EXPECT_EQ(text(run.button), run.caption);
        watchRun(run.bar, run.button, run.finished);
        rig.click(run.button);

        ASSERT_FALSE(seen.empty());
        // The busy caption is the translated text from the Form8 context, not the English "Please
        // Wait".
        EXPECT_EQ(seen.front().caption, QCoreApplication::translate("Form8", "Please Wait"));
        EXPECT_TRUE(shown(run.finished));
        EXPECT_EQ(text(run.button), run.caption);
    }
}

// While the harbour test runs, what cannot act looks disabled and takes no click; the help
// still opens. Afterwards the page goes on where it was, with Enter on to the calibration.
TEST_F(CommissioningPage, DuringTheHarbourTestOnlyTheHelpTakesClicks) {
    // duringPause runs at each virtual-clock pause of the run. On the eleventh pause it checks
    // that the idle buttons are disabled, clicks each one and presses Return, and none of these
    // may act.
    open();
    const QStringList idle = {"Command2", "Command4", "Command5", "Command6"};
    int looked = 0;
    rig.clock.duringPause = [&](Ms) {
        if (looked++ != 10) return;  // once, well inside the run
        for (const QString& name : idle) {
            auto* button = rig.control<QPushButton>(name);
            EXPECT_FALSE(button->isEnabled()) << name.toStdString();
            hands::click(button);
        }
        EXPECT_TRUE(rig.control<QPushButton>("Command3")->isEnabled());  // "?"
        hands::press(Qt::Key_Return);
    };
    rig.click("Command1");
    rig.clock.duringPause = nullptr;
    // More than ten pauses prove that the check ran inside the run.
    ASSERT_GT(looked, 10);
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
    EXPECT_EQ(count("[Harbour Test Starts at Frequency, Channel]200,0"), 1);
    EXPECT_TRUE(rig.unit.released());
    for (const QString& name : idle)
        EXPECT_TRUE(rig.control<QPushButton>(name)->isEnabled()) << name.toStdString();
    // After the run, Return goes to the calibration, because Command2 is the default button.
    EXPECT_TRUE(rig.control<QPushButton>("Command2")->isDefault());
}

// The bar's last change is 100, the status label ends with the summary and the page keeps gain 63.
TEST_F(CommissioningPage, CalibrationShowsItIsBusyThenFinished) {
    open();
    watchRun("ProgressBar2", "Command2", "Label12");
    rig.click("Command2");

    expectBusyUntilTheEnd();
    EXPECT_EQ(seen.back().value, 100);
    EXPECT_EQ(page()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(text("Command2"), "Calibration at sea");
    EXPECT_TRUE(rig.control<QPushButton>("Command2")->isEnabled());
    EXPECT_TRUE(shown("Label12"));
    EXPECT_EQ(text("CalibrationStatus"), "Calibration finished: gain 63, TxIC 525");
    EXPECT_TRUE(page()->calibrationDone());
    EXPECT_EQ(page()->finalGimbalGain(), 63);
    EXPECT_EQ(count("Calibration starts.."), 1);
}

// Finish after a calibration writes gain 63 and further settings, then 33; bytesText shows the
// same bytes without the +N entries. QPointer checks that the button outlives the click. The
// wizard ends with the link closed and the calibrated flag and gain stored.
TEST_F(CommissioningPage, FinishAfterCalibrationStoresGainFlagAndSettings) {
    open();
    rig.click("Command2");
    const std::size_t before = mark();
    QPointer<QPushButton> finish = rig.control<QPushButton>("Command5");
    rig.click("Command5");

    EXPECT_EQ(wireSince(before), "32 +2000 97 +100 63 +100 111 +200 118 +100 1 +100 112 +100 33");
    EXPECT_EQ(rig.link.trace().since(before).bytesText(), "32 97 63 111 118 1 112 33");
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->text(), "Wait");
    EXPECT_TRUE(rig.wizard->ended());
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.unit.stored().calibrated[0], 1);
    EXPECT_EQ(rig.unit.stored().registers.at(cmd::SET_GIMBAL_GAIN), 63);
}

// Only a calibration makes Finish store anything; after a harbour test it just sends 33 and the
// wizard ends.
TEST_F(CommissioningPage, FinishWithoutCalibrationOnlyReleases) {
    open();
    rig.click("Command1");  // a harbour test is no calibration
    const std::size_t before = mark();
    QPointer<QPushButton> finish = rig.control<QPushButton>("Command5");
    rig.click("Command5");

    EXPECT_EQ(wireSince(before), "33");
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->text(), "Wait");
    EXPECT_TRUE(rig.wizard->ended());
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.unit.stored().calibrated[0], 0);
}

// Going back to Form6 releases the unit and closes the link. On reopening calibrationDone is
// false, so Finish only sends 33.
TEST_F(CommissioningPage, BackToCustomerSettingsForgetsTheCalibration) {
    open();
    rig.click("Command2");
    ASSERT_TRUE(page()->calibrationDone());
    std::size_t before = mark();
    rig.click("Command4");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form6);
    EXPECT_EQ(wireSince(before), "33");
    EXPECT_FALSE(rig.link.isOpen());

    open();
    EXPECT_FALSE(page()->calibrationDone());
    before = mark();
    rig.click("Command5");
    EXPECT_EQ(wireSince(before), "33");
}

// The second press repeats every step, including the interval measurement. With lines from gain 50
// the search ends at 52, and 52 × 1.5 = 78.
TEST_F(CommissioningPage, SecondPressRunsTheWholeCalibrationAgain) {
    open();
    rig.click("Command2");
    rig.unit.config().echoThresholdGain = 50;
    rig.click("Command2");
    EXPECT_EQ(count("Calibration starts.."), 2);
    EXPECT_EQ(count(" DealyTimeout(1.2 times of actual time and multiple of 10ms)=44.4"), 2);
    EXPECT_EQ(page()->finalGimbalGain(), 52 * 1.5);
    EXPECT_TRUE(page()->calibrationDone());
}

// Help sends nothing, shows no message and keeps the page.
TEST_F(CommissioningPage, HelpLeavesThePageAsItWas) {
    open();
    const std::size_t before = mark();
    rig.click("Command3");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
    EXPECT_EQ(mark(), before);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// "Save support file..." hands the page to the program's saver and sends nothing to the unit.
TEST_F(CommissioningPage, SaveSupportFileAsksTheProgramsSaver) {
    // supportFileAsked records each widget handed to the saver; here it must hold exactly this
    // page, once.
    open();
    const std::size_t before = mark();
    EXPECT_EQ(rig.control<QPushButton>("SaveSupportFile")->text(), "Save support file...");
    rig.press("SaveSupportFile");
    EXPECT_EQ(rig.supportFileAsked, std::vector<QWidget*>{rig.page()});
    EXPECT_EQ(mark(), before);
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form8);
}

// The unit unplugs ten bytes into the calibration's writes. The page reports the loss and goes
// back to Form3.
TEST_F(CommissioningPage, LineLostDuringTheCalibrationLeadsBackToDetection) {
    open();
    rig.unit.faults().unplugAfterBytes = rig.unit.bytesReceived() + 10;
    rig.click("Command2");
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].text.contains("was lost"))
        << rig.messages.shown[0].text.toStdString();
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
}

// With nothing on port 3 the page cannot open the unit, so the message names COM3 and the wizard
// moves to Form3.
TEST_F(CommissioningPage, NoUnitOnThePortLeadsBackToDetection) {
    rig.ports.detach(3);
    rig.show(PageId::Form8);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].text.contains("COM3"));
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
}

namespace {
// Closes the wizard's page while the first message is open, as a technician closing the
// window instead of pressing OK.
class CloseOnFirstMessage : public MessageSink {
  public:
    // Records each text, and at the first one closes the current page while the message is
    // showing. ask always answers yes.
    void show(const QString&, const QString& text) override {
        texts.push_back(text);
        if (texts.size() == 1 && wizard && wizard->currentPage()) wizard->currentPage()->close();
    }
    bool ask(const QString&, const QString&) override { return true; }
    Wizard* wizard = nullptr;
    std::vector<QString> texts;
};
}  // namespace

// The calibration's boxes come once its run is over, on the worker thread as in the program:
// a window closed while one is open lets go of the unit the calibration left in command mode.
TEST(CommissioningPageOnTheWorker, ClosingTheWindowAtTheCalibrationsBoxLetsGoOfTheUnit) {
    sim::VirtualClock clock;  // only the worker sleeps on it
    sim::SimPorts ports;
    sim::SimUnit unit;
    unit.faults().noDataLines = true;  // the gain search climbs to "Calibration set to max gain"
    ports.attach(3, unit);
    CloseOnFirstMessage messages;
    FakeTuningData tuning = typicalTuningData();
    ThreadedWizard program(clock, ports, messages, tuning);
    Wizard& wizard = program.wizard;
    // A reference to the program's pointer, so it sees the link once the worker creates it.
    sim::MemoryLink* const& link = program.link;  // set once the worker made it
    registerPages(wizard);
    messages.wizard = &wizard;
    wizard.state().DevicePort = 3;
    wizard.state().EchoFrequency = 200;

    // Pumps events for up to 20 s of real time, including deferred deletes so a closed page is
    // destroyed, then reports whether done() holds.
    auto spinUntil = [](auto done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return done();
    };
    wizard.GoToPage(PageId::Form8);
    // The opening write runs on the worker, so the test waits until the page is idle before
    // clicking.
    ASSERT_TRUE(spinUntil([&] { return !wizard.currentPage()->working(); }));
    auto* calibrate = wizard.currentPage()->findChild<QPushButton*>("Command2");
    ASSERT_NE(calibrate, nullptr);
    kt::hands::click(calibrate);

    ASSERT_TRUE(spinUntil([&] { return wizard.ended(); }));
    // With no lines the gain search would show two max-gain messages; only one is seen, because
    // the window closed at the first.
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Calibration set to max gain");
    EXPECT_EQ(wizard.currentPage(), nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isOpen());
    const std::vector<int> bytes = link->trace().bytes();
    // The last byte sent is RELEASE, so the unit leaves command mode even though the run was cut
    // short.
    EXPECT_EQ(bytes.back(), cmd::RELEASE);
    EXPECT_EQ(unit.working().registers.count(cmd::SET_TXIC), 1u)
        << "the box held up the calibration: TXP was never matched";
    EXPECT_EQ(unit.loaded(cmd::SET_GIMBAL_GAIN), 255);
    EXPECT_TRUE(unit.released());
    // Comparing with a default UnitSettings shows that nothing was written to the unit's stored
    // settings.
    EXPECT_EQ(unit.stored(), sim::UnitSettings{}) << "nothing is stored after a close";
}
