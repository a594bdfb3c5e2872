// Replies from the unit are whatever arrived on the line: every reader must take any bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "link/reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kt::Reply reply(reinterpret_cast<const char*>(data), size);
    (void)kt::replyByte(reply);
    if (auto word = kt::replyWord(reply)) {
        if (*word < 0 || *word > 32767) __builtin_trap();
    }
    (void)kt::replyText(reply, 8);
    for (std::size_t position = 0; position < 12; ++position) (void)kt::replyField(reply, position, 4);
    (void)kt::isDataLine(reply);
    (void)kt::describeReply(reply);
    return 0;
}
