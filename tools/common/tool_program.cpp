/*
 * Turns a ToolProgram description into a program through startProgram: options are added,
 * refuseNonsense may end the run with status 2, and runToolWindow starts a ProgramRun, builds the
 * tool's window and runs the event loop until the window emits finished. With --autopilot, a
 * ToolAutopilot clicks through the window, and the exit status says whether the tool completed its
 * finish path and ending practice reported no error. While the loop runs, failures to write the
 * log or the wire journal are reported as messages through the device worker.
 */
#include "tools/common/tool_program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "frame/program_run.h"
#include "frame/program_start.h"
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

// The shared --autopilot flag is added beside the practice options and any options the tool adds
// for its own autopilot.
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
    // The checks run in order: practice options, then --autopilot needs --simulate, then each tool
    // option needs --autopilot. The first failure sets *error and stops the read; for example,
    // --autopilot-channel 2 without --autopilot is refused and named as "--autopilot-channel".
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
    // autopilotClicks stays empty without --autopilot. The tool's click function is asked only
    // when the flag is set, and an empty answer from it fails the whole read, carrying the error
    // it wrote.
    ToolOptions options{*practice, std::nullopt};
    if (autopilot) {
        options.autopilotClicks = tool.autopilotClicks(parser, error);
        if (!options.autopilotClicks) return std::nullopt;
    }
    return options;
}

void sayOnTerminal(const QString& line) {
    std::printf("autopilot: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Told once the worker is idle, never waited for: the work that found the file unwritable
// goes on, and the unit is let go before the box shows.
void tellFailuresOfRecords(ProgramRun& run) {
    // The handlers capture the device by reference and the paths by value; runToolWindow clears
    // them once exec returns, while the run still exists.
    ThreadedRunner& device = run.device();
    const QString logPath = run.log().path();
    run.log().onFailure = [&device, logPath](const QString& reason) {
        device.message(kTitle,
                       QCoreApplication::translate("kt::ToolWindow",
                                                   "The log file %1 cannot be written (%2). The "
                                                   "tool goes on, but its steps are not being "
                                                   "recorded.")
                           .arg(logPath, reason));
    };
    const QString journalPath = run.journal().path();
    run.journal().onFailure = [&device, journalPath](const QString& reason) {
        device.message(kTitle, QCoreApplication::translate(
                                   "kt::ToolWindow",
                                   "The wire journal %1 cannot be written (%2). The tool goes "
                                   "on, but what goes over the line is not being recorded.")
                                   .arg(journalPath, reason));
    };
}

// A command line that makes no sense ends the tool before any window: a message and status 2.
std::optional<int> refuseNonsense(const QCommandLineParser& parser, const ToolProgram& tool) {
    QString error;
    // readOptions is called here only to check the command line; its result is discarded and read
    // again in runToolWindow.
    if (readOptions(parser, tool, &error)) return std::nullopt;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 2;
}

// The tool's window on the real serial port or on practice's, until it has unloaded.
int runToolWindow(const QCommandLineParser& parser, const ToolProgram& tool) {
    QString error;
    // Dereferenced without a check: this relies on refuseNonsense having already refused every
    // command line that readOptions rejects.
    const std::optional<ToolOptions> options = readOptions(parser, tool, &error);  // read already
    const bool autopilot = options->autopilotClicks.has_value();
    const std::unique_ptr<ProgramRun> run = ProgramRun::start(
        {QStringLiteral("%1, the stand-alone tool").arg(tool.name), options->practice,
         /*practiceGps=*/false, autopilot, journal::checkJournalFile});
    // When ProgramRun::start gives no run, the program ends with status 1 before any window
    // exists.
    if (!run) return 1;
    tellFailuresOfRecords(*run);
    run->begin();

    // The support-file callback captures run by reference. The window is declared after run, so it
    // is destroyed first and never outlives it.
    std::unique_ptr<ToolWindow> window = tool.makeWindow(
        ToolEnvironment{run->device(), run->log(), run->dataFolder(), &run->journal(),
                        [&run](QWidget* parent) { run->saveSupportFile(parent); },
                        run->locations().programFolder});
    if (run->practice()) sim::markAsPractice(*window, run->practiceBanner());
    // finished ends exec; ToolWindow emits it only after the unload work has run and the worker is
    // idle.
    QObject::connect(window.get(), &ToolWindow::finished, qApp, &QApplication::quit);
    // The autopilot is built even without --autopilot, with no clicks, but only the flag starts
    // its timer.
    ToolAutopilot pilot(*window, options->autopilotClicks.value_or(QStringList()));
    if (autopilot) {
        pilot.say = sayOnTerminal;
        pilot.start();
    }
    window->showCentred();
    window->load();
    int status = run->exec();
    // Cleared after exec so that a late write failure queues no message once the loop has ended.
    run->log().onFailure = nullptr;
    run->journal().onFailure = nullptr;

    // endPractice runs in both modes, but its error changes the outcome only under --autopilot.
    const QString saveError = run->endPractice();
    if (autopilot) {
        // Completion needs the window's finish path, a working unload and an empty save error;
        // without all three the status is 1, even when exec returned 0.
        const bool completed = window->completed() && saveError.isEmpty();
        std::printf("autopilot: %s %s. Log: %s/log.txt\n", qPrintable(tool.name),
                    completed ? "completed" : "NOT completed", qPrintable(run->dataFolder()));
        status = completed ? 0 : 1;
    }
    return status;
}

}  // namespace

// The three callbacks capture tool by reference, so they rely on the caller's ToolProgram staying
// alive for the whole startProgram call.
int runTool(int argc, char* argv[], const ToolProgram& tool) {
    return startProgram(
        argc, argv,
        {tool.name, QStringLiteral(KT_VERSION),
         [&tool](QCommandLineParser& parser) { addOptions(parser, tool); },
         [&tool](const QCommandLineParser& parser) { return refuseNonsense(parser, tool); },
         [&tool](const QCommandLineParser& parser) { return runToolWindow(parser, tool); }});
}

}  // namespace kt
