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
#include "app/help_window.h"
#include "app/message_box.h"
#include "app/program_start.h"
#include "app/simulation.h"
#include "app/support_file.h"
#include "app/wizard.h"
#include "app/wizard_options.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/file_locations.h"
#include "link/port_listing.h"
#include "link/serial_link.h"
#include "pages/page_registry.h"
#include "tools/journal/journal_tool.h"
#include "worker/device_runner.h"

#if !defined(KT_AMPLITUDE_SETTLE_DELAY) || !defined(KT_PROGRAM_NAME) || !defined(KT_PROGRAM_VERSION)
#error "KT_AMPLITUDE_SETTLE_DELAY, KT_PROGRAM_NAME and KT_PROGRAM_VERSION must be set by the build"
#endif

namespace {

const QString kTitle = QStringLiteral("Tavrin KT");

void printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A start that cannot go on: told on the terminal and in a message.
int failToStart(kt::MessageSink& messages, const QString& error) {
    printError(error);
    messages.show(kTitle, error);
    return 1;
}

// This program among the two, for the support file.
QString variantText() {
    return QStringLiteral("%1 (a %2-ms pause inside the averaged amplitude reading)")
        .arg(KT_AMPLITUDE_SETTLE_DELAY == 2 ? QStringLiteral("TavrinKT")
                                            : QStringLiteral("TavrinKT50ms"))
        .arg(KT_AMPLITUDE_SETTLE_DELAY * 10);
}

QString checkJournal(const QString& journalFile) {
    return QString::fromStdString(kt::journal::checkJournalFile(journalFile.toStdString()));
}

QString programFileName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

kt::SupportSources supportSources(const kt::FileLocations& locations,
                                  const kt::AppSettings& settings) {
    return {programFileName(),
            variantText(),
            locations.dataFolder,
            locations.settingsFile,
            locations.programFolder + QStringLiteral("/tavrinkt.db"),
            kt::PortMap(settings.portDevices),
            checkJournal};
}

// --list-ports: the ports, their adapters and the port map on the terminal.
int listPortsAndEnd(const kt::AppSettings& settings, const QString& settingsFile) {
    const kt::PortMap map(settings.portDevices);
    const kt::ProcessTable processes;  // who holds each port
    std::fputs(qPrintable(kt::portListing(map, map.adapters(), settingsFile, &processes)), stdout);
    return 0;
}

// --support-file: the zip of the data folder's files (with --simulate, the practice folder's).
int writeSupportFileAndEnd(kt::SupportSources support, const kt::sim::PracticeOptions& options,
                           const QString& programFolder, const QString& mappingFolder,
                           const QString& zip) {
    QString error;
    if (options.simulate) {
        const auto folder =
            kt::sim::practiceFolder(programFolder, mappingFolder, options.folder, &error);
        if (!folder) {
            printError(error);
            return 1;
        }
        support.dataFolder = *folder;
    }
    if (error = kt::writeSupportFile(support, zip); !error.isEmpty()) {
        printError(error);
        return 1;
    }
    std::printf("Support file written: %s\n", qPrintable(QDir::toNativeSeparators(zip)));
    return 0;
}

// The simulated unit and GPS, with the port map pointing at them; says where practice runs.
std::optional<kt::sim::PracticeRun> startWizardPractice(const QString& programFolder,
                                                        const kt::sim::PracticeOptions& options,
                                                        kt::AppSettings& settings, QString* error) {
    auto practice =
        kt::sim::startPractice(programFolder, options, /*withGps=*/true, settings, error);
    if (!practice) return std::nullopt;
    std::fputs(qPrintable(practice->summary), stdout);
    std::fflush(stdout);
    return practice;
}

void startAutopilot(kt::Autopilot& pilot, const kt::WizardOptions& options) {
    pilot.say = [](const QString& line) {
        std::printf("autopilot: %s\n", qPrintable(line));
        std::fflush(stdout);
    };
    pilot.screenshotFile = options.screenshotFile;
    pilot.screenshotFolder = options.screenshotFolder;
    pilot.start();
}

// For the start-up benchmark: a line once the first page is up, then the end.
void endAfterFirstWindow(kt::Wizard& wizard) {
    QObject::connect(
        &wizard, &kt::Wizard::pageShown, qApp,
        [] {
            QTimer::singleShot(0, [] {
                std::puts("first window shown");
                std::fflush(stdout);
                QApplication::quit();
            });
        },
        Qt::SingleShotConnection);
}

// The simulated unit keeps what the wizard stored for the next program. Gives the failure
// to save it; says how a replay went.
QString endWizardPractice(kt::sim::PracticeRun& practice, bool autopilot) {
    if (autopilot && practice.simulation) {
        // For the practice benchmark: how far behind its own timing the simulated unit ran.
        std::printf(
            "autopilot: simulated unit's replies at worst %lld us late\n",
            static_cast<long long>(practice.simulation->unitServer().worstLateness().count()));
    }
    const QString saveError = kt::sim::endPractice(practice);
    if (!practice.replayVerdict.isEmpty())
        std::printf("%s\n", qPrintable(practice.replayVerdict));
    else if (!saveError.isEmpty())
        printError(saveError);
    return saveError;
}

int tellAutopilotOutcome(bool completed, const QString& dataFolder) {
    std::printf("autopilot: installation %s. Log: %s/log.txt\n",
                completed ? "completed" : "NOT completed", qPrintable(dataFolder));
    return completed ? 0 : 1;
}

void tellReport(const kt::Wizard& wizard, const QString& screenshotFolder) {
    if (wizard.reportPath().isEmpty()) return;
    if (!screenshotFolder.isEmpty())
        kt::saveReportPicture(wizard.reportPath(),
                              QDir(screenshotFolder).filePath(QStringLiteral("report.png")));
    std::printf("Report: %s\n", qPrintable(wizard.reportPath()));
    std::fflush(stdout);
}

// The wizard on the serial ports (or on practice's), from its first page until it has
// ended; then what the run left.
int runWizard(const kt::WizardOptions& options, const kt::FileLocations& locations,
              const kt::AppSettings& settings, kt::SupportSources support,
              std::optional<kt::sim::PracticeRun>& practice, kt::MessageSink& messages) {
    const QString programFolder = locations.programFolder;
    const QString dataFolder = practice ? practice->folder : locations.dataFolder;
    kt::RealClock clock(options.practice.speed);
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
    const auto saveSupport = [&](QWidget* parent) {
        kt::saveSupportFile(parent, support, messages);
    };
    kt::setHelpSupportFileAction(saveSupport);

    kt::Wizard wizard(kt::Environment{clock, device, messages, log, tuning, programFolder,
                                      dataFolder, settings, KT_AMPLITUDE_SETTLE_DELAY,
                                      practice ? practice->note : QString(), &journal, nullptr,
                                      saveSupport});
    journal.programStarted(programFileName(), kt::sim::journalMode(options.practice));
    support.checkJournal = [&journal](const QString& file) {  // this run is told as running
        return QString::fromStdString(
            kt::journal::checkJournalFile(file.toStdString(), journal.run()));
    };
    support.installationSoFar = [&wizard] { return wizard.reportSoFar(); };
    kt::registerPages(wizard);
    if (practice) kt::markPracticePages(wizard, practice->note);
    QObject::connect(&wizard, &kt::Wizard::programEnded, qApp, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);  // the wizard ends itself after unload
    kt::Autopilot pilot(wizard, options.autopilotChoices);
    if (options.autopilot) startAutopilot(pilot, options);
    if (options.exitAfterFirstWindow) endAfterFirstWindow(wizard);
    wizard.start();
    int status = QApplication::exec();

    device.shutdown();
    const QString saveError =
        practice ? endWizardPractice(*practice, options.autopilot) : QString();
    if (options.autopilot)
        status = tellAutopilotOutcome(pilot.completed() && saveError.isEmpty(), dataFolder);
    tellReport(wizard, pilot.screenshotFolder);
    return status;
}

// Where the files are, and the settings.
struct FilesAndSettings {
    kt::FileLocations locations;
    kt::AppSettings settings;
};

std::optional<FilesAndSettings> filesAndSettings(QString* error) {
    const std::optional<kt::FileLocations> locations = kt::programFileLocations(error);
    if (!locations) return std::nullopt;
    if (const QString note = kt::sudoNote(*locations); !note.isEmpty()) printError(note);
    return FilesAndSettings{*locations, kt::AppSettings::read(locations->settingsFile)};
}

// What needs no window: a command line that makes no sense, the ports, the support file.
std::optional<int> runWithoutWindow(const QCommandLineParser& parser) {
    QString error;
    const std::optional<kt::WizardOptions> options = kt::readWizardOptions(parser, &error);
    if (!options) {
        printError(error);
        return 2;
    }
    if (!options->listPorts && !options->supportFile) return std::nullopt;
    const std::optional<FilesAndSettings> files = filesAndSettings(&error);
    if (!files) {
        printError(error);
        return 1;
    }
    if (options->listPorts) return listPortsAndEnd(files->settings, files->locations.settingsFile);
    return writeSupportFileAndEnd(supportSources(files->locations, files->settings),
                                  options->practice, files->locations.programFolder,
                                  files->settings.mappingFolder, *options->supportFile);
}

// Where the files are, the settings, and the wizard, in practice or on the unit.
int runWithWindows(const QCommandLineParser& parser) {
    QString error;
    const kt::WizardOptions options = *kt::readWizardOptions(parser, &error);  // read already
    // The autopilot answers every message itself and prints it; a person sees message boxes.
    kt::MessageBoxSink boxes;
    kt::PrintedMessages printed;
    kt::MessageSink& messages = options.autopilot ? static_cast<kt::MessageSink&>(printed) : boxes;

    std::optional<FilesAndSettings> files = filesAndSettings(&error);
    if (!files) return failToStart(messages, error);
    kt::AppSettings& settings = files->settings;
    const kt::SupportSources support = supportSources(files->locations, settings);

    std::optional<kt::sim::PracticeRun> practice;  // outlives the device worker
    if (options.practice.simulate) {
        practice =
            startWizardPractice(files->locations.programFolder, options.practice, settings, &error);
        if (!practice) return failToStart(messages, error);
    }
    return runWizard(options, files->locations, settings, support, practice, messages);
}

}  // namespace

int main(int argc, char* argv[]) {
    return kt::startProgram(argc, argv,
                            {QStringLiteral(KT_PROGRAM_NAME),  // the variant
                             QStringLiteral(KT_PROGRAM_VERSION), kt::addWizardOptions,
                             runWithoutWindow, runWithWindows});
}
