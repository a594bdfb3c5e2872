/*
 * Names each exchange with the unit as a fixed order of Link sends, pauses and reads. Pauses are
 * in 10 ms units. Larger exchanges are built from the smaller ones.
 */
#include "link/exchanges.h"

#include "link/numbers.h"
#include "link/reply.h"

namespace kt {

QString replyAsText(const Reply& reply) {
    // Latin-1 maps each byte to one character, so no byte is lost or merged.
    return QString::fromLatin1(reply.data(), static_cast<qsizetype>(reply.size()));
}

void attention(Link& link, int pause) {
    attentionUnread(link, pause);
    // The reply is read only to empty what the unit sent, and is dropped.
    link.ReadReply();
}

void attentionUnread(Link& link, int pause) {
    attentionAtOnce(link);
    link.Delay(pause);
}

void attentionAtOnce(Link& link) {
    link.SendByte(cmd::ATTENTION);
}

Reply ask(Link& link, cmd::Code command, int pause) {
    link.SendByte(command);
    link.Delay(pause);
    return link.ReadReply();
}

std::optional<int> askByte(Link& link, cmd::Code command, int pause) {
    return replyByte(ask(link, command, pause));
}

void setRegister(Link& link, cmd::Code command, int value, int pause) {
    link.SendByte(command);
    link.Delay(pause);
    link.SendByte(value);
    link.Delay(pause);
}

void selectChannelWithPauses(Link& link, int channel) {
    link.SendByte(cmd::SELECT_CHANNEL);
    // Pauses of 10, 10 and 100 units, i.e. 100, 100 and 1000 ms.
    link.Delay(10);
    link.SendByte(channel);
    link.Delay(10);
    link.SendByte(cmd::APPLY_CHANNEL);
    link.Delay(100);
}

void selectChannelAtOnce(Link& link, int channel) {
    link.SendByte(cmd::SELECT_CHANNEL);
    // No delays at all, unlike selectChannelWithPauses.
    link.SendByte(channel);
    link.SendByte(cmd::APPLY_CHANNEL);
}

void writeGimbalGain(Link& link, double gain, int settle) {
    link.SendByte(cmd::SET_GIMBAL_GAIN);
    link.Delay(10);
    // The gain goes through toWhole to become the single value byte.
    link.SendByte(static_cast<int>(toWhole(gain)));
    link.Delay(10);
    link.SendByte(cmd::LOAD_SPI);
    link.Delay(settle);
}

void writeGimbalGainAtOnce(Link& link, int gain) {
    link.SendByte(cmd::SET_GIMBAL_GAIN);
    link.SendByte(gain);
    link.SendByte(cmd::LOAD_SPI);
}

}  // namespace kt
