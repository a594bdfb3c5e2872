// wire.log may come back cut short by a crash or edited by hand: the reader takes any bytes,
// and kt-journal reads and checks whatever the reader made of them, in lines that fit.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "link/wire_journal_reader.h"
#include "tools/journal/journal_check.h"
#include "tools/journal/journal_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto content =
        kt::readWireJournal(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& event : content.events) {
        if (event.line < 1 || event.at < 0) __builtin_trap();
        if (event.kind == kt::JournalEvent::Kind::Send && (event.value < 0 || event.value > 255))
            __builtin_trap();
    }
    for (const auto& finding : kt::journal::checkJournal(content))
        if (finding.line < 1 || finding.text.empty()) __builtin_trap();
    for (const bool clock : {false, true}) {
        for (const auto& line : kt::journal::readableJournal(content, {.clock = clock}))
            if (line.size() > kt::journal::kLineWidth) __builtin_trap();
    }
    return 0;
}
