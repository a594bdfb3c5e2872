#include "tools/gain/gain_tool.h"

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/numbers.h"
#include "link/stopping.h"
#include "tools/common/tool_exchanges.h"

namespace kt::gain {

namespace {

// Stops only between the three queries.
GainReadings readEverything(Link& link) {
    GainReadings readings;
    readings.activeChannel = tool::readActiveChannel(link);

    link.stopPoint();
    attention(link, 100);
    attentionAtOnce(link);
    selectChannelAtOnce(link, readings.activeChannel.value_or(0));
    link.Delay(100);
    readings.frequency = askByte(link, cmd::GET_CHANNEL_FREQUENCY, 50);

    link.stopPoint();
    attention(link, 100);
    attentionAtOnce(link);
    readings.previousGain = askByte(link, cmd::GET_GIMBAL_GAIN, 100);
    return readings;
}

}  // namespace

GainReadings readGain(Link& link, Log& log) {
    // Nothing changes in the unit while it is read; the unload lets go of it.
    return StoppableWork(link, QStringLiteral("Reading the unit"), log).run([&] {
        return readEverything(link);
    });
}

double raisedGain(std::optional<double> currentGain) {
    double gain = currentGain.value_or(0);
    if (gain <= 5) gain = 5;
    if (gain >= 230) gain = 230;
    return gain + 0.1 * gain;
}

double loweredGain(std::optional<double> currentGain) {
    double gain = currentGain.value_or(0);
    if (gain >= 255) gain = 255;
    if (gain <= 5) gain = 5;
    return gain - 0.1 * gain;
}

int gainByte(double currentGain) {
    return static_cast<int>(toWhole(currentGain));
}

int percentOf(int byte) {
    return static_cast<int>(toWhole(byte * 100.0 / 255.0));
}

void storeGain(Link& link) {
    NoStop whole(link);
    attentionAtOnce(link);
    link.SendByte(cmd::SAVE_SETTINGS);
}

void unloadGain(Link& link, Log& log, std::optional<double> currentGain, bool gainWriteFailed) {
    // RELEASE and close before the log line: a line lost on RELEASE must not cost the line.
    link.ReleaseAndClose();
    if (gainWriteFailed) {
        // What the unit holds is not known: only that this gain did not reach it whole.
        log.WriteLog(QStringLiteral("Final Gimble Gain not set: writing %1 to the unit failed")
                         .arg(formatGeneral(currentGain)));
        return;
    }
    log.WriteLog(QStringLiteral("Final Gimble Gain set ") + formatGeneral(currentGain));
}

}  // namespace kt::gain
