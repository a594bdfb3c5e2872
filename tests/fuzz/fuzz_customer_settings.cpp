// What the technician types on the customer-settings page: the frequency, the other
// frequency, the minimum and maximum depth, through every check and the procedure choice.
// The input is split at NUL bytes into the four texts; its first byte picks the unit,
// power class and beam width.

#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>

#include "link/numbers.h"
#include "pages/settings/customer_settings.h"

namespace {

QString field(const std::uint8_t*& data, const std::uint8_t* end) {
    const std::uint8_t* start = data;
    while (data < end && *data != 0) ++data;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(start),
                                             static_cast<qsizetype>(data - start));
    if (data < end) ++data;  // past the separator
    return text;
}

void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::uint8_t* at = data + 1;
    const std::uint8_t* end = data + size;

    kt::CustomerSettings s;
    s.comboText = field(at, end);
    s.otherText = field(at, end);
    s.minDepthText = field(at, end);
    s.maxDepthText = field(at, end);
    if (choice & 0x80) s.comboText = kt::otherFrequencyEntry;
    s.unit =
        std::array{kt::DepthUnit::Metres, kt::DepthUnit::Feet, kt::DepthUnit::Fathoms}[choice % 3];
    s.power = std::array{kt::PowerClass::UpTo1kW, kt::PowerClass::UpTo3kW,
                         kt::PowerClass::UpTo10kW}[(choice / 3) % 3];
    s.transducer = (choice & 0x40) ? kt::Transducer::Narrow : kt::Transducer::Wide;

    // The checks made when a box is left.
    if (const auto khz = kt::frequencyFromText(s.comboText))
        require(*khz >= -32768 && *khz <= 32767);
    const auto otherMessages = kt::otherFrequencyMessages(s.otherText);
    if (otherMessages.empty()) {
        const auto khz = kt::frequencyFromText(s.otherText);
        require(khz && *khz >= 20 && *khz <= 255);
    }
    if (kt::minDepthFocusMessages(s.minDepthText).empty())
        require(kt::parseNumber(s.minDepthText).has_value());
    (void)kt::maxDepthPrefill(s.minDepthText);
    const kt::MinDepthCheck minDepth = kt::validateMinDepth(s.minDepthText, s.unit);
    if (minDepth.messages.empty()) require(minDepth.metres >= 0.4);

    // The next button: a selection only for values the tuning page can work with.
    const kt::NextButtonOutcome outcome = kt::decideCustomerSettings(s);
    require(outcome.selection.has_value() == outcome.messages.empty());
    if (outcome.selection) {
        static const std::set<int> procedures{100, 101, 105, 106, 110, 111, 112,
                                              113, 120, 121, 125, 126, 130, 131};
        require(outcome.selection->echoFrequency >= 20 && outcome.selection->echoFrequency <= 255);
        require(procedures.count(outcome.selection->procedureNo) == 1);
        require(outcome.selection->powerCode >= 1 && outcome.selection->powerCode <= 3);
        require(!outcome.selection->logLine.isEmpty());
    }
    return 0;
}
