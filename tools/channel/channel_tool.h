#pragma once
// ktchannel's exchanges with the unit, as plain functions over an open link.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "link/link.h"
#include "link/log.h"
#include "link/phrase.h"

namespace kt::channel {

// ChannelCount: every channel of the unit is read, whatever banks.ini says.
inline constexpr int kChannelCount = 4;

struct ChannelReadings {
    std::optional<int> activeChannel;  // ActiveChannel 0..3; empty when the unit did not answer
    std::array<int, kChannelCount> frequency{};  // ChannelFrequency in kHz; 0 = not set
};

// Window load, from ATTENTION to the starting channel made current again. `message` shows
// a modal box and returns on OK (the log keeps it in English when nobody can).
ChannelReadings readChannels(Link& link, Log& log,
                             const std::function<void(const Phrase&)>& message);

// FINISH: the chosen channel index made current, and the choice logged.
void applyChannel(Link& link, Log& log, int index);

// How many option buttons the system type enables: 1, 2 or 4; any other value none.
int enabledOptions(int systemType);

// Label9: the channel number shown to the technician, or "Can't find ".
QString activeChannelText(std::optional<int> activeChannel);

}  // namespace kt::channel
