#pragma once
// main() of a stand-alone tool.

#include <QString>
#include <functional>
#include <memory>

#include "tools/common/tool_window.h"

namespace kt {

using ToolFactory = std::function<std::unique_ptr<ToolWindow>(ToolEnvironment)>;

// Runs a tool as a program: the real serial port on the device worker, the port map of
// tavrinkt.ini and log.txt beside the program; ends when the window has unloaded.
int runTool(int argc, char* argv[], const QString& name, const ToolFactory& makeWindow);

}  // namespace kt
