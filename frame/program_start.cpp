#include "frame/program_start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

#include "frame/focus_style.h"
#include "frame/languages.h"
#include "frame/pictures/pictures.h"

namespace kt {

namespace {

void nameProgram(const ProgramStart& program) {
    QCoreApplication::setApplicationName(program.name);
    QCoreApplication::setApplicationVersion(program.version);
}

const QCommandLineOption kLanguageOption(
    QStringLiteral("language"),
    QStringLiteral("Show the windows in this language (en, de, es, fr, nb); by default the "
                   "desktop's, or English."),
    QStringLiteral("code"));

void declareOptions(QCommandLineParser& parser, const ProgramStart& program) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kLanguageOption);
    program.declareOptions(parser);
}

// The windows' language, or with a code that is not shipped the exit status 2 after saying
// which are.
std::optional<QString> windowLanguage(const QCommandLineParser& parser) {
    QString error;
    const auto language = chooseLanguage(parser.value(kLanguageOption),
                                         QLocale::system().uiLanguages(), &error);
    if (!language) std::fprintf(stderr, "%s\n", qPrintable(error));
    return language;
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
    if (!windowLanguage(parser)) return 2;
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
    const std::optional<QString> language = windowLanguage(parser);
    if (!language) return 2;
    speak(*language);
    if (const auto status = program.runWithoutWindow(parser)) return *status;
    return program.runWithWindows(parser);
}

}  // namespace kt
