#pragma once
// main() of a stand-alone tool.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "tools/common/tool_window.h"

class QCommandLineParser;

namespace kt {

using ToolFactory = std::function<std::unique_ptr<ToolWindow>(ToolEnvironment)>;

struct ToolProgram {
    QString name;  // ktchannel, ktgain
    ToolFactory makeWindow;
    // The tool's own options for --autopilot.
    QList<QCommandLineOption> autopilotOptions;
    // The controls the autopilot clicks, in order, from those options; nothing, with *error,
    // when they make no sense.
    std::function<std::optional<QStringList>(const QCommandLineParser&, QString* error)>
        autopilotClicks;
};

// Runs a tool as a program: the real serial port on the device worker, the port map of
// tavrinkt.ini and log.txt where link/file_locations puts them; ends when the window has
// unloaded.
// --simulate [--speed N] [--simulation-folder DIR] runs it on the simulated unit with its
// files in the practice folder; --autopilot then clicks through it headless and exits 0
// only when the tool completed its finish path. Bad options: a message and status 2.
int runTool(int argc, char* argv[], const ToolProgram& tool);

}  // namespace kt
