/*
 * Declares the wizard's command-line options on a QCommandLineParser and reads a parsed line back
 * into WizardOptions. The practice options come first from the sim module, then the autopilot's
 * options, the port listing, the support file and a hidden benchmark flag. Reading refuses only
 * --autopilot without --simulate. Every other option is read whatever else is set, and the caller
 * decides what wins.
 */
#include "wizard_program/wizard_options.h"

#include <QCommandLineParser>

namespace kt {

namespace {

// Option names without their dashes. The same constant declares each option and reads it, so the
// two stay matched.
const QString kAutopilot = QStringLiteral("autopilot");
const QString kFrequency = QStringLiteral("autopilot-frequency");
const QString kDepth = QStringLiteral("autopilot-depth");
const QString kKeyboard = QStringLiteral("autopilot-keyboard");
const QString kScreenshot = QStringLiteral("autopilot-screenshot");
const QString kScreenshots = QStringLiteral("autopilot-screenshots");
const QString kListPorts = QStringLiteral("list-ports");
const QString kSupportFile = QStringLiteral("support-file");
const QString kExitAfterFirstWindow = QStringLiteral("exit-after-first-window");

void addAutopilotOptions(QCommandLineParser& parser) {
    parser.addOption(
        {kAutopilot,
         QStringLiteral("With --simulate: play the technician through a whole installation "
                        "(200 kHz, minimum depth 3 m, narrow beam, up to 3 kW) and exit 0 "
                        "when it completed.")});
    // These options take a value and have a default, so parser.value gives "200" or "3" when the
    // option is absent. The autopilot's frequency and depth are therefore never empty.
    parser.addOption({kFrequency, QStringLiteral("Frequency for the autopilot (kHz)."),
                      QStringLiteral("kHz"), QStringLiteral("200")});
    parser.addOption({kDepth, QStringLiteral("Minimum depth for the autopilot (m)."),
                      QStringLiteral("m"), QStringLiteral("3")});
    parser.addOption(
        {kKeyboard, QStringLiteral("With --autopilot: use the keyboard alone (Tab, Space, "
                                   "Enter, arrows, typing), no mouse.")});
    parser.addOption({kScreenshot,
                      QStringLiteral("With --autopilot: save a picture of the tuning page."),
                      QStringLiteral("file.png")});
    parser.addOption({kScreenshots,
                      QStringLiteral("With --autopilot: save a picture of every page, the help "
                                     "and the report into this folder."),
                      QStringLiteral("folder")});
}

}  // namespace

void addWizardOptions(QCommandLineParser& parser) {
    sim::addPracticeOptions(parser);
    addAutopilotOptions(parser);
    parser.addOption(
        {kListPorts, QStringLiteral("Print the serial ports with their adapters, the port map "
                                    "and [ports] lines that pin each USB adapter to its COM "
                                    "number, then exit.")});
    parser.addOption({kSupportFile,
                      QStringLiteral("Write the support file (log, wire journal and its check, "
                                     "reports, settings without the database password, about.txt) "
                                     "to this .zip, then exit."),
                      QStringLiteral("file.zip")});
    // For the start-up benchmark: print a line once the first window is up, then end.
    QCommandLineOption exitAfterFirstWindow(
        kExitAfterFirstWindow, QStringLiteral("Print when the first window is shown, then exit."));
    // Hidden from --help but parsed like any other option.
    exitAfterFirstWindow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(exitAfterFirstWindow);
}

std::optional<WizardOptions> readWizardOptions(const QCommandLineParser& parser, QString* error) {
    // The practice options are checked first, so their error, already written to *error, comes
    // before the autopilot check.
    const auto practice = sim::readPracticeOptions(parser, error);
    if (!practice) return std::nullopt;
    WizardOptions options;
    options.practice = *practice;
    options.autopilot = parser.isSet(kAutopilot);
    // The autopilot drives only the simulated unit, so this combination is refused before any
    // window opens.
    if (options.autopilot && !practice->simulate) {
        *error = QStringLiteral("--autopilot works only together with --simulate.");
        return std::nullopt;
    }
    options.autopilotChoices.frequency = parser.value(kFrequency);
    options.autopilotChoices.minDepth = parser.value(kDepth);
    options.autopilotChoices.keyboardOnly = parser.isSet(kKeyboard);
    // An empty string here means the option was not given.
    options.screenshotFile = parser.value(kScreenshot);
    options.screenshotFolder = parser.value(kScreenshots);
    options.listPorts = parser.isSet(kListPorts);
    // Left unset rather than empty when absent, because the caller tests whether it holds a value
    // to choose writing the support file.
    if (parser.isSet(kSupportFile)) options.supportFile = parser.value(kSupportFile);
    options.exitAfterFirstWindow = parser.isSet(kExitAfterFirstWindow);
    return options;
}

}  // namespace kt
