// The tools' command line: options that make no sense stop the program before it touches a
// port, with a plain message on stderr and status 2.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace {

// status holds the exit code when the program exited normally; it is -1 when the program crashed
// or did not end in time. errors holds everything the program wrote on stderr.
struct Outcome {
    int status;
    QString errors;
};

Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the GUI programs start where no display is available.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // Waits up to 30 s. On a timeout the process is killed and reaped, so none outlives the test,
    // and the "did not end" outcome fails both expectations.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "did not end"};
    }
    // A crash maps to -1 rather than its raw exit code, so a crash can never pass as status 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

TEST(ToolOptions, NonsenseStopsWithAMessageAndStatus2) {
    struct Case {
        const char* program;
        QStringList arguments;
        QString message;
    };
    // Two kinds of case: options given without the option they depend on, and values outside their
    // range. For example, "--speed 0" falls below 1 to 1000, and "two" is no channel at all.
    const Case cases[] = {
        {KT_CHANNEL_PROGRAM, {"--autopilot"}, "--autopilot works only together with --simulate."},
        {KT_GAIN_PROGRAM, {"--autopilot"}, "--autopilot works only together with --simulate."},
        {KT_GAIN_PROGRAM,
         {"--speed", "5"},
         "--speed, --simulation-folder and --replay work only together with --simulate."},
        {KT_CHANNEL_PROGRAM,
         {"--replay", "wire.log"},
         "--speed, --simulation-folder and --replay work only together with --simulate."},
        {KT_CHANNEL_PROGRAM,
         {"--simulate", "--speed", "0"},
         "--speed needs a number from 1 to 1000, not \"0\"."},
        {KT_CHANNEL_PROGRAM,
         {"--simulate", "--autopilot-channel", "2"},
         "--autopilot-channel works only together with --autopilot."},
        {KT_CHANNEL_PROGRAM,
         {"--simulate", "--autopilot", "--autopilot-channel", "5"},
         "--autopilot-channel needs a channel from 1 to 4, not \"5\"."},
        {KT_CHANNEL_PROGRAM,
         {"--simulate", "--autopilot", "--autopilot-channel", "two"},
         "--autopilot-channel needs a channel from 1 to 4, not \"two\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QFileInfo(c.program).fileName().toStdString() + " " +
                     c.arguments.join(' ').toStdString());
        const Outcome result = run(c.program, c.arguments);
        EXPECT_EQ(result.status, 2);
        // contains is used rather than equality, so other text the program prints around the
        // message does not fail the case.
        EXPECT_TRUE(result.errors.contains(c.message)) << result.errors.toStdString();
    }
}
