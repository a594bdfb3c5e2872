/*
 * Reads the active channel in two ATTENTION rounds and returns only the second round's answer.
 */
#include "tools/common/tool_exchanges.h"

#include "link/commands.h"
#include "link/exchanges.h"

namespace kt::tool {

std::optional<int> readActiveChannel(Link& link) {
    attention(link, 100);
    ask(link, cmd::GET_ACTIVE_CHANNEL, 20);
    attentionAtOnce(link);
    return askByte(link, cmd::GET_ACTIVE_CHANNEL, 20);
}

}  // namespace kt::tool
