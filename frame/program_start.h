#pragma once
// How a program with windows starts. Its command line is read with only Qt's core up, so what
// needs no window (--help, --version, options that make no sense, printing the ports, writing
// the support file) works over SSH and in a package script, where there is no display; the
// window system starts only for a run that shows a window.

#include <QString>
#include <functional>
#include <optional>

class QCommandLineParser;

namespace kt {

struct ProgramStart {
    QString name;     // TavrinKT, ktgain, ...
    QString version;  // what --version prints after the name
    // Declares the program's own options on a parser (--help and --version come with them).
    std::function<void(QCommandLineParser&)> declareOptions;
    // Does what the command line asks when that needs no window: the exit status; nothing when
    // the run needs a window. Runs with or without the window system up.
    std::function<std::optional<int>(const QCommandLineParser&)> runWithoutWindow;
    // The run that shows windows, with QApplication up: its exit status.
    std::function<int(const QCommandLineParser&)> runWithWindows;
};

// main() of such a program.
int startProgram(int argc, char* argv[], const ProgramStart& program);

}  // namespace kt
