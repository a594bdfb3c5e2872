// TavrinKT and TavrinKT50ms: the set-up wizard. The two differ only in the pause inside
// the averaged amplitude reading (KT_AMPLITUDE_SETTLE_DELAY, in 10-ms units).
// --simulate [--speed N] runs it on the simulated unit and GPS (practice mode).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "app/autopilot.h"
#include "app/focus_style.h"
#include "app/message_box.h"
#include "app/simulation.h"
#include "app/support_file.h"
#include "app/wizard.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/file_locations.h"
#include "app/help_window.h"
#include "link/port_listing.h"
#include "link/serial_link.h"
#include "pages/page_registry.h"
#include "tools/journal/journal_tool.h"
#include "worker/device_runner.h"

#if !defined(KT_AMPLITUDE_SETTLE_DELAY) || !defined(KT_PROGRAM_NAME) || \
    !defined(KT_PROGRAM_VERSION)
#error "KT_AMPLITUDE_SETTLE_DELAY, KT_PROGRAM_NAME and KT_PROGRAM_VERSION must be set by the build"
#endif

namespace {

// This program among the two, for the support file.
QString variantText() {
    return QStringLiteral("%1 (a %2-ms pause inside the averaged amplitude reading)")
        .arg(KT_AMPLITUDE_SETTLE_DELAY == 2 ? QStringLiteral("TavrinKT") : QStringLiteral("TavrinKT50ms"))
        .arg(KT_AMPLITUDE_SETTLE_DELAY * 10);
}

QString checkJournal(const QString& journalFile) {
    return QString::fromStdString(kt::journal::checkJournalFile(journalFile.toStdString()));
}

// --support-file: the zip of the data folder's files (with --simulate, the practice folder's).
int writeSupportFileAndEnd(kt::SupportSources support, const kt::sim::PracticeOptions& options,
                           const QString& programFolder, const QString& mappingFolder,
                           const QString& zip) {
    QString error;
    if (options.simulate) {
        const auto folder = kt::sim::practiceFolder(programFolder, mappingFolder, options.folder, &error);
        if (!folder) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        support.dataFolder = *folder;
    }
    if (error = kt::writeSupportFile(support, zip); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("Support file written: %s\n", qPrintable(QDir::toNativeSeparators(zip)));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(KT_PROGRAM_NAME));  // the variant
    QApplication::setApplicationVersion(QStringLiteral(KT_PROGRAM_VERSION));
    kt::useVisibleFocus(app);
    kt::MessageBoxSink boxes;
    kt::PrintedMessages printed;

    QCommandLineParser parser;
    parser.addHelpOption();
    kt::sim::addPracticeOptions(parser);
    parser.addOption(
        {QStringLiteral("autopilot"),
         QStringLiteral("With --simulate: play the technician through a whole installation "
                        "(200 kHz, minimum depth 3 m, narrow beam, up to 3 kW) and exit 0 "
                        "when it completed.")});
    parser.addOption({QStringLiteral("autopilot-frequency"),
                      QStringLiteral("Frequency for the autopilot (kHz)."), QStringLiteral("kHz"),
                      QStringLiteral("200")});
    parser.addOption({QStringLiteral("autopilot-depth"),
                      QStringLiteral("Minimum depth for the autopilot (m)."), QStringLiteral("m"),
                      QStringLiteral("3")});
    parser.addOption({QStringLiteral("autopilot-keyboard"),
                      QStringLiteral("With --autopilot: use the keyboard alone (Tab, Space, "
                                     "Enter, arrows, typing), no mouse.")});
    parser.addOption({QStringLiteral("autopilot-screenshot"),
                      QStringLiteral("With --autopilot: save a picture of the tuning page."),
                      QStringLiteral("file.png")});
    parser.addOption({QStringLiteral("autopilot-screenshots"),
                      QStringLiteral("With --autopilot: save a picture of every page, the help "
                                     "and the report into this folder."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("list-ports"),
                      QStringLiteral("Print the serial ports with their adapters, the port map "
                                     "and [ports] lines that pin each USB adapter to its COM "
                                     "number, then exit.")});
    parser.addOption({QStringLiteral("support-file"),
                      QStringLiteral("Write the support file (log, wire journal and its check, "
                                     "reports, settings without the database password, about.txt) "
                                     "to this .zip, then exit."),
                      QStringLiteral("file.zip")});
    // For the start-up benchmark: print a line once the first window is up, then end.
    QCommandLineOption exitAfterFirstWindow(
        QStringLiteral("exit-after-first-window"),
        QStringLiteral("Print when the first window is shown, then exit."));
    exitAfterFirstWindow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(exitAfterFirstWindow);
    parser.process(app);
    const bool autopilot = parser.isSet(QStringLiteral("autopilot"));
    // The autopilot answers every message itself and prints it; a person sees message boxes.
    kt::MessageSink& messages = autopilot ? static_cast<kt::MessageSink&>(printed) : boxes;
    QString error;
    const auto options = kt::sim::readPracticeOptions(parser, &error);
    if (!options || (autopilot && !options->simulate)) {
        std::fprintf(
            stderr, "%s\n",
            options ? "--autopilot works only together with --simulate." : qPrintable(error));
        return 2;
    }

    const std::optional<kt::FileLocations> locations = kt::programFileLocations(&error);
    if (!locations) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        messages.show(QStringLiteral("Tavrin KT"), error);
        return 1;
    }
    if (const QString note = kt::sudoNote(*locations); !note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(note));
    const QString programFolder = locations->programFolder;
    kt::AppSettings settings = kt::AppSettings::read(locations->settingsFile);
    if (parser.isSet(QStringLiteral("list-ports"))) {
        const kt::PortMap map(settings.portDevices);
        std::fputs(qPrintable(kt::portListing(map, map.adapters(), locations->settingsFile)), stdout);
        return 0;
    }
    kt::SupportSources support{QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                               variantText(),
                               locations->dataFolder,
                               locations->settingsFile,
                               programFolder + QStringLiteral("/tavrinkt.db"),
                               kt::PortMap(settings.portDevices),
                               checkJournal};
    if (parser.isSet(QStringLiteral("support-file")))
        return writeSupportFileAndEnd(support, *options, programFolder, settings.mappingFolder,
                                      parser.value(QStringLiteral("support-file")));
    QString dataFolder = locations->dataFolder;
    std::optional<kt::sim::PracticeRun> practice;  // outlives the device worker below
    if (options->simulate) {
        practice =
            kt::sim::startPractice(programFolder, *options, /*withGps=*/true, settings, &error);
        if (!practice) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            messages.show(QStringLiteral("Tavrin KT"), error);
            return 1;
        }
        dataFolder = practice->folder;
        std::fputs(qPrintable(practice->summary), stdout);
        std::fflush(stdout);
    }

    kt::RealClock clock(options->speed);
    if (practice) clock.setPauseWatcher(practice->pauseWatcher());
    // Declared before the device worker: its last close is written before the journal ends.
    kt::WireJournal journal(kt::wireJournalPath(dataFolder), clock);
    const kt::PortMap ports(settings.portDevices);
    kt::ThreadedRunner device(
        [&] {
            auto link = std::make_unique<kt::SerialLink>(clock, ports);
            link->setJournal(&journal);
            return link;
        },
        messages);
    kt::SqlCipherTuningData tuning(programFolder + QStringLiteral("/tavrinkt.db"),
                                   settings.databasePassword);
    kt::Log log(dataFolder + QStringLiteral("/log.txt"), clock);
    // Device work keeps the computer awake; where nothing can, the log says so.
    device.keepAwakeWith(kt::systemWakeLock([&log](const QString& line) { log.WriteLog(line); }));

    support.dataFolder = dataFolder;
    support.ports = ports;
    const auto saveSupport = [&](QWidget* parent) { kt::saveSupportFile(parent, support, messages); };
    kt::setHelpSupportFileAction(saveSupport);

    kt::Wizard wizard(kt::Environment{clock, device, messages, log, tuning, programFolder,
                                      dataFolder, settings, KT_AMPLITUDE_SETTLE_DELAY,
                                      practice ? practice->note : QString(), &journal, nullptr,
                                      saveSupport});
    journal.programStarted(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                           kt::sim::journalMode(*options));
    kt::registerPages(wizard);
    if (practice) kt::markPracticePages(wizard, practice->note);
    QObject::connect(&wizard, &kt::Wizard::programEnded, &app, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);  // the wizard ends itself after unload
    kt::Autopilot pilot(wizard, {parser.value(QStringLiteral("autopilot-frequency")),
                                 parser.value(QStringLiteral("autopilot-depth")), true, 2,
                                 parser.isSet(QStringLiteral("autopilot-keyboard"))});
    if (autopilot) {
        pilot.say = [](const QString& line) {
            std::printf("autopilot: %s\n", qPrintable(line));
            std::fflush(stdout);
        };
        pilot.screenshotFile = parser.value(QStringLiteral("autopilot-screenshot"));
        pilot.screenshotFolder = parser.value(QStringLiteral("autopilot-screenshots"));
        pilot.start();
    }
    if (parser.isSet(exitAfterFirstWindow)) {
        QObject::connect(
            &wizard, &kt::Wizard::pageShown, &app,
            [] {
                QTimer::singleShot(0, [] {
                    std::puts("first window shown");
                    std::fflush(stdout);
                    QApplication::quit();
                });
            },
            Qt::SingleShotConnection);
    }
    wizard.start();
    int status = QApplication::exec();
    device.shutdown();
    kt::handOverDataFolder(*locations);  // what this run wrote
    if (autopilot && practice->simulation) {
        // For the practice benchmark: how far behind its own timing the simulated unit ran.
        std::printf("autopilot: simulated unit's replies at worst %lld us late\n",
                    static_cast<long long>(practice->simulation->unitServer().worstLateness().count()));
    }
    // The simulated unit keeps what the wizard stored for the next program.
    const QString saveError = practice ? kt::sim::endPractice(*practice) : QString();
    if (practice && !practice->replayVerdict.isEmpty())
        std::printf("%s\n", qPrintable(practice->replayVerdict));
    else if (!saveError.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(saveError));
    if (autopilot) {
        const bool completed = pilot.completed() && saveError.isEmpty();
        std::printf("autopilot: installation %s. Log: %s/log.txt\n",
                    completed ? "completed" : "NOT completed", qPrintable(dataFolder));
        status = completed ? 0 : 1;
    }
    if (!pilot.screenshotFolder.isEmpty() && !wizard.reportPath().isEmpty())
        kt::saveReportPicture(wizard.reportPath(),
                              QDir(pilot.screenshotFolder).filePath(QStringLiteral("report.png")));
    if (!wizard.reportPath().isEmpty()) {
        std::printf("Report: %s\n", qPrintable(wizard.reportPath()));
        std::fflush(stdout);
    }
    return status;
}
