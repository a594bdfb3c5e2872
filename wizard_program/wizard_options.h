#pragma once
// The wizard's command line: what a run asks for, read apart from running it.

#include <QString>
#include <optional>

#include "sim/practice_mode.h"
#include "wizard_program/autopilot.h"

class QCommandLineParser;

namespace kt {

struct WizardOptions {
    sim::PracticeOptions practice;  // --simulate, --speed, --simulation-folder, --replay
    bool autopilot = false;         // play the technician through a whole installation
    AutopilotChoices autopilotChoices;
    QString screenshotFile;    // --autopilot-screenshot: the tuning page
    QString screenshotFolder;  // --autopilot-screenshots: every page, the help and the report
    bool listPorts = false;
    std::optional<QString> supportFile;  // write the support file here, then end
    bool exitAfterFirstWindow = false;   // for the start-up benchmark
};

// Declares the wizard's options on `parser` (--help and --version come with the program start).
void addWizardOptions(QCommandLineParser& parser);

// What a parsed command line asks for; nothing, with *error, when its options make no sense
// together.
std::optional<WizardOptions> readWizardOptions(const QCommandLineParser& parser, QString* error);

}  // namespace kt
