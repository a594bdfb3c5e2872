// The wizard's command line as read before anything runs: what each accepted line asks for,
// and the message for a line that makes no sense (the program then ends with status 2; a
// line Qt cannot parse ends with Qt's own message and status 1).

#include "wizard_program/wizard_options.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <functional>

using namespace kt;

namespace {

// `options` is set only when both Qt's parse and readWizardOptions succeed. `error` holds the
// message from whichever step refused the line.
struct Reading {
    std::optional<WizardOptions> options;
    QString error;
};

// QCommandLineParser treats the first element as the program's name, so "TavrinKT" is put in
// front. If Qt's parse fails, its errorText is kept and readWizardOptions never runs, which
// matches a program ending with status 1. Otherwise readWizardOptions may still return no options
// and fill `error` itself.
Reading read(const QStringList& arguments) {
    QCommandLineParser parser;
    addWizardOptions(parser);
    Reading reading;
    if (!parser.parse(QStringList{QStringLiteral("TavrinKT")} + arguments)) {
        reading.error = parser.errorText();
        return reading;
    }
    reading.options = readWizardOptions(parser, &reading.error);
    return reading;
}

}  // namespace

TEST(WizardOptions, NothingGivenRunsTheWizardOnTheSerialPorts) {
    const Reading reading = read({});
    ASSERT_TRUE(reading.options) << reading.error.toStdString();
    const WizardOptions& options = *reading.options;
    EXPECT_FALSE(options.practice.simulate);
    // With no --speed given, the practice speed stays at 1.0.
    EXPECT_EQ(options.practice.speed, 1.0);
    EXPECT_FALSE(options.autopilot);
    EXPECT_FALSE(options.listPorts);
    EXPECT_FALSE(options.supportFile);
    EXPECT_FALSE(options.exitAfterFirstWindow);
    // The autopilot's installation when nothing else is asked: 200 kHz, 3 m, with the mouse.
    EXPECT_EQ(options.autopilotChoices.frequency, "200");
    EXPECT_EQ(options.autopilotChoices.minDepth, "3");
    EXPECT_FALSE(options.autopilotChoices.keyboardOnly);
}

TEST(WizardOptions, AcceptedLinesAskForWhatTheySay) {
    struct Case {
        QStringList arguments;
        std::function<bool(const WizardOptions&)> asks;
    };
    const Case cases[] = {
        {{"--simulate", "--speed", "5", "--simulation-folder", "/tmp/p"},
         [](const WizardOptions& o) {
             // --speed 5 is read as the number 5 and --simulation-folder is kept as given. The
             // autopilot stays off because only --simulate was named.
             return o.practice.simulate && o.practice.speed == 5 && o.practice.folder == "/tmp/p" &&
                    !o.autopilot;
         }},
        {{"--simulate", "--autopilot", "--autopilot-frequency", "50", "--autopilot-depth", "10",
          "--autopilot-keyboard"},
         [](const WizardOptions& o) {
             // Narrow beam and power class 2 are named by no option on this line, yet they are
             // expected here as the autopilot's choices.
             return o.autopilot && o.autopilotChoices.frequency == "50" &&
                    o.autopilotChoices.minDepth == "10" && o.autopilotChoices.keyboardOnly &&
                    o.autopilotChoices.narrowBeam && o.autopilotChoices.powerClass == 2;
         }},
        {{"--simulate", "--autopilot", "--autopilot-screenshot", "tuning.png",
          "--autopilot-screenshots", "shots"},
         [](const WizardOptions& o) {
             // A single screenshot file and a folder of screenshots can be asked for in the same
             // run.
             return o.screenshotFile == "tuning.png" && o.screenshotFolder == "shots";
         }},
        {{"--list-ports"}, [](const WizardOptions& o) { return o.listPorts && !o.supportFile; }},
        {{"--support-file", "support.zip"},
         [](const WizardOptions& o) { return o.supportFile == QStringLiteral("support.zip"); }},
        // Support for a practice run: the practice folder's files.
        {{"--simulate", "--support-file", "practice.zip"},
         [](const WizardOptions& o) {
             // --support-file is accepted together with --simulate, in which case the support file
             // covers a practice run.
             return o.practice.simulate && o.supportFile == QStringLiteral("practice.zip");
         }},
        {{"--simulate", "--replay", "wire.log"},
         [](const WizardOptions& o) { return o.practice.replay == "wire.log"; }},
        {{"--exit-after-first-window"},
         [](const WizardOptions& o) { return o.exitAfterFirstWindow; }},
    };
    // Every line must parse and be read without an error, and then its predicate must hold for the
    // options read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Reading reading = read(c.arguments);
        ASSERT_TRUE(reading.options) << reading.error.toStdString();
        EXPECT_TRUE(c.asks(*reading.options));
    }
}

TEST(WizardOptions, RefusedLinesSayWhy) {
    // One message covers all three practice-only options, whichever of them is given without
    // --simulate.
    const QString practiceOnly =
        "--speed, --simulation-folder and --replay work only together with --simulate.";
    struct Case {
        QStringList arguments;
        QString message;
    };
    // The first cases are refused by readWizardOptions (status 2). The last three are refused by
    // Qt's parse, so their text is Qt's own.
    const Case cases[] = {
        {{"--autopilot"}, "--autopilot works only together with --simulate."},
        {{"--speed", "5"}, practiceOnly},
        {{"--simulation-folder", "/tmp/p"}, practiceOnly},
        {{"--replay", "wire.log"}, practiceOnly},
        // The practice options are told first, as they are read first.
        {{"--autopilot", "--speed", "5"}, practiceOnly},
        {{"--simulate", "--speed", "0"}, "--speed needs a number from 1 to 1000, not \"0\"."},
        {{"--simulate", "--speed", "fast"}, "--speed needs a number from 1 to 1000, not \"fast\"."},
        // What Qt refuses before the options are read.
        {{"--simulte"}, "Unknown option 'simulte'."},
        {{"--support-file"}, "Missing value after '--support-file'."},
        {{"--simulate", "--autopilot-depth"}, "Missing value after '--autopilot-depth'."},
    };
    // Each refused line must leave no options at all, and the message must match exactly, not just
    // be contained in the error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Reading reading = read(c.arguments);
        EXPECT_FALSE(reading.options);
        EXPECT_EQ(reading.error, c.message);
    }
}
