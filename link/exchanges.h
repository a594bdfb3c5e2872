#pragma once
// The unit's exchanges by name. Pages and tools read as lists of these with their pauses;
// each pause is in units of 10 ms, as Link::Delay takes it. Where two programs send the same
// exchange differently on the wire, the two forms have two names.

#include <QString>
#include <optional>

#include "link/commands.h"
#include "link/link.h"

namespace kt {

// Bytes from the unit as text for the log, one character per byte.
QString replyAsText(const Reply& reply);

// ATTENTION, a pause, and what the unit sent before it listened read and thrown away.
void attention(Link& link, int pause);
// ATTENTION and a pause; nothing is read (what the unit sent stays for the next read).
void attentionUnread(Link& link, int pause);
// ATTENTION alone: the command after it follows back to back.
void attentionAtOnce(Link& link);

// A command, a pause, and the unit's reply to it.
Reply ask(Link& link, cmd::Code command, int pause);
// The reply's first byte; empty when the unit did not answer.
std::optional<int> askByte(Link& link, cmd::Code command, int pause);

// A one-byte setting: the command, a pause, its value, a pause.
void setRegister(Link& link, cmd::Code command, int value, int pause);

// SELECT_CHANNEL, the channel, APPLY_CHANNEL with 100, 100 and 1000 ms after them, as the
// wizard sends it.
void selectChannelWithPauses(Link& link, int channel);
// The same three bytes back to back, as the tools send it.
void selectChannelAtOnce(Link& link, int channel);

// SET_GIMBAL_GAIN, the gain, LOAD_SPI with 100 ms after the first two, then `settle`.
void writeGimbalGain(Link& link, double gain, int settle);
// The same three bytes back to back.
void writeGimbalGainAtOnce(Link& link, int gain);

}  // namespace kt
