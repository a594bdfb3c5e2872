// Practice mode: the programs on the simulated unit and GPS through the real serial path,
// with every file kept away from the real installation.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "frame/hands.h"
#include "link/commands.h"
#include "link/serial_link.h"
#include "link/wire_journal.h"
#include "sim/unit_state.h"
#include "tests/support/marked_translation.h"
#include "tests/support/wizard_rig.h"
#include "wizard_program/page_table.h"
#include "wizard_program/simulation.h"

using namespace kt;
using namespace kt::sim;
using namespace kt::cmd;
using kt::test::RecordedMessages;

namespace {

// Prepends "TavrinKT" because QCommandLineParser::parse takes the first element as the program's
// name. An unknown option or a missing value fails here with the parser's error text; anything the
// parser accepts is then judged by readPracticeOptions, which fills the error itself when it
// refuses.
std::optional<PracticeOptions> parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    addPracticeOptions(parser);
    if (!parser.parse(QStringList{"TavrinKT"} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    return readPracticeOptions(parser, error);
}

// A program folder, with the practice folder and the mapping folder beside it.
struct Installation {
    // Makes only the bin folder. The practice and Plotvane folders beside it are left for the code
    // under test to create, and the whole root goes when the QTemporaryDir is destroyed.
    Installation() { QDir().mkpath(program); }
    // The practice folder is a sibling of bin under the same root, so a test can check that
    // nothing landed in the program folder.
    PracticeOptions practice(double speed) const {
        PracticeOptions options;
        options.simulate = true;
        options.speed = speed;
        options.folder = root.filePath("practice");
        return options;
    }
    // The mapping folder is named but never created here; the wizard test later checks that
    // practice mode did not create it either.
    AppSettings settings() const {
        AppSettings settings;
        settings.mappingFolder = root.filePath("Plotvane");
        return settings;
    }
    // root must stay declared before program, because program's initializer calls root.filePath
    // and members are built in declaration order.
    QTemporaryDir root;
    QString program = root.filePath("bin");
};

}  // namespace

// Speed defaults to 1 and is accepted from 1000 down to above 0. Here 0, 1001 and a non-number are
// refused, and --speed, --simulation-folder or --replay without --simulate is refused too; in
// refused rows the speed column is unused.
TEST(PracticeOptions, SpeedOnlyWithSimulateAndWithinLimits) {
    struct Case {
        QStringList arguments;
        bool accepted;
        double speed;
    };
    const Case cases[] = {
        {{}, true, 1},
        {{"--simulate"}, true, 1},
        {{"--simulate", "--speed", "20"}, true, 20},
        {{"--simulate", "--speed", "1000"}, true, 1000},
        {{"--speed", "5"}, false, 0},
        {{"--simulation-folder", "/tmp/x"}, false, 0},
        {{"--replay", "/tmp/wire.log"}, false, 0},
        {{"--simulate", "--speed", "0"}, false, 0},
        {{"--simulate", "--speed", "1001"}, false, 0},
        {{"--simulate", "--speed", "fast"}, false, 0},
    };
    for (const Case& c : cases) {
        QString error;
        const auto options = parse(c.arguments, &error);
        EXPECT_EQ(options.has_value(), c.accepted) << c.arguments.join(' ').toStdString();
        if (options) {
            EXPECT_EQ(options->speed, c.speed);
            // simulate must follow the flag exactly, so a bare argument list gives an options
            // object with simulate off.
            EXPECT_EQ(options->simulate, c.arguments.contains("--simulate"));
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// XDG_DATA_HOME is pointed into the temporary root so that the default practice location,
// data/TavrinKT/simulation, is created and judged there; the old value is put back at the end.
TEST(PracticeFolder, NeverTheProgramFolderNorTheMappingFolder) {
    QTemporaryDir root;
    const QString data = root.filePath("data");
    const QString mapping = root.filePath("Plotvane");
    QDir().mkpath(mapping);
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());

    Phrase error;
    // Programs installed where practice would go by default: practice moves beside them.
    const QString crowded = data + "/TavrinKT/simulation";
    QDir().mkpath(crowded);
    EXPECT_EQ(practiceFolder(crowded, mapping, {}, &error),
              QDir(crowded).canonicalPath() + "/simulation");
    // The usual case.
    const QString program = root.filePath("bin");
    QDir().mkpath(program);
    // canonicalPath is empty for a folder that does not exist, so this comparison relies on the
    // mkpath above.
    EXPECT_EQ(practiceFolder(program, mapping, {}, &error), QDir(crowded).canonicalPath());

    // Asked for by name: refused when it is a real installation's folder, by any spelling.
    QFile::link(program, root.filePath("bin-link"));
    for (const QString& refused :
         {program, program + "/", program + "/../bin", root.filePath("bin-link"), mapping}) {
        // Cleared each round so that a message left from the previous spelling cannot satisfy the
        // contains check.
        error = {};
        EXPECT_FALSE(practiceFolder(program, mapping, refused, &error)) << refused.toStdString();
        EXPECT_TRUE(error.english().contains(refused)) << error.english().toStdString();
    }
    // The folder does not exist yet; the ASSERT shows that practiceFolder creates it before its
    // canonical path is returned.
    const QString own = root.filePath("training/practice");
    const auto chosen = practiceFolder(program, mapping, own, &error);
    ASSERT_TRUE(QDir(own).exists());
    EXPECT_EQ(chosen, QDir(own).canonicalPath());

    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST(Practice, DevicesOnTheirComNumbersFilesInThePracticeFolderAndTheUnitRemembers) {
    const Installation installation;
    const PracticeOptions options = installation.practice(10);
    // One clock at ten times speed serves both runs, so Delay values below are scaled by it.
    RealClock clock(options.speed);

    {
        AppSettings settings = installation.settings();
        Phrase error;
        // startPractice rewrites these settings: the mapping folder moves into the practice
        // folder, and portDevices, read by PortMap below, leads the simulated COM numbers to the
        // simulated devices.
        const auto run = startPractice(installation.program, options, true, settings, &error);
        ASSERT_TRUE(run) << error.english().toStdString();
        EXPECT_EQ(run->folder, QDir(options.folder).canonicalPath());
        EXPECT_EQ(settings.mappingFolder, run->folder + "/Plotvane");
        EXPECT_TRUE(run->note.contains(run->folder));

        SerialLink link(clock, PortMap(settings.portDevices));
        link.OpenPort(kSimulatedUnitCom, PortProfile::Probe);
        link.SendText(' ');
        link.SendByte(GET_IDENTITY);
        link.Delay(100);
        EXPECT_EQ(link.ReadReply(), "KT080421");
        // Selects channel 0, applies it, sets its frequency to 200 and saves; the save is what the
        // state file and the second run depend on.
        for (int byte : {int(SELECT_CHANNEL), 0, int(APPLY_CHANNEL), int(SET_CHANNEL_FREQUENCY),
                         200, int(SAVE_SETTINGS)}) {
            link.SendByte(byte);
        }
        // A short pause so the simulated unit takes the last bytes before the port is released.
        link.Delay(10);
        link.ReleaseAndClose();

        link.OpenPort(kSimulatedGpsCom, PortProfile::Probe);
        link.Delay(100);
        // Only the prefix is compared, because the GPS text after "$GP" varies from run to run of
        // the simulation.
        EXPECT_EQ(link.ReadReply().substr(0, 3), "$GP");
        link.ClosePort();

        // No other COM number leads anywhere: practice never talks to real hardware.
        EXPECT_THROW(link.OpenPort(2, PortProfile::Probe), LinkError);
        EXPECT_EQ(
            run->simulation->withUnit([](SimUnit& unit) { return unit.stored().frequency[0]; }),
            200);
        EXPECT_TRUE(QFile::exists(unitStateFile(run->folder)));
    }

    // The next program started in practice mode (a tool, or the wizard again) finds the
    // unit as it was stored.
    AppSettings settings;
    Phrase error;
    const auto again = startPractice(installation.program, options, true, settings, &error);
    ASSERT_TRUE(again) << error.english().toStdString();
    SerialLink link(clock, PortMap(settings.portDevices));
    link.OpenPort(kSimulatedUnitCom, PortProfile::Tool);
    link.SendText(' ');
    link.SendByte(GET_CHANNEL_FREQUENCY);
    link.Delay(100);
    EXPECT_EQ(replyByte(link.ReadReply()), 200);
    // After two runs with saves, the program folder must still hold nothing.
    EXPECT_TRUE(QDir(installation.program).isEmpty());
}

TEST(Practice, AStoreSentJustBeforeTheProgramEndsIsSavedOrItsFailureNamed) {
    for (const bool folderRemoved : {false, true}) {
        SCOPED_TRACE(folderRemoved ? "folder removed meanwhile" : "folder in place");
        const Installation installation;
        const PracticeOptions options = installation.practice(10);
        RealClock clock(options.speed);
        AppSettings settings = installation.settings();
        Phrase error;
        auto run = startPractice(installation.program, options, true, settings, &error);
        ASSERT_TRUE(run) << error.english().toStdString();
        const QString stateFile = unitStateFile(run->folder);

        SerialLink link(clock, PortMap(settings.portDevices));
        link.OpenPort(kSimulatedUnitCom, PortProfile::Tool);
        // Gone before the store: whenever the server takes the store, it cannot be saved.
        if (folderRemoved) QDir(run->folder).removeRecursively();
        link.SendText(' ');
        for (int byte :
             {int(SET_GIMBAL_GAIN), 150, int(LOAD_SPI), int(ATTENTION), int(SAVE_SETTINGS)}) {
            link.SendByte(byte);
        }
        link.ReleaseAndClose();  // and the program ends at once, as a tool after "Accept"

        // endPractice returns an empty text on success and, on failure, a text naming the state
        // file; either way it leaves run->simulation empty.
        const QString saveError = endPractice(*run);
        EXPECT_FALSE(run->simulation);
        if (folderRemoved) {
            EXPECT_TRUE(saveError.contains(stateFile)) << saveError.toStdString();
        } else {
            EXPECT_TRUE(saveError.isEmpty()) << saveError.toStdString();
            const auto saved = loadUnitState(stateFile, &error);
            ASSERT_TRUE(saved) << error.english().toStdString();
            // The saved registers are keyed by command byte, so the gain sent with SET_GIMBAL_GAIN
            // is read back under that same key.
            EXPECT_EQ(saved->registers.at(SET_GIMBAL_GAIN), 150);
        }
    }
}

// In another language the banner and the title's mark are in it; the report's note stays
// English, word for word as before.
TEST(PracticeBanner, SpeaksTheTechniciansLanguageTheReportsNoteStaysEnglish) {
    // Texts of the "PracticeMode" context come out with kMark in front, so a marked string proves
    // it went through translation while an unmarked one stayed English.
    const kt::test::MarkedTranslation translation({"PracticeMode"});
    const Installation installation;
    AppSettings settings = installation.settings();
    Phrase error;
    const auto run = startPractice(installation.program, installation.practice(2), true, settings,
                                   &error);
    ASSERT_TRUE(run) << error.english().toStdString();
    // The speed 2 given to practice() shows up as "2x speed", and the folder is the canonical run
    // folder.
    const QString english =
        "PRACTICE: simulated Tavrin KT and GPS, 2x speed. Files go to " + run->folder;
    EXPECT_EQ(run->note, english);
    EXPECT_EQ(run->bannerNote, kt::test::kMark + english);

    QWidget window;
    window.setWindowTitle("Tavrin KT");
    markAsPractice(window, run->bannerNote);
    EXPECT_EQ(window.findChild<QLabel*>("PracticeBanner")->text(), run->bannerNote);
    // Setting the title again after marking gets the suffix added once more, and the suffix itself
    // is translated, hence kMark before it.
    window.setWindowTitle("Tavrin KT");  // a page's own caption, marked once
    EXPECT_EQ(window.windowTitle(), "Tavrin KT" + kt::test::kMark + "  [practice]");
}

// The button's bottom edge is 170 + 30 - 1 = 199, so a banner whose top is at least 199 lies below
// it and covers no control.
TEST(PracticeBanner, NamesThePracticeAndCoversNoControl) {
    QWidget window;
    window.resize(300, 200);
    QPushButton next("-------->", &window);
    next.setGeometry(200, 170, 90, 30);
    window.setWindowTitle("Tavrin KT");
    window.show();

    markAsPractice(window, "PRACTICE: simulated Tavrin KT and GPS");
    markAsPractice(window, "PRACTICE: simulated Tavrin KT and GPS");  // once is enough
    const auto banners = window.findChildren<QLabel*>("PracticeBanner");
    ASSERT_EQ(banners.size(), 1);
    EXPECT_TRUE(banners[0]->isVisible());
    EXPECT_GE(banners[0]->geometry().top(), next.geometry().bottom());
    EXPECT_EQ(window.windowTitle(), "Tavrin KT  [practice]");

    // Any caption a page sets later is marked too, not only the one present when markAsPractice
    // ran.
    window.setWindowTitle("Loading Channel Selection Page Please Wait..");  // a page's own caption
    EXPECT_EQ(window.windowTitle(), "Loading Channel Selection Page Please Wait..  [practice]");
}

TEST(Practice, TheWizardFindsTheSimulatedDevicesAndWritesOnlyIntoThePracticeFolder) {
    const Installation installation;
    const PracticeOptions options = installation.practice(5);  // fast, with room for a busy machine
    AppSettings settings = installation.settings();
    Phrase error;
    const auto run = startPractice(installation.program, options, true, settings, &error);
    ASSERT_TRUE(run) << error.english().toStdString();
    // Channel 2 (index 1) gets 50 kHz; powerCycle lets the unit start from the newly stored
    // values.
    run->simulation->withUnit([](SimUnit& unit) {
        unit.storedForSetup().frequency = {0, 50, 0, 0};
        unit.powerCycle();
    });

    RealClock clock(options.speed);
    const PortMap ports(settings.portDevices);
    RecordedMessages messages;
    ThreadedRunner runner([&] { return std::make_unique<SerialLink>(clock, ports); }, messages);
    auto tuning = kt::test::typicalTuningData();
    Log log(run->folder + "/log.txt", clock);
    Wizard wizard(Environment{clock, runner, messages, log, tuning, installation.program,
                              run->folder, settings, 2, run->note});
    registerPages(wizard);
    markPracticePages(wizard, run->note);
    auto label = [&](const char* name) {
        return wizard.currentPage()->findChild<QLabel*>(name)->text();
    };
    auto button = [&](const char* name) {
        return wizard.currentPage()->findChild<QPushButton*>(name);
    };

    wizard.GoToPage(PageId::Form3);
    EXPECT_TRUE(wizard.currentPage()->findChild<QLabel*>("PracticeBanner"));
    // qWaitFor keeps the event loop running for up to 30 s until detection has finished: one unit
    // found and the way on enabled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return label("Label20") == "1" && button("Command3")->isEnabled(); }, 30000));
    // Label19 shows the unit's COM number, the same COM3 the wire journal names for
    // kSimulatedUnitCom.
    EXPECT_EQ(label("Label19"), "3");
    EXPECT_EQ(label("Label14"), "1 , 3 , ");  // only the simulated devices are there to open

    kt::hands::click(button("Command3"));  // writes the port files, then the channel page
    // The title is checked as well because the channel page first shows its loading caption; only
    // a caption starting with "Tavrin KT" means it has loaded.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return wizard.currentId() == PageId::Form4 &&
                   wizard.currentPage()->windowTitle().startsWith("Tavrin KT");
        },
        30000));
    EXPECT_EQ(wizard.currentPage()->windowTitle(), "Tavrin KT  [practice]");
    // Command6 is enabled only because channel 2 holds the 50 kHz set above.
    EXPECT_TRUE(button("Command6")->isEnabled());  // channel 2 holds 50 kHz
    wizard.endProgram();
    // endProgram has to be waited for, and no message box may appear on the way out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.ended(); }, 30000));
    EXPECT_TRUE(messages.shown.empty());

    // Port files, the channel banks, the mapping copy and the log all land in the practice folder,
    // while the program folder stays empty and the real mapping folder never appears.
    EXPECT_TRUE(QFile::exists(run->folder + "/comms.ini"));
    EXPECT_TRUE(QFile::exists(run->folder + "/banks.ini"));
    EXPECT_TRUE(QFile::exists(run->folder + "/Plotvane/comms.ini"));
    EXPECT_TRUE(QFile::exists(run->folder + "/log.txt"));
    EXPECT_TRUE(QDir(installation.program).isEmpty());
    EXPECT_FALSE(QDir(installation.settings().mappingFolder).exists());
}

TEST(Practice, TheWireJournalOfARealPortHoldsItsDeviceAndEveryByteAndRead) {
    const Installation installation;
    const PracticeOptions options = installation.practice(10);
    RealClock clock(options.speed);
    AppSettings settings = installation.settings();
    Phrase error;
    // false here, unlike the other runs, and the journal below is attached by hand to a link on
    // the simulated unit's real port path.
    const auto run = startPractice(installation.program, options, false, settings, &error);
    ASSERT_TRUE(run) << error.english().toStdString();
    const QString path = wireJournalPath(run->folder);
    {
        WireJournal journal(path, clock);
        SerialLink link(clock, PortMap(settings.portDevices));
        link.setJournal(&journal);
        journal.programStarted("ktgain", journalMode(options));
        link.OpenPort(kSimulatedUnitCom, PortProfile::Tool);
        link.SendText(' ');
        link.SendByte(GET_IDENTITY);
        link.Delay(100);
        EXPECT_EQ(link.ReadReply(), "KT080421");
        EXPECT_EQ(link.ReadReply(), "");
        link.ReleaseAndClose();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList events;  // each line without its time
    // Each journal line begins with its time and a space, so only what follows the first space is
    // compared.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) events << QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
    }
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events[0].startsWith("start ktgain ") && events[0].endsWith(" practice 10x"))
        << events[0].toStdString();
    const QString unit = settings.portDevices.at(kSimulatedUnitCom);
    // The space is sent as 32, Delay(100) is logged as a 1000 ms pause, the reply is logged as its
    // bytes in decimal, the empty second read is logged as "read none", and "end" is written once
    // the journal is destroyed at the close of the block.
    EXPECT_EQ(events.mid(1), QStringList({"open COM3 " + unit + " tool", "send 32",
                                          "send " + QString::number(GET_IDENTITY), "pause 1000 ms",
                                          "read 75 84 48 56 48 52 50 49", "read none", "send 33",
                                          "close COM3", "end"}));
}
