#include "tools/common/tool_program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "app/message_box.h"
#include "app/program_start.h"
#include "app/support_file.h"
#include "link/app_settings.h"
#include "link/file_locations.h"
#include "link/serial_link.h"
#include "sim/practice_mode.h"
#include "tools/common/tool_autopilot.h"
#include "tools/journal/journal_tool.h"

namespace kt {

namespace {

const QString kTitle = QStringLiteral("Tavrin KT");

struct ToolOptions {
    sim::PracticeOptions practice;
    std::optional<QStringList> autopilotClicks;  // set with --autopilot
};

void addOptions(QCommandLineParser& parser, const ToolProgram& tool) {
    sim::addPracticeOptions(parser);
    parser.addOption({QStringLiteral("autopilot"),
                      QStringLiteral("With --simulate: click through the tool as a technician "
                                     "would, print every message, and exit 0 when it completed.")});
    parser.addOptions(tool.autopilotOptions);
}

std::optional<ToolOptions> readOptions(const QCommandLineParser& parser, const ToolProgram& tool,
                                       QString* error) {
    const auto practice = sim::readPracticeOptions(parser, error);
    if (!practice) return std::nullopt;
    const bool autopilot = parser.isSet(QStringLiteral("autopilot"));
    if (autopilot && !practice->simulate) {
        *error = QStringLiteral("--autopilot works only together with --simulate.");
        return std::nullopt;
    }
    for (const QCommandLineOption& option : tool.autopilotOptions) {
        if (!autopilot && parser.isSet(option)) {
            *error = QStringLiteral("--%1 works only together with --autopilot.")
                         .arg(option.names().constFirst());
            return std::nullopt;
        }
    }
    ToolOptions options{*practice, std::nullopt};
    if (autopilot) {
        options.autopilotClicks = tool.autopilotClicks(parser, error);
        if (!options.autopilotClicks) return std::nullopt;
    }
    return options;
}

// The simulated unit (a tool needs no GPS) with the port map pointing at it; says where
// practice runs.
std::optional<sim::PracticeRun> startToolPractice(const QString& programFolder,
                                                  const sim::PracticeOptions& options,
                                                  AppSettings& settings, QString* error) {
    auto practice = sim::startPractice(programFolder, options, /*withGps=*/false, settings, error);
    if (!practice) return std::nullopt;
    std::fputs(qPrintable(practice->summary), stdout);
    std::fflush(stdout);
    return practice;
}

void sayOnTerminal(const QString& line) {
    std::printf("autopilot: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// A command line that makes no sense ends the tool before any window: a message and status 2.
std::optional<int> refuseNonsense(const QCommandLineParser& parser, const ToolProgram& tool) {
    QString error;
    if (readOptions(parser, tool, &error)) return std::nullopt;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
}

// The tool's window on the real serial port or on practice's, until it has unloaded.
int runToolWindow(const QCommandLineParser& parser, const ToolProgram& tool) {
    QString error;
    const std::optional<ToolOptions> options = readOptions(parser, tool, &error);  // read already
    const bool autopilot = options->autopilotClicks.has_value();
    // The autopilot answers every message itself and prints it; a person sees message boxes.
    MessageBoxSink boxes;
    PrintedMessages printed;
    MessageSink& messages = autopilot ? static_cast<MessageSink&>(printed) : boxes;

    const std::optional<FileLocations> locations = programFileLocations(&error);
    if (!locations) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        messages.show(kTitle, error);
        return 1;
    }
    if (const QString note = sudoNote(*locations); !note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(note));
    const QString programFolder = locations->programFolder;
    AppSettings settings = AppSettings::read(locations->settingsFile);
    QString filesFolder = locations->dataFolder;
    std::optional<sim::PracticeRun> practice;  // outlives the device worker below
    if (options->practice.simulate) {
        practice = startToolPractice(programFolder, options->practice, settings, &error);
        if (!practice) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            messages.show(kTitle, error);
            return 1;
        }
        filesFolder = practice->folder;
    }

    RealClock clock(options->practice.speed);
    if (practice) clock.setPauseWatcher(practice->pauseWatcher());
    // Declared before the device worker: its last close is written before the journal ends.
    WireJournal journal(wireJournalPath(filesFolder), clock);
    const PortMap ports(settings.portDevices);
    ThreadedRunner device(
        [&] {
            auto link = std::make_unique<SerialLink>(clock, ports);
            link->setJournal(&journal);
            return link;
        },
        messages);
    Log log(filesFolder + QStringLiteral("/log.txt"), clock);
    device.keepAwakeWith(systemWakeLock([&log](const QString& line) { log.WriteLog(line); }));
    // Told once the worker is idle, never waited for: the work that found the file
    // unwritable goes on, and the unit is let go before the box shows.
    log.onFailure = [&](const QString& reason) {
        device.message(kTitle,
                       QStringLiteral("The log file %1 cannot be written (%2). The tool goes on, "
                                      "but its steps are not being recorded.")
                           .arg(log.path(), reason));
    };

    journal.onFailure = [&](const QString& reason) {
        device.message(kTitle, QStringLiteral("The wire journal %1 cannot be written (%2). The "
                                              "tool goes on, but what goes over the line is not "
                                              "being recorded.")
                                   .arg(journal.path(), reason));
    };
    journal.programStarted(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                           sim::journalMode(options->practice));

    const SupportSources support{QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                 QStringLiteral("%1, the stand-alone tool").arg(tool.name),
                                 filesFolder,
                                 locations->settingsFile,
                                 programFolder + QStringLiteral("/tavrinkt.db"),
                                 ports,
                                 [&journal](const QString& journalFile) {
                                     return QString::fromStdString(journal::checkJournalFile(
                                         journalFile.toStdString(), journal.run()));
                                 }};
    std::unique_ptr<ToolWindow> window = tool.makeWindow(ToolEnvironment{
        device, log, filesFolder, &journal,
        [&](QWidget* parent) { saveSupportFile(parent, support, messages); }});
    if (practice) sim::markAsPractice(*window, practice->note);
    QObject::connect(window.get(), &ToolWindow::finished, qApp, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);  // the tool ends itself after unload
    ToolAutopilot pilot(*window, options->autopilotClicks.value_or(QStringList()));
    if (autopilot) {
        pilot.say = sayOnTerminal;
        pilot.start();
    }
    window->showCentred();
    window->load();
    int status = QApplication::exec();
    log.onFailure = nullptr;
    journal.onFailure = nullptr;
    device.shutdown();

    const QString saveError = practice ? sim::endPractice(*practice) : QString();
    if (practice && !practice->replayVerdict.isEmpty())
        std::printf("%s\n", qPrintable(practice->replayVerdict));
    else if (!saveError.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(saveError));
    if (autopilot) {
        const bool completed = window->completed() && saveError.isEmpty();
        std::printf("autopilot: %s %s. Log: %s/log.txt\n", qPrintable(tool.name),
                    completed ? "completed" : "NOT completed", qPrintable(filesFolder));
        status = completed ? 0 : 1;
    }
    return status;
}

}  // namespace

int runTool(int argc, char* argv[], const ToolProgram& tool) {
    return startProgram(
        argc, argv,
        {tool.name, QStringLiteral(KT_VERSION),
         [&tool](QCommandLineParser& parser) { addOptions(parser, tool); },
         [&tool](const QCommandLineParser& parser) { return refuseNonsense(parser, tool); },
         [&tool](const QCommandLineParser& parser) { return runToolWindow(parser, tool); }});
}

}  // namespace kt
