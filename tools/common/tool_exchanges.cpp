#include "tools/common/tool_exchanges.h"

#include "link/commands.h"

namespace kt::tool {

void attentionAndDiscard(Link& link, int pause) {
    link.SendText(' ');
    link.Delay(pause);
    link.ReadReply();
}

std::optional<int> readActiveChannel(Link& link) {
    attentionAndDiscard(link, 100);
    link.SendByte(cmd::GET_ACTIVE_CHANNEL);
    link.Delay(20);
    link.ReadReply();
    link.SendText(' ');
    link.SendByte(cmd::GET_ACTIVE_CHANNEL);
    link.Delay(20);
    return replyByte(link.ReadReply());
}

void selectChannel(Link& link, int index) {
    link.SendByte(cmd::SELECT_CHANNEL);
    link.SendByte(index);
    link.SendByte(cmd::APPLY_CHANNEL);
}

}  // namespace kt::tool
