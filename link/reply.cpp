/*
 * Readers that take raw replies apart by position. Bytes are cast to unsigned char before use, so
 * codes above 127 come out as 128..255 and not as negatives.
 */
#include "link/reply.h"

#include <cstdio>

namespace kt {

std::optional<int> replyByte(const Reply& reply) {
    if (reply.empty()) return std::nullopt;
    return static_cast<unsigned char>(reply[0]);
}

std::optional<int> replyWord(const Reply& reply) {
    if (reply.size() < 2) return std::nullopt;
    const int high = static_cast<unsigned char>(reply[0]);
    const int low = static_cast<unsigned char>(reply[1]);
    if (high > 127) return std::nullopt;
    // Example: bytes 0x01 0x2C give 1*256+44 = 300; a first byte of 0x80 gives nothing.
    return high * 256 + low;
}

std::string replyText(const Reply& reply, std::size_t n) { return reply.substr(0, n); }

std::string replyField(const Reply& reply, std::size_t position, std::size_t n) {
    // Position 1 is index 0. Position 0 or past the end gives empty, and substr clips n at the end
    // of the reply.
    if (position == 0 || position > reply.size()) return {};
    return reply.substr(position - 1, n);
}

bool isUnitIdentity(const Reply& reply) { return replyText(reply, 2) == "KT"; }

bool isDataLine(const Reply& reply) { return !reply.empty() && reply[0] == 'D'; }

std::string describeReply(const Reply& reply) {
    if (reply.empty()) return "(nothing)";
    std::string out;
    for (unsigned char c : reply) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            // Example: byte 0x0A becomes <0A>; the 8-byte buffer holds those four characters plus
            // the terminator.
            std::snprintf(hex, sizeof hex, "<%02X>", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace kt
