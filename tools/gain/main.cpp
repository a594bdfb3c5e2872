// ktgain: raises or lowers the unit's gimbal gain by hand and stores it.

#include "tools/common/tool_program.h"
#include "tools/gain/gain_window.h"

int main(int argc, char* argv[]) {
    return kt::runTool(
        argc, argv,
        {QStringLiteral("ktgain"),
         [](kt::ToolEnvironment env) { return std::make_unique<kt::GainWindow>(std::move(env)); },
         {},
         // "+" once, then "Accept" to store the raised gain.
         [](const QCommandLineParser&, QString*) {
             return std::optional<QStringList>(
                 {QStringLiteral("Command1"), QStringLiteral("Command3")});
         }});
}
