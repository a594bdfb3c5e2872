#include "pages/connection/channel_reads.h"

#include <QCoreApplication>
#include <algorithm>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"

namespace kt {

namespace {

// Marked for the page to translate (context "Form4").
const char* const kOutOfRange = QT_TRANSLATE_NOOP(
    "Form4",
    "Active channel number read outof range.Active Channel reset to 1,Please RESTART KT and click "
    "OK");
const char* const kCannotFind = QT_TRANSLATE_NOOP("Form4", "Can't find");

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
    selectChannelWithPauses(link, activeChannel);
}

}  // namespace

ChannelOverview readChannelOverview(Link& link, int channelCount, const ChannelLoadView& view) {
    ChannelOverview overview;
    attention(link, 100);

    const std::optional<int> active = askByte(link, cmd::GET_ACTIVE_CHANNEL, 20);
    overview.activeChannel = active.value_or(0);
    view.showActiveChannel(active ? QString::number(*active + 1) : QString::fromUtf8(kCannotFind));
    if (overview.activeChannel > 3) {
        view.message(QString::fromUtf8(kOutOfRange));
        overview.activeChannel = 0;
    }

    // Reading the frequencies changes the current channel: the starting one is made current
    // again, also when the window is closed between two channels.
    StoppableWork reading(link, QStringLiteral("Reading the channels"), view.WriteLog);
    reading.finishWith([&] { backToActiveChannel(link, overview.activeChannel); });
    reading.run([&] {
        for (int c = 0; c < channelsToRead(channelCount); ++c) {
            link.stopPoint();
            attention(link, 50);
            selectChannelWithPauses(link, c);
            overview.frequency[c] = frequencyOf(ask(link, cmd::GET_CHANNEL_FREQUENCY, 40));
        }
        ScanCalibration(link, channelCount, overview);
    });
    return overview;
}

void ScanCalibration(Link& link, int channelCount, ChannelOverview& overview) {
    for (int c = 0; c < channelsToRead(channelCount); ++c) {
        link.stopPoint();
        attention(link, 60);
        selectChannelWithPauses(link, c);
        overview.calibrated[c] = askByte(link, cmd::GET_CALIBRATION_FLAG, 50) == 1;
    }
}

void makeChannelActive(Link& link, int channel) {
    attentionUnread(link, 60);
    selectChannelWithPauses(link, channel);
}

void makeChannelActiveAtOnce(Link& link, int channel) {
    attentionAtOnce(link);
    selectChannelAtOnce(link, channel);
}

}  // namespace kt
