// TavrinKT and TavrinKT50ms: the set-up wizard. The two differ only in the pause inside
// the averaged amplitude reading (KT_AMPLITUDE_SETTLE_DELAY, in 10-ms units).
// --simulate [--speed N] runs it on the simulated unit and GPS (practice mode).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "database/sqlcipher_tuning_data.h"
#include "frame/help_window.h"
#include "frame/program_run.h"
#include "frame/program_start.h"
#include "link/port_listing.h"
#include "tools/journal/journal_tool.h"
#include "wizard/wizard.h"
#include "wizard_program/autopilot.h"
#include "wizard_program/page_table.h"
#include "wizard_program/simulation.h"
#include "wizard_program/wizard_options.h"

#if !defined(KT_AMPLITUDE_SETTLE_DELAY) || !defined(KT_PROGRAM_NAME) || !defined(KT_PROGRAM_VERSION)
#error "KT_AMPLITUDE_SETTLE_DELAY, KT_PROGRAM_NAME and KT_PROGRAM_VERSION must be set by the build"
#endif

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

const kt::JournalCheck checkJournal = kt::journal::checkJournalFile;

// This program among the two, for the support file.
QString variantText() {
    return QStringLiteral("%1 (a %2-ms pause inside the averaged amplitude reading)")
        .arg(KT_AMPLITUDE_SETTLE_DELAY == 2 ? QStringLiteral("TavrinKT")
                                            : QStringLiteral("TavrinKT50ms"))
        .arg(KT_AMPLITUDE_SETTLE_DELAY * 10);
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
    if (options.simulate) {
        kt::Phrase unusable;
        const auto folder =
            kt::sim::practiceFolder(programFolder, mappingFolder, options.folder, &unusable);
        if (!folder) {
            printError(unusable.english());
            return 1;
        }
        support.dataFolder = *folder;
    }
    if (const QString error = kt::writeSupportFile(support, zip); !error.isEmpty()) {
        printError(error);
        return 1;
    }
    std::printf("Support file written: %s\n", qPrintable(QDir::toNativeSeparators(zip)));
    return 0;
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

// For the practice benchmark: how far behind its own timing the simulated unit ran.
void tellUnitLateness(kt::ProgramRun& run) {
    if (!run.practice() || !run.practice()->simulation) return;
    std::printf("autopilot: simulated unit's replies at worst %lld us late\n",
                static_cast<long long>(
                    run.practice()->simulation->unitServer().worstLateness().count()));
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
int runWizard(const kt::WizardOptions& options, kt::ProgramRun& run) {
    const QString programFolder = run.locations().programFolder;
    kt::SqlCipherTuningData tuning(programFolder + QStringLiteral("/tavrinkt.db"),
                                   run.settings().databasePassword);
    const auto saveSupport = [&run](QWidget* parent) { run.saveSupportFile(parent); };
    kt::setHelpSupportFileAction(saveSupport);

    kt::Wizard wizard(kt::Environment{run.clock(), run.device(), run.messages(), run.log(), tuning,
                                      programFolder, run.dataFolder(), run.settings(),
                                      KT_AMPLITUDE_SETTLE_DELAY, run.practiceBanner(),
                                      &run.journal(), nullptr, saveSupport});
    run.begin();
    run.support().installationSoFar = [&wizard] { return wizard.reportSoFar(); };
    kt::registerPages(wizard);
    if (run.practice()) kt::markPracticePages(wizard, run.practiceBanner());
    QObject::connect(&wizard, &kt::Wizard::programEnded, qApp, &QApplication::quit);
    kt::Autopilot pilot(wizard, options.autopilotChoices);
    if (options.autopilot) startAutopilot(pilot, options);
    if (options.exitAfterFirstWindow) endAfterFirstWindow(wizard);
    wizard.start();
    int status = run.exec();

    if (options.autopilot) tellUnitLateness(run);
    const QString saveError = run.endPractice();
    if (options.autopilot)
        status = tellAutopilotOutcome(pilot.completed() && saveError.isEmpty(), run.dataFolder());
    tellReport(wizard, pilot.screenshotFolder);
    return status;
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
    kt::Phrase unreadable;
    const std::optional<kt::FilesAndSettings> files = kt::readFilesAndSettings(&unreadable);
    if (!files) {
        printError(unreadable.english());
        return 1;
    }
    if (options->listPorts) return listPortsAndEnd(files->settings, files->locations.settingsFile);
    return writeSupportFileAndEnd(kt::supportSources(*files, variantText(), checkJournal),
                                  options->practice, files->locations.programFolder,
                                  files->settings.mappingFolder, *options->supportFile);
}

// The wizard, in practice or on the unit.
int runWithWindows(const QCommandLineParser& parser) {
    QString error;
    const kt::WizardOptions options = *kt::readWizardOptions(parser, &error);  // read already
    const std::unique_ptr<kt::ProgramRun> run = kt::ProgramRun::start(
        {variantText(), options.practice, /*practiceGps=*/true, options.autopilot, checkJournal});
    return run ? runWizard(options, *run) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    return kt::startProgram(argc, argv,
                            {QStringLiteral(KT_PROGRAM_NAME),  // the variant
                             QStringLiteral(KT_PROGRAM_VERSION), kt::addWizardOptions,
                             runWithoutWindow, runWithWindows});
}
