// Options that need no window answer over SSH and in package scripts: run with no display and
// no Qt platform named, each does its work and ends with its usual status.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Outcome {
    int status;
    QString output;  // stdout and stderr
};

// Every variable that could point Qt at a window system is removed, and QT_QPA_PLATFORM is set
// again only when `platform` is given, so a null `platform` means no display and no Qt platform
// named. HOME is moved to `home` so files the program keeps under the home folder land in the
// temporary folder.
Outcome run(const QString& program, const QStringList& arguments, const QString& home,
            const char* platform) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        env.remove(name);
    if (platform) env.insert("QT_QPA_PLATFORM", platform);
    env.insert("HOME", home);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait is capped at 60 s. A run that hangs is killed and reaped, and is reported as status
    // -1 with the text "did not end" instead of its output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "did not end"};
    }
    // A crashed or killed process has no meaningful exit code, so it counts as -1. No case expects
    // -1, which makes such a run fail.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

}  // namespace

TEST(WithoutADisplay, OptionsThatNeedNoWindowDoTheirWork) {
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const QString zip = dir.filePath("support.zip");
    const QString practiceZip = dir.filePath("practice.zip");
    struct Case {
        const char* program;
        QStringList arguments;
        int status;
        QString says;
    };
    // Status 0 is a finished job, 2 is a line the program itself refuses, and 1 is a line Qt
    // cannot parse ("Missing value after ..."). Each `says` only has to appear somewhere in the
    // merged output.
    const Case cases[] = {
        {KT_WIZARD_PROGRAM, {"--help"}, 0, "--support-file <file.zip>"},
        {KT_WIZARD_PROGRAM, {"--version"}, 0, "TavrinKT " KT_VERSION},
        {KT_WIZARD_PROGRAM, {"--list-ports"}, 0, "Port map ("},
        {KT_WIZARD_PROGRAM, {"--support-file", zip}, 0, "Support file written: " + zip},
        {KT_WIZARD_PROGRAM,
         {"--simulate", "--simulation-folder", dir.filePath("practice"), "--support-file",
          practiceZip},
         0,
         "Support file written: " + practiceZip},
        {KT_WIZARD_PROGRAM, {"--autopilot"}, 2, "--autopilot works only together with --simulate."},
        {KT_WIZARD_PROGRAM, {"--support-file"}, 1, "Missing value after '--support-file'."},
        {KT_CHANNEL_PROGRAM, {"--help"}, 0, "--autopilot-channel"},
        {KT_CHANNEL_PROGRAM, {"--version"}, 0, "ktchannel " KT_VERSION},
        {KT_GAIN_PROGRAM, {"--help"}, 0, "--simulate"},
        {KT_GAIN_PROGRAM, {"--version"}, 0, "ktgain " KT_VERSION},
        {KT_GAIN_PROGRAM,
         {"--speed", "5"},
         2,
         "--speed, --simulation-folder and --replay work only together with --simulate."},
        // A language not shipped: refused before any window, naming those that are.
        {KT_WIZARD_PROGRAM, {"--language", "pt", "--list-ports"}, 2,
         "The language \"pt\" is not shipped with this program. Languages shipped: en (English), "
         "de (Deutsch), es (Español), fr (Français), nb (Norsk bokmål)."},
        {KT_GAIN_PROGRAM, {"--language", "xx"}, 2, "Languages shipped: en (English), de"},
        {KT_WIZARD_PROGRAM, {"--language", "de", "--list-ports"}, 0, "Port map ("},
    };
    // The trace names the program and its arguments, so a failing case can be told apart from the
    // others in the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(QFileInfo(c.program).fileName().toStdString() + " " +
                     c.arguments.join(' ').toStdString());
        // No platform is named here, so every case runs as it would over SSH or from a package
        // script.
        const Outcome outcome = run(c.program, c.arguments, home, /*platform=*/nullptr);
        EXPECT_EQ(outcome.status, c.status) << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.says)) << outcome.output.toStdString();
    }
    // The two support-file cases above must have left real zip files behind. A zip begins with the
    // two bytes "PK", so a missing or empty file fails here.
    for (const QString& written : {zip, practiceZip}) {
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
        EXPECT_EQ(file.read(2), "PK") << written.toStdString() << " is a zip";
    }
}

// Where a window system is within reach, Qt's own window options (-reverse, -style, ...) still
// come before the program's.
TEST(WithADisplay, QtsWindowOptionsStillGoWithTheProgramsOwn) {
    QTemporaryDir dir;
    // With the offscreen platform named, Qt's own -reverse is consumed ahead of the program's
    // options, and --list-ports still prints its port map with status 0.
    const Outcome outcome =
        run(KT_WIZARD_PROGRAM, {"-reverse", "--list-ports"}, dir.filePath("home"), "offscreen");
    EXPECT_EQ(outcome.status, 0) << outcome.output.toStdString();
    EXPECT_TRUE(outcome.output.contains("Port map (")) << outcome.output.toStdString();
}
