// comms.ini and banks.ini may have been edited by hand: the readers must take any content.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "link/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kt::Phrase error;
    if (auto port = kt::ReadCommsContent(content, &error)) {
        if (*port < 1 || *port > 16) __builtin_trap();
    } else if (error.english().isEmpty()) {
        __builtin_trap();  // a refusal always says why
    }
    error = {};
    if (!kt::ReadBanksContent(content, &error) && error.english().isEmpty()) __builtin_trap();
    return 0;
}
