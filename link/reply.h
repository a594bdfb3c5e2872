#pragma once
// Readers for the unit's replies. A reply is everything received since the last read,
// one char per byte; it is taken apart by position only.

#include <optional>
#include <string>

namespace kt {

using Reply = std::string;

// Code of the first byte (0..255); empty reply -> nullopt. A first byte 0 is a reply.
std::optional<int> replyByte(const Reply& reply);

// First byte x 256 + second byte. Empty when the reply is shorter than two bytes or the
// first byte is above 127: the unit's words are 0..32767 and anything else is not one.
std::optional<int> replyWord(const Reply& reply);

// The first n characters (fewer when the reply is short).
std::string replyText(const Reply& reply, std::size_t n = 8);

// n characters from a 1-based position; short replies give short or empty fields.
std::string replyField(const Reply& reply, std::size_t position, std::size_t n);

// The unit answers its identity with "KT" exactly; a lower-case prefix is not the unit.
bool isUnitIdentity(const Reply& reply);

// A data line is any reply that begins with "D".
bool isDataLine(const Reply& reply);

// The reply as readable text for messages and the log: printable bytes as they are,
// others as <hex>.
std::string describeReply(const Reply& reply);

}  // namespace kt
