/*
 * Tests the detection page (Form3) against simulated devices on numbered ports through WizardRig.
 * The page lists the free COM ports and then, on a timer, probes each one for the unit and listens
 * on each one for the GPS. The Detection fixture reads labels, button state and written files, and
 * counts identity requests on the wire. Tests pin the tick times (2, 22, 42 and 62 s) and how
 * identity replies become system type, serial and version. They also cover what the last tick says
 * when the unit or GPS is missing, which ports are skipped, and the files written on Next. Other
 * tests check that the status lines are said once and move no other widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "pages/connection/detection_page.h"
#include "sim/sim_gps.h"
#include "tests/support/speaking.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::test;

namespace {

struct Detection : ::testing::Test {
    // Returns "<no name>" when the label is absent, so a wrong name fails the comparison instead
    // of crashing.
    QString text(const char* name) const {
        auto* label = rig.control<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    bool shown(const char* name) const { return !rig.control<QWidget>(name)->isHidden(); }
    bool nextEnabled() const { return rig.control<QPushButton>("Command3")->isEnabled(); }
    // Paths are relative to the rig's folder; a missing or unreadable file yields "<missing>",
    // which no expected content equals.
    QByteArray file(const QString& path) const {
        QFile f(rig.folder() + "/" + path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Times GET_IDENTITY went out: one per port per unit scan.
    long identityRequests() {
        const auto bytes = rig.link.trace().bytes();
        // Counts over the whole trace so far, across every tick.
        return std::count(bytes.begin(), bytes.end(), 43);
    }

    WizardRig rig;
    SimGps gps;
};

// Placeholder text of the result fields until a search settles them.
const QString kWait = QStringLiteral("Wait...");
// Text a result field takes once the search has ended without finding it.
const QString kNotFound = QStringLiteral("not found");

}  // namespace

TEST_F(Detection, UnitOnCom3AndGpsOnCom1AreFoundOnTheFirstTick) {
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    rig.show(PageId::Form3);
    EXPECT_EQ(rig.page()->windowTitle(), "Tavrin KT");
    EXPECT_EQ(text("Label13"), "2");
    // The free ports are listed with a separator after each one, trailing one included.
    EXPECT_EQ(text("Label14"), "1 , 3 , ");
    EXPECT_FALSE(nextEnabled());

    // No byte goes out before the first tick at 2000 ms, and one more millisecond triggers it.
    rig.advance(Ms(1999));
    EXPECT_TRUE(rig.link.trace().bytes().empty());
    EXPECT_EQ(text("Label19"), kWait);
    rig.advance(Ms(1));

    // Unit scan: COM1 (the GPS) says nothing useful, COM3 answers and gives its version;
    // then the GPS scan listens on both.
    EXPECT_EQ(rig.link.trace().text(), "32 43 +1000 ? 32 43 +1000 ? 42 +1000 ? 33 +1000 ? +1000 ?");
    // Every port opened during detection uses the Probe profile.
    for (const WireEvent& e : rig.link.trace().events()) {
        if (e.kind == WireEvent::Kind::Open) {
            EXPECT_EQ(e.profile, PortProfile::Probe) << "COM" << e.port;
        }
    }
    // Identity KT080421 gives serial KT0421, its first two characters followed by those from the
    // fifth on, and the 4-channel system type.
    const std::pair<const char*, QString> labels[] = {{"Label19", "3"},
                                                      {"Label20", "1"},
                                                      {"Label9", "4 Channel Survey System"},
                                                      {"Label11", "KT0421"},
                                                      {"Label22", "V1.22   "}};
    for (const auto& [name, expected] : labels) EXPECT_EQ(text(name), expected) << name;
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(rig.wizard->state().DevicePort, 3);
    EXPECT_EQ(rig.wizard->state().GpsPort, 1);
    EXPECT_EQ(rig.wizard->state().SystemType, 4);
    EXPECT_EQ(rig.logMessages(),
              (std::vector<QString>{"Free COM ports: COM1, COM3", "Serial No of KT is KT080421",
                                    "Tavrin KT found on COM3", "GPS found on COM1"}));

    // Both found: the timer has stopped.
    const std::size_t events = rig.link.trace().size();
    rig.advance(Ms(120000));
    EXPECT_EQ(rig.link.trace().size(), events);
    EXPECT_FALSE(shown("Label17"));
    EXPECT_TRUE(rig.messages.shown.empty());
}

struct IdentityCase {
    const char* legend;
    std::string identity;
    std::string talker;
    QString unitPort, systemText, serial, version, gpsPort;
    int systemType;  // before detection: 0
};

class DetectionReplies : public Detection, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(DetectionReplies, FirstTickShowsWhatTheRepliesSay) {
    const IdentityCase& c = GetParam();
    rig.unit.config().identity = c.identity;
    gps.config().talker = c.talker;
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    // SystemType starts at 0, so a reply that sets no type leaves it visibly at 0.
    rig.wizard->state().SystemType = 0;
    rig.show(PageId::Form3);
    rig.advance(Ms(10000));

    EXPECT_EQ(text("Label19"), c.unitPort);
    EXPECT_EQ(text("Label9"), c.systemText);
    EXPECT_EQ(text("Label11"), c.serial);
    EXPECT_EQ(text("Label22"), c.version);
    EXPECT_EQ(text("Label20"), c.gpsPort);
    EXPECT_EQ(rig.wizard->state().SystemType, c.systemType);
    // Next is expected to be enabled exactly when a serial was shown, and the log then names the
    // identity's first eight characters.
    const bool found = c.serial != kWait;
    EXPECT_EQ(nextEnabled(), found);
    std::vector<QString> expectedLog{"Free COM ports: COM1, COM3"};
    if (found) {
        expectedLog.push_back("Serial No of KT is " + QString::fromStdString(c.identity.substr(0, 8)));
        expectedLog.push_back("Tavrin KT found on COM3");
    }
    if (c.gpsPort == "1") expectedLog.push_back("GPS found on COM1");
    EXPECT_EQ(rig.logMessages(), expectedLog);
}

// Identities KT08, KT06 and KT03 give system types 4, 2 and 1. A lower-case "kt" prefix is not
// taken as a unit, so every unit field keeps "Wait..." and the type stays 0. "KT06" alone still
// gives type 2, with serial "KT". A GPS talking "$GN" instead of "$GP" is not found.
INSTANTIATE_TEST_SUITE_P(
    Table, DetectionReplies,
    ::testing::Values(IdentityCase{"4 channels", "KT080421", "$GP", "3", "4 Channel Survey System",
                                   "KT0421", "V1.22   ", "1", 4},
                      IdentityCase{"2 channels", "KT061234", "$GP", "3", "2 Channel Survey System",
                                   "KT1234", "V1.22   ", "1", 2},
                      IdentityCase{"1 channel", "KT030017", "$GP", "3", "1 Channel Fishing System",
                                   "KT0017", "V1.22   ", "1", 1},
                      IdentityCase{"lower-case prefix", "kt080421", "$GP", kWait, kWait, kWait,
                                   kWait, "1", 0},
                      IdentityCase{"unknown type code", "KT990421", "$GP", "Wait", kWait, "KT0421",
                                   "V1.22   ", "1", 1},
                      IdentityCase{"short reply", "KT06", "$GP", "3", "2 Channel Survey System",
                                   "KT", "V1.22   ", "1", 2},
                      IdentityCase{"GPS of another talker", "KT080421", "$GN", "3",
                                   "4 Channel Survey System", "KT0421", "V1.22   ", kWait, 4}),
    [](const auto& info) {
        // Legends become test names with every character that is not a letter or digit replaced by
        // '_', so "lower-case prefix" becomes "lower_case_prefix".
        std::string name = info.param.legend;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(Detection, UnitWithoutGpsWarnsAfterTheFourthTickAndKeepsTheEarlierGpsPort) {
    gps.config().talker = "$GN";
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    rig.show(PageId::Form3);
    EXPECT_FALSE(shown("Label17"));
    EXPECT_FALSE(shown("Label18"));

    // Ticks at 2, 22, 42 and 62 s; the last one listens on both ports for a second each
    // and ends with the warning.
    rig.advance(Ms(61999));
    EXPECT_EQ(text("Label20"), kWait);
    EXPECT_FALSE(shown("Label17"));
    // The tick due at 62 s runs on this last millisecond, and its two one-second listens carry the
    // clock to 64 s.
    rig.advance(Ms(1));
    EXPECT_EQ(rig.clock.elapsed(), Ms(64000));
    // On the last tick without a GPS, the GPS field is emptied rather than left at "Wait...".
    EXPECT_EQ(text("Label20"), "");
    EXPECT_TRUE(shown("Label17"));
    EXPECT_TRUE(shown("Label18"));
    EXPECT_EQ(text("Label18"), "WARNING :");
    // The warning names the Plotvane mapping file in native separators.
    const QString mappingFile = QDir::toNativeSeparators(rig.folder() + "/Plotvane/comms.ini");
    EXPECT_EQ(text("Label17"),
              "Please verify that the GPS is connected, switched ON and correctly set up." +
                  QString(19, ' ') +
                  "If the GPS is not detected you can add the GPS COM  port number  manually to  " +
                  mappingFile + " file." + QString(28, ' ') +
                  "Please Click ------> button to proceed.");
    EXPECT_EQ(identityRequests(), 2) << "the unit is looked for on the first tick only";

    const std::size_t events = rig.link.trace().size();
    rig.advance(Ms(60000));
    EXPECT_EQ(rig.link.trace().size(), events) << "no fifth tick";

    // Next writes comms.ini both to the program folder and to Plotvane with identical content.
    rig.click("Command3");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form4);
    EXPECT_EQ(file("comms.ini"), " 2   3 \r\n");
    EXPECT_EQ(file("Plotvane/comms.ini"), " 2   3 \r\n");
    EXPECT_EQ(file("banks.ini"), " 4 \r\n");
}

TEST_F(Detection, GpsWarningNamesTheMappingFolderInUse) {
    const QString windowsFile = QStringLiteral("manually to  C:\\Plotvane\\comms.ini file.");
    // Any letter case or slash style of the Windows Plotvane folder, with or without a trailing
    // backslash, gives C:\Plotvane\comms.ini. Any other folder is used as given, in native
    // separators.
    const std::pair<QString, QString> cases[] = {
        {"c:\\Plotvane", windowsFile},
        {"C:\\PLOTVANE\\", windowsFile},
        {"c:/Plotvane", windowsFile},
        {"/home/x/Plotvane",
         "manually to  " + QDir::toNativeSeparators("/home/x/Plotvane/comms.ini") + " file."},
    };
    for (const auto& [folder, expected] : cases) {
        const QString warning = Form3::gpsWarningText(folder);
        EXPECT_TRUE(warning.contains(expected))
            << folder.toStdString() << ": " << warning.toStdString();
        // Whatever the folder, every warning ends the same way.
        EXPECT_TRUE(warning.endsWith(" file." + QString(28, ' ') +
                                     "Please Click ------> button to proceed."));
    }
}

// The only attached port is busy, so the free count is 0, nothing is ever opened, and the fields
// turn "not found" without any message.
TEST_F(Detection, WithoutFreePortsNothingIsFoundAndNextStaysDisabled) {
    rig.ports.attach(2, rig.unit);
    rig.ports.makeBusy(2);
    rig.show(PageId::Form3);
    EXPECT_EQ(text("Label13"), "0");
    EXPECT_EQ(text("Label14"), "");
    rig.advance(Ms(120000));
    EXPECT_FALSE(nextEnabled());
    for (const char* name : {"Label19", "Label20", "Label9", "Label11", "Label22"})
        EXPECT_EQ(text(name), kNotFound) << name;
    EXPECT_FALSE(shown("Label17"));
    EXPECT_TRUE(rig.link.trace().events().empty());
    EXPECT_TRUE(rig.messages.shown.empty());
}

// No unit anywhere: after the fourth tick the page's status line (and the log) name the ports
// tried and what to check; no field goes on saying "Wait..." and no box interrupts.
TEST_F(Detection, WithoutAUnitTheLastTickSaysWhereItLookedAndWhatToCheck) {
    // A unit that never answers sits on COM4, next to the GPS on COM1.
    SimUnit modem;
    modem.faults().silent = true;
    rig.ports.attach(1, gps);
    rig.ports.attach(4, modem);
    rig.show(PageId::Form3);
    // DetectionStatus stays hidden through the first three ticks and until the fourth has ended.
    EXPECT_FALSE(shown("DetectionStatus"));
    rig.advance(Ms(61999));
    EXPECT_FALSE(shown("DetectionStatus")) << "not before the last scan";
    const std::vector<QString> searchLog{"Free COM ports: COM1, COM4", "GPS found on COM1"};
    EXPECT_EQ(rig.logMessages(), searchLog);
    rig.advance(Ms(10000));

    ASSERT_TRUE(shown("DetectionStatus"));
    EXPECT_FALSE(shown("HeldPorts")) << "ports without a device are held by nobody";
    const QString status = text("DetectionStatus");
    // The status names the probed ports in order, then hints at power, cable and the port map, and
    // gives the settings file path.
    EXPECT_TRUE(status.startsWith("No Tavrin KT answered on COM1, COM4.")) << status.toStdString();
    for (const char* hint : {"power", "cable", "port map"})
        EXPECT_TRUE(status.contains(hint)) << hint;
    EXPECT_TRUE(status.contains(QDir::toNativeSeparators(rig.wizard->env().settings.file)));
    EXPECT_EQ(rig.logMessages(), (std::vector<QString>{searchLog[0], searchLog[1], status}));
    EXPECT_FALSE(nextEnabled());
    for (const char* name : {"Label19", "Label9", "Label11", "Label22"})
        EXPECT_EQ(text(name), kNotFound) << name;
    // No label anywhere on the page may still read "Wait...".
    for (const QLabel* label : rig.page()->findChildren<QLabel*>())
        EXPECT_NE(label->text(), kWait) << label->objectName().toStdString();
    EXPECT_EQ(text("Label20"), "1") << "the GPS was found";
    EXPECT_FALSE(shown("Label17")) << "the GPS warning belongs to a found unit";
    EXPECT_TRUE(rig.messages.shown.empty());

    // Said once: no further tick repeats it.
    rig.advance(Ms(60000));
    EXPECT_EQ(rig.logMessages().size(), 3u);
}

// The fields are judged by what the search found, not by their words: in German the last scan
// without a unit still leaves no field waiting, and the log keeps the status line in English.
TEST_F(Detection, InGermanTheLastScanWithoutAUnitLeavesNoFieldWaitingAndLogsInEnglish) {
    // The ASSERT below confirms that "Wait..." translates differently before any expectation
    // relies on the German texts.
    const Speaking german("de");
    SimUnit modem;
    modem.faults().silent = true;
    rig.ports.attach(4, modem);
    rig.show(PageId::Form3);
    const QString wait = QCoreApplication::translate("Form3", "Wait...");
    ASSERT_NE(wait, kWait) << "German is spoken";
    EXPECT_EQ(text("Label19"), wait);
    rig.advance(Ms(72000));

    for (const char* name : {"Label19", "Label20", "Label9", "Label11", "Label22"})
        EXPECT_EQ(text(name), QCoreApplication::translate("kt::Form3", "not found")) << name;
    // noUnitPhrase carries an English form for the log and a translated form for the label.
    const Phrase status = Form3::noUnitPhrase({4}, rig.wizard->env().settings.file);
    EXPECT_TRUE(status.english().startsWith("No Tavrin KT answered on COM4."));
    EXPECT_EQ(text("DetectionStatus"), status.shown());
    EXPECT_EQ(rig.logMessages().back(), status.english());
}

TEST(DetectionStatus, WithoutFreePortsItSaysNoPortCouldBeOpened) {
    // With an empty port list the text says that no port could be opened, and it still names the
    // settings file.
    const QString text = Form3::noUnitText({}, "/opt/kt/tavrinkt.ini");
    EXPECT_TRUE(text.startsWith("No COM port could be opened")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators("/opt/kt/tavrinkt.ini")));
}

TEST_F(Detection, FreePortListLeavesOutPortsInUse) {
    SimUnit otherProgramsUnit;
    SimUnit modem;
    modem.faults().silent = true;
    rig.ports.attach(1, gps);
    rig.ports.attach(2, otherProgramsUnit);
    rig.ports.makeBusy(2);
    rig.ports.attach(3, rig.unit);
    rig.ports.attach(4, modem);
    rig.show(PageId::Form3);
    // COM2 is busy, so three of the four ports are free and listed.
    EXPECT_EQ(text("Label13"), "3");
    EXPECT_EQ(text("Label14"), "1 , 3 , 4 , ");
    // The port left out is told with why (a real port names the program that holds it).
    ASSERT_TRUE(shown("HeldPorts"));
    EXPECT_EQ(text("HeldPorts"), "COM2 cannot be opened: it is in use by another program.");
    rig.advance(Ms(20000));
    EXPECT_EQ(text("Label19"), "3");
    EXPECT_EQ(text("Label20"), "1");
    // The held port never receives a byte, and the silent one receives only its two request bytes
    // from the first tick.
    EXPECT_EQ(otherProgramsUnit.bytesReceived(), 0);
    EXPECT_EQ(modem.bytesReceived(), 2) << "ATTENTION and GET_IDENTITY, no answer";
}

TEST_F(Detection, EveryPortIsAskedAndTheLastUnitWinsUnlessItsPortCannotBeOpened) {
    // Both ports answer with an identity, and the later port in scan order sets DevicePort and
    // SystemType (type 2 from KT069999). If COM4 is made busy after the list is shown, the COM3
    // unit and its type 4 stay instead.
    for (bool secondPortTakenAfterListing : {false, true}) {
        WizardRig rig;
        SimUnit second({.identity = "KT069999"});
        rig.ports.attach(3, rig.unit);
        rig.ports.attach(4, second);
        rig.show(PageId::Form3);
        EXPECT_EQ(rig.control<QLabel>("Label14")->text(), "3 , 4 , ");
        if (secondPortTakenAfterListing) rig.ports.makeBusy(4);
        rig.advance(Ms(10000));
        const int expectedPort = secondPortTakenAfterListing ? 3 : 4;
        EXPECT_EQ(rig.wizard->state().DevicePort, expectedPort) << secondPortTakenAfterListing;
        EXPECT_EQ(rig.control<QLabel>("Label19")->text(), QString::number(expectedPort));
        EXPECT_EQ(rig.wizard->state().SystemType, secondPortTakenAfterListing ? 4 : 2);
        EXPECT_TRUE(rig.messages.shown.empty());
    }
}

TEST_F(Detection, UnitOnTheFirstTickAndGpsOnlyOnTheThird) {
    // The GPS is off for the first two ticks and is switched on before the third.
    gps.config().switchedOn = false;
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    rig.show(PageId::Form3);
    rig.advance(Ms(10000));
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(text("Label20"), kWait);
    rig.advance(Ms(20000));  // second tick at 22 s: still nothing
    EXPECT_EQ(text("Label20"), kWait);
    gps.config().switchedOn = true;
    rig.advance(Ms(20000));  // third tick at 42 s
    EXPECT_EQ(text("Label20"), "1");
    EXPECT_EQ(rig.wizard->state().GpsPort, 1);
    EXPECT_EQ(identityRequests(), 2) << "the unit scan is skipped once the unit is known";

    const std::size_t events = rig.link.trace().size();
    rig.advance(Ms(60000));
    EXPECT_EQ(rig.link.trace().size(), events) << "the timer stopped after the third tick";
    EXPECT_FALSE(shown("Label17"));
}

TEST_F(Detection, GoingBackAndForthStartsAFreshDetection) {
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    rig.show(PageId::Form3);
    rig.advance(Ms(10000));
    rig.click("Command3");
    ASSERT_EQ(rig.wizard->currentId(), PageId::Form4);
    rig.advance(Ms(1000));
    rig.click("Command10");
    ASSERT_EQ(rig.wizard->currentId(), PageId::Form3);

    // Coming back resets every result field to "Wait..." and disables Next, while the port list is
    // rebuilt the same.
    for (const char* name : {"Label19", "Label20", "Label9", "Label11", "Label22"})
        EXPECT_EQ(text(name), kWait);
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(text("Label14"), "1 , 3 , ");
    rig.advance(Ms(10000));
    EXPECT_EQ(text("Label19"), "3");
    EXPECT_EQ(text("Label20"), "1");
    // Command1, the back arrow, leads to Form2.
    rig.click("Command1");
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form2);
}

TEST_F(Detection, NextStaysWhenTheProgramFoldersCommsIniCannotBeWritten) {
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    // A folder named comms.ini makes writing that file fail.
    ASSERT_TRUE(QDir(rig.folder()).mkdir("comms.ini"));  // a folder where the file should go
    rig.show(PageId::Form3);
    rig.advance(Ms(10000));
    rig.click("Command3");
    // The write failure keeps the wizard on Form3, and one message names the full path.
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].title, "Tavrin KT");
    EXPECT_TRUE(
        rig.messages.shown[0].text.contains(QDir::toNativeSeparators(rig.folder() + "/comms.ini")))
        << rig.messages.shown[0].text.toStdString();
}

TEST_F(Detection, LabelsBeforeDetection) {
    rig.show(PageId::Form3);
    const std::pair<const char*, QString> labels[] = {
        {"Label3", "CONNECTION STATUS"},
        {"Label4", "Tavrin KT connected to"},
        {"Label5", "COM"},
        {"Label6", "GPS connected  to"},
        {"Label7", "COM"},
        {"Label8", "Tavrin KT system Type"},
        {"Label10", "Serial Number"},
        {"Label21", "Version Number"},
        {"Label15", "No of free COM ports"},
        {"Label16", "Port numbers are: (This includes COM devices such as modems etc.)"},
        {"Label23", "This procedure may taske few minutes."},
        {"Label26", "Note: "},
        {"Label25", "If Tavrin KT is not detected, please correct the problem and retry"},
        {"Label19", kWait},
        {"Label20", kWait},
        {"Label9", kWait},
        {"Label11", kWait},
        {"Label22", kWait},
    };
    // Captions are compared exactly, spelling and spacing included.
    for (const auto& [name, expected] : labels) EXPECT_EQ(text(name), expected) << name;
    const std::pair<const char*, QString> buttons[] = {
        {"Command1", "<--------"}, {"Command2", "?"}, {"Command3", "-------->"}};
    for (const auto& [name, expected] : buttons) {
        EXPECT_EQ(rig.control<QPushButton>(name)->text(), expected) << name;
    }
    rig.click("Command2");  // no help file in the test folder: nothing happens
    EXPECT_EQ(rig.wizard->currentId(), PageId::Form3);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// While it searches, the page says which port it is on (in port order, the unit first, then
// the GPS) with a busy bar; between searches it says it waits; at the end both go.
TEST_F(Detection, TheSearchLineFollowsThePortsBeingProbed) {
    SimUnit modem;
    modem.faults().silent = true;
    gps.config().talker = "$GN";
    rig.ports.attach(1, gps);
    rig.ports.attach(3, rig.unit);
    rig.ports.attach(4, modem);
    rig.show(PageId::Form3);
    // A bar whose minimum and maximum are both 0 shows an indefinite busy state.
    auto* busy = rig.control<QProgressBar>("ProbeBusy");
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->minimum(), 0);
    EXPECT_EQ(busy->maximum(), 0) << "a busy bar, not a measure";
    EXPECT_TRUE(shown("ProbeBusy"));

    std::vector<QString> said;
    // The clock calls this hook on each pause, so the probe line is sampled while the search runs;
    // only changes of text are recorded.
    rig.clock.duringPause = [&](Ms) {
        EXPECT_TRUE(shown("ProbeBusy"));
        if (said.empty() || said.back() != text("ProbeText")) said.push_back(text("ProbeText"));
    };
    rig.advance(Ms(2000));
    rig.clock.duringPause = nullptr;
    // Unit probes go through COM1, COM3 and COM4 in order, and GPS listening then covers the same
    // ports in the same order.
    EXPECT_EQ(said, (std::vector<QString>{"Trying COM1 ...", "Trying COM3 ...", "Trying COM4 ...",
                                          "Listening for the GPS on COM1 ...",
                                          "Listening for the GPS on COM3 ...",
                                          "Listening for the GPS on COM4 ..."}));
    EXPECT_EQ(text("ProbeText"), "Waiting for the next search ...");
    EXPECT_TRUE(shown("ProbeBusy"));

    rig.advance(Ms(70000));  // the fourth tick ends the search without a GPS
    ASSERT_TRUE(shown("Label17"));
    // Once the last tick has ended the search, the line is blank and the busy bar is hidden.
    EXPECT_EQ(text("ProbeText"), "");
    EXPECT_FALSE(shown("ProbeBusy"));
}

// The lines that end a search (no unit, or no GPS) appear in room kept for them: nothing
// else on the page moves, the buttons least of all.
// Where the system knows the device and adapter behind a port, the search line, the found
// ports and the log name them; a port with nothing known stays a bare COM number.
TEST_F(Detection, TheAdapterBehindEachPortIsNamed) {
    // Only COM5 has port details, so only its texts carry the parenthesised description; COM2
    // stays a bare number and GpsDevice stays empty.
    rig.ports.attach(2, gps);
    rig.ports.attach(5, rig.unit);
    rig.link.setPortDetails({{5, "/dev/ttyUSB0, FTDI FT232R USB UART"}});
    rig.show(PageId::Form3);
    std::vector<QString> said;
    rig.clock.duringPause = [&](Ms) {
        if (said.empty() || said.back() != text("ProbeText")) said.push_back(text("ProbeText"));
    };
    rig.advance(Ms(2000));
    rig.clock.duringPause = nullptr;

    EXPECT_EQ(said, (std::vector<QString>{"Trying COM2 ...",
                                          "Trying COM5 (/dev/ttyUSB0, FTDI FT232R USB UART) ...",
                                          "Listening for the GPS on COM2 ...",
                                          "Listening for the GPS on COM5 (/dev/ttyUSB0, FTDI FT232R USB UART) ..."}));
    EXPECT_EQ(text("Label19"), "5");
    EXPECT_EQ(text("UnitDevice"), "(/dev/ttyUSB0, FTDI FT232R USB UART)");
    EXPECT_EQ(text("Label20"), "2");
    EXPECT_EQ(text("GpsDevice"), "");
    EXPECT_EQ(rig.logMessages(),
              (std::vector<QString>{"Free COM ports: COM2, COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)",
                                    "Serial No of KT is KT080421",
                                    "Tavrin KT found on COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)",
                                    "GPS found on COM2"}));
}

TEST_F(Detection, TheOutcomeLinesMoveNothingElse) {
    // One run without the unit, where DetectionStatus appears, and one with it, where the GPS
    // warning Label17 appears.
    for (bool unitPresent : {false, true}) {
        WizardRig rig;
        SimGps gps;
        gps.config().talker = "$GN";
        rig.ports.attach(1, gps);
        if (unitPresent) rig.ports.attach(3, rig.unit);
        rig.show(PageId::Form3);
        QWidget* page = rig.page();
        const auto places = [&] {
            // Pending layout events are processed before any position is read.
            QApplication::processEvents();
            std::map<QString, QRect> out;
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindChildrenRecursively)) {
                if (w->objectName().startsWith("Command") || w->objectName().startsWith("Label"))
                    out[w->objectName()] = QRect(w->mapTo(page, QPoint(0, 0)), w->size());
            }
            return out;
        };
        // Positions are taken before the first tick at 2 s and compared after all four ticks.
        rig.advance(Ms(10));
        const auto before = places();
        rig.advance(Ms(70000));
        ASSERT_EQ(!rig.control<QWidget>("DetectionStatus")->isHidden(), !unitPresent);
        ASSERT_EQ(!rig.control<QWidget>("Label17")->isHidden(), unitPresent);
        const auto after = places();
        for (const auto& [name, place] : before) {
            EXPECT_EQ(after.at(name).topLeft(), place.topLeft())
                << name.toStdString() << (unitPresent ? " with" : " without") << " a unit";
        }
        // Command3 must keep its size as well as its corner.
        EXPECT_EQ(after.at("Command3"), before.at("Command3"));
    }
}
