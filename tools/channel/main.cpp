// ktchannel: makes another of the unit's channels the active one.

#include "tools/channel/channel_window.h"
#include "tools/common/tool_program.h"

int main(int argc, char* argv[]) {
    return kt::runTool(argc, argv, QStringLiteral("ktchannel"), [](kt::ToolEnvironment env) {
        return std::make_unique<kt::ChannelWindow>(std::move(env));
    });
}
