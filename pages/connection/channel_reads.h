#pragma once
// The channel page's exchanges with the unit, kept apart from its widgets: the active
// channel, each channel's frequency and calibration flag, and making a channel active.

#include <QString>
#include <array>
#include <functional>

#include "link/link.h"

namespace kt {

inline constexpr int kMaxChannels = 4;

struct ChannelOverview {
    int activeChannel = 0;                      // index made active again at the end of loading
    std::array<int, kMaxChannels> frequency{};  // kHz; 0 = not set
    std::array<bool, kMaxChannels> calibrated{};
};

// What the load exchange tells the page while it runs. Words come in English, marked for the
// page to translate in context "Form4"; a log line is the log's.
struct ChannelLoadView {
    std::function<void(const QString&)> showActiveChannel;  // Label18: "3", or "Can't find"
    std::function<void(const QString&)> message;            // a message, shown after the work
    std::function<void(const QString&)> WriteLog;
};

// Form_Load on the open port: active channel, frequencies, calibration flags of the first
// `channelCount` channels, then the active channel made current again. ~21 s. A closed
// window ends it after the channel being read, with the active channel made current again.
ChannelOverview readChannelOverview(Link& link, int channelCount, const ChannelLoadView& view);

// Calibration flags of the first `channelCount` channels, into `overview`.
void ScanCalibration(Link& link, int channelCount, ChannelOverview& overview);

// A SETTINGS or GO TO CALIBRATION press: ATTENTION, 0.6 s, then the channel selected with its
// pauses. Nothing is read.
void makeChannelActive(Link& link, int channel);

// Channel 4's GO TO CALIBRATION: ATTENTION, SELECT_CHANNEL, 3, APPLY_CHANNEL back to back.
void makeChannelActiveAtOnce(Link& link, int channel);

}  // namespace kt
