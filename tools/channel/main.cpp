// ktchannel: makes another of the unit's channels the active one.

#include <QCommandLineParser>

#include "tools/channel/channel_window.h"
#include "tools/common/tool_program.h"

namespace {

// The value N picks one of channels 1 to 4; readOptions in tool_program refuses this option
// whenever --autopilot is not also given.
const QCommandLineOption kChannelOption(
    QStringLiteral("autopilot-channel"),
    QStringLiteral("With --autopilot: choose channel N (1-4) instead of keeping the unit's."),
    QStringLiteral("N"));

// FINISH with the channel the unit has, or first the channel asked for.
std::optional<QStringList> autopilotClicks(const QCommandLineParser& parser, QString* error) {
    // Without the option the autopilot clicks only FINISH, so whichever channel the unit already
    // has stays active.
    if (!parser.isSet(kChannelOption)) return QStringList{QStringLiteral("Command1")};
    bool isNumber = false;
    const int channel = parser.value(kChannelOption).toInt(&isNumber);
    // toInt fails on text such as "two", and a number outside 1..4, such as 5, is refused too; the
    // error quotes the text as given.
    if (!isNumber || channel < 1 || channel > 4) {
        *error = QStringLiteral("--autopilot-channel needs a channel from 1 to 4, not \"%1\".")
                     .arg(parser.value(kChannelOption));
        return std::nullopt;
    }
    // For N = 3 the clicks are Option3 and then Command1: the channel's radio button first, then
    // FINISH.
    return QStringList{QStringLiteral("Option%1").arg(channel), QStringLiteral("Command1")};
}

}  // namespace

int main(int argc, char* argv[]) {
    return kt::runTool(argc, argv,
                       {QStringLiteral("ktchannel"),
                        [](kt::ToolEnvironment env) {
                            return std::make_unique<kt::ChannelWindow>(std::move(env));
                        },
                        {kChannelOption},
                        autopilotClicks});
}
