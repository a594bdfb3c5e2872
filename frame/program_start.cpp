#include "frame/program_start.h"

#include <QApplication>
#include <QCommandLineParser>

#include "frame/focus_style.h"
#include "frame/pictures/pictures.h"

namespace kt {

namespace {

void nameProgram(const ProgramStart& program) {
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(program.version);
}

void declareOptions(QCommandLineParser& parser, const ProgramStart& program) {
    parser.addHelpOption();
    parser.addVersionOption();
    program.declareOptions(parser);
}

// Whether a window system could start: where Qt needs a display for it, a display or a Qt
// platform named in the environment or on the command line.
bool windowSystemWithin(const QStringList& arguments) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
#else
    Q_UNUSED(arguments);
    return true;
#endif
}

// With only Qt's core: the exit status of a run that needs no window, else nothing. A line the
// parser refuses goes on to the window run where a window system is within reach:
// QApplication first takes Qt's own window options out of it (-style, -reverse, ...), and
// what is still wrong is refused there as always. Without one it is refused here.
std::optional<int> runWithoutWindowSystem(int& argc, char* argv[], const ProgramStart& program) {
    QCoreApplication core(argc, argv);
    nameProgram(program);
    QCommandLineParser parser;
    declareOptions(parser, program);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments) && windowSystemWithin(arguments)) return std::nullopt;
    parser.process(core);  // --help, --version and a line Qt refuses end here
    return program.runWithoutWindow(parser);
}

}  // namespace

int startProgram(int argc, char* argv[], const ProgramStart& program) {
    if (const auto status = runWithoutWindowSystem(argc, argv, program)) return *status;

    QApplication app(argc, argv);
    nameProgram(program);
    useVisibleFocus(app);
    useProgramIcon();
    QCommandLineParser parser;
    declareOptions(parser, program);
    parser.process(app);  // --help, and options it does not know, end here as Qt says
    if (const auto status = program.runWithoutWindow(parser)) return *status;
    return program.runWithWindows(parser);
}

}  // namespace kt
