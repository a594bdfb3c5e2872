// Numbers typed by the technician, and the log's number text for any value.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "link/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A parsed number must be finite, and is then clamped to a whole number in the signed 16-bit
    // range and given three decimals.
    if (auto value = kt::parseNumber(text)) {
        if (!std::isfinite(*value)) __builtin_trap();
        (void)kt::toWholeIn(*value, -32768, 32767);
        (void)kt::formatDecimals(*value, 3);
    }
    if (size >= sizeof(double)) {
        double raw;
        // memcpy takes the input's first bytes as a raw double, with no alignment or aliasing
        // concern, so NaN and infinities reach the formatting and rounding calls.
        std::memcpy(&raw, data, sizeof raw);
        (void)kt::formatGeneral(raw);
        (void)kt::roundHalfEven(raw);
        (void)kt::toWhole(raw);
    }
    return 0;
}
