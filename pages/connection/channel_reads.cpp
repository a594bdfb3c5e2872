#include "pages/connection/channel_reads.h"

#include <algorithm>

#include "link/commands.h"
#include "link/log.h"

namespace kt {

namespace {

const QString kOutOfRange = QStringLiteral(
    "Active channel number read outof range.Active Channel reset to 1,Please RESTART KT and click "
    "OK");

// ATTENTION, then the pause, then whatever the unit sent before it listened is thrown away.
void attention(Link& link, int pause) {
    link.SendByte(cmd::ATTENTION);
    link.Delay(pause);
    link.ReadReply();
}

int channelsToRead(int channelCount) {
    return std::clamp(channelCount, 0, kMaxChannels);
}

// 0 and 255 are what a channel without a frequency answers.
int frequencyOf(const Reply& reply) {
    const int code = replyByte(reply).value_or(0);
    return code == 255 ? 0 : code;
}

// Leave the unit on the channel it had, unless the technician picks another.
void backToActiveChannel(Link& link, int activeChannel) {
    attention(link, 60);
    selectChannel(link, activeChannel);
}

}  // namespace

void selectChannel(Link& link, int channel) {
    link.SendByte(cmd::SELECT_CHANNEL);
    link.Delay(10);
    link.SendByte(channel);
    link.Delay(10);
    link.SendByte(cmd::APPLY_CHANNEL);
    link.Delay(100);
}

ChannelOverview readChannelOverview(Link& link, int channelCount, const ChannelLoadView& view) {
    ChannelOverview overview;
    attention(link, 100);

    link.SendByte(cmd::GET_ACTIVE_CHANNEL);
    link.Delay(20);
    const std::optional<int> active = replyByte(link.ReadReply());
    overview.activeChannel = active.value_or(0);
    view.showActiveChannel(active ? QString::number(*active + 1) : QStringLiteral("Can't find"));
    if (overview.activeChannel > 3) {
        view.tell(kOutOfRange);
        overview.activeChannel = 0;
    }

    try {
        for (int c = 0; c < channelsToRead(channelCount); ++c) {
            link.stopIfAsked();
            attention(link, 50);
            selectChannel(link, c);
            link.SendByte(cmd::GET_CHANNEL_FREQUENCY);
            link.Delay(40);
            overview.frequency[c] = frequencyOf(link.ReadReply());
        }
        ScanCalibration(link, channelCount, overview);
    } catch (const WorkStopped&) {
        backToActiveChannel(link, overview.activeChannel);
        view.log(stoppedLine(QStringLiteral("Reading the channels")));
        throw;
    }
    backToActiveChannel(link, overview.activeChannel);
    return overview;
}

void ScanCalibration(Link& link, int channelCount, ChannelOverview& overview) {
    for (int c = 0; c < channelsToRead(channelCount); ++c) {
        link.stopIfAsked();
        attention(link, 60);
        selectChannel(link, c);
        link.SendByte(cmd::GET_CALIBRATION_FLAG);
        link.Delay(50);
        overview.calibrated[c] = replyByte(link.ReadReply()) == 1;
    }
}

void makeChannelActive(Link& link, int channel) {
    link.SendByte(cmd::ATTENTION);
    link.Delay(60);
    selectChannel(link, channel);
}

void makeChannelActiveAtOnce(Link& link, int channel) {
    link.SendByte(cmd::ATTENTION);
    link.SendByte(cmd::SELECT_CHANNEL);
    link.SendByte(channel);
    link.SendByte(cmd::APPLY_CHANNEL);
}

}  // namespace kt
