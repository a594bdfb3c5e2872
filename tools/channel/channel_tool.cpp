/*
 * Reads ktchannel's state from the unit and applies a channel choice. readChannels first asks for
 * the active channel and corrects an out-of-range answer. It then reads each channel's frequency
 * in turn, inside stoppable work that makes the starting channel current again at the end.
 * applyChannel only selects a channel and logs the choice.
 */
#include "tools/channel/channel_tool.h"

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"
#include "tools/common/tool_exchanges.h"

namespace kt::channel {

namespace {

// The channel is made current before the frequency is asked for, so the answer belongs to that
// channel; an ask that gets no answer also gives 0.
int readFrequency(Link& link, int channel) {
    attention(link, 10);
    selectChannelAtOnce(link, channel);
    link.Delay(100);
    const std::optional<int> kHz = askByte(link, cmd::GET_CHANNEL_FREQUENCY, 50);
    // 0 and 255 both mean that no frequency has been set on the channel.
    return kHz && *kHz != 255 ? *kHz : 0;
}

}  // namespace

ChannelReadings readChannels(Link& link, Log& log,
                             const std::function<void(const Phrase&)>& message) {
    ChannelReadings readings;
    readings.activeChannel = tool::readActiveChannel(link);
    // An answer of 4 or more is shown once to the technician and then treated as channel 0, so the
    // label afterwards reads 1.
    if (readings.activeChannel && *readings.activeChannel > 3) {
        message(phrase("kt::ChannelWindow",
                       "Channel number outof range.Channel set to 1.Please restart KT"));
        readings.activeChannel = 0;
    }
    // Reading the frequencies changes the current channel: the starting one is put back,
    // also when the window is closed between two channels.
    const int starting = readings.activeChannel.value_or(0);
    StoppableWork reading(link, QStringLiteral("Reading the channels"), log);
    reading.finishWith([&] { selectChannelAtOnce(link, starting); });
    reading.run([&] {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            link.stopPoint();
            readings.frequency[channel] = readFrequency(link, channel);
        }
    });
    return readings;
}

void applyChannel(Link& link, Log& log, int index) {
    selectChannelAtOnce(link, index);
    log.WriteLog(QStringLiteral("New Channel selected is") + QString::number(index));
}

// Example: system type 3 gives 0, which leaves every option button disabled.
int enabledOptions(int systemType) {
    return systemType == 1 || systemType == 2 || systemType == 4 ? systemType : 0;
}

// Example: active channel 2 is shown as 3.
QString activeChannelText(std::optional<int> activeChannel) {
    return activeChannel ? QString::number(*activeChannel + 1)
                         : QCoreApplication::translate("kt::ChannelWindow", "Can't find ");
}

}  // namespace kt::channel
