// ktchannel and ktgain under faults from the field: each run goes as far as the fault lets
// the technician go (FINISH; "+" then "Accept"), then the window is closed.

#include <QLabel>

#include "frame/hands.h"
#include "tests/faults/fault_rig.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

const QString kLineLost = QStringLiteral("The line to COM3 was lost");
const QString kNoComms = QStringLiteral("comms.ini was not found");

struct ToolCase {
    const char* name;
    Fault fault;
    Contract contract;
};
void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.name;
}
std::string toolCaseName(const ::testing::TestParamInfo<ToolCase>& info) {
    return info.param.name;
}

// Sets the fault up before the tool starts; `unplugAt` is where its load exchange is cut.
void injectIntoTool(ToolRig& t, Fault fault, long unplugAt) {
    t.unitStarts(1, {0, 200, 0, 0}, 100);
    switch (fault) {
        case Fault::Silent:
            t.unit.faults().silent = true;
            break;
        case Fault::Garbage:
            t.unit.faults().garbage = true;
            break;
        case Fault::ShortReplies:
            t.unit.faults().shortReplies = true;
            break;
        case Fault::Unplugged:
            t.unit.faults().unplugAfterBytes = unplugAt;
            break;
        case Fault::UnitOutOfRange:
            t.unitStarts(9, {0, 200, 0, 0}, 100);
            break;
        case Fault::LogUnwritable:
            blockFile(t.base.log->path());
            break;
        // The tools only read the settings files: a wizard that could not write them
        // leaves none.
        case Fault::SettingsUnwritable:
            t.writeFile(QStringLiteral("comms.ini"), std::nullopt);
            t.writeFile(QStringLiteral("banks.ini"), std::nullopt);
            break;
        default:
            break;
    }
}

using Presses = std::initializer_list<const char*>;

// Starts the tool, presses the buttons as far as the tool lets the technician, then closes
// the window if the tool has not ended; returns what a label said before the end.
template <typename Window>
QString useTool(ToolRig& t, Presses presses, const QString& label) {
    // The rig's log is the wizard's, with the wizard's warning; the tool programs hook up
    // their own warning when they start, outside this rig.
    t.base.log->onFailure = nullptr;
    auto window = t.start<Window>();
    for (const char* name : presses) {
        auto* button = window->template findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (t.finished == 0 && button && button->isEnabled()) kt::hands::click(button);
    }
    const QString shown = label.isEmpty() ? QString() : textOf(*window, label);
    if (t.finished == 0) window->close();
    EXPECT_EQ(t.finished, 1) << "the tool did not end";
    return shown;
}

void expectToolEndedCleanly(ToolRig& t, const Contract& contract, const QString& labelText,
                            const std::string& where) {
    QStringList told{labelText};
    if (contract.told == Told::Message) {
        for (const QString& text : t.base.messages.texts()) told << text;
    }
    if (contract.told == Told::Log) {
        for (const QString& line : t.base.logMessages()) told << line;
    }
    expectPortClosed(t.link, where);
    expectRelease(t.link.trace(), contract.release, where);
    if (!contract.cause.isEmpty()) expectTold(told, contract.cause, where);
    expectNoPartialFiles(t.base.folder(), where);
}

template <typename Window>
void runToolCase(const ToolCase& c, long unplugAt, Presses presses) {
    ToolRig t;
    injectIntoTool(t, c.fault, unplugAt);
    const QString shown = useTool<Window>(t, presses, c.contract.label);
    expectToolEndedCleanly(t, c.contract, shown, c.name);
}

// The tool on a healthy line, then with the line pulled after each of unplugPoints.
template <typename Window>
void pullTheToolsLineEverywhere(Presses presses) {
    ToolRig clean;
    injectIntoTool(clean, Fault::None, -1);
    useTool<Window>(clean, presses, {});
    const long total = clean.unit.bytesReceived();
    for (long n : unplugPoints(total)) {
        ToolRig t;
        injectIntoTool(t, Fault::Unplugged, n);
        useTool<Window>(t, presses, {});
        // Both tools end with RELEASE: losing only that leaves nothing to tell.
        const Contract contract =
            n == total - 1 ? untold(Release::LineLost) : inMessage(Release::LineLost, kLineLost);
        expectToolEndedCleanly(
            t, contract, {},
            "line pulled after " + std::to_string(n) + " of " + std::to_string(total) + " bytes");
    }
}

// ---- ktchannel: reads the channels, FINISH makes the chosen one active ----

class ChannelToolFaults : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ChannelToolFaults, EndsCleanly) {
    runToolCase<ChannelWindow>(GetParam(), 12, {"Command1"});
}

// The channel tool reads one-byte replies only: there is nothing to cut short.
INSTANTIATE_TEST_SUITE_P(
    Ktchannel, ChannelToolFaults,
    ::testing::Values(
        ToolCase{"None", Fault::None,
                 inLog(Release::Released, QStringLiteral("New Channel selected is1"))},
        ToolCase{
            "Silent", Fault::Silent,
            onLabel(Release::Released, QStringLiteral("Label9"), QStringLiteral("Can't find"))},
        ToolCase{"Garbage", Fault::Garbage, untold(Release::Released)},
        ToolCase{"Unplugged", Fault::Unplugged, inMessage(Release::LineLost, kLineLost)},
        ToolCase{"UnitOutOfRange", Fault::UnitOutOfRange,
                 inMessage(Release::Released, QStringLiteral("Channel number outof range"))},
        // The tool programs warn about log.txt from their main(), outside this rig: here, the
        // tool must do its work all the same.
        ToolCase{"LogUnwritable", Fault::LogUnwritable, untold(Release::Released)},
        // The fall-back port COM1 has no unit on it either.
        ToolCase{"SettingsMissing", Fault::SettingsUnwritable,
                 inMessage(Release::NoPort, kNoComms)}),
    toolCaseName);

TEST(ChannelToolFaults, LinePulledAtAnyPoint) {
    pullTheToolsLineEverywhere<ChannelWindow>({"Command1"});
}

// ---- ktgain: reads channel, frequency and gain; "+" then "Accept" ----

class GainToolFaults : public ::testing::TestWithParam<ToolCase> {};

TEST_P(GainToolFaults, EndsCleanly) {
    runToolCase<GainWindow>(GetParam(), 12, {"Command1", "Command3"});
}

INSTANTIATE_TEST_SUITE_P(
    Ktgain, GainToolFaults,
    ::testing::Values(
        ToolCase{"None", Fault::None,
                 inLog(Release::Released, QStringLiteral("Final Gimble Gain set 110"))},
        ToolCase{
            "Silent", Fault::Silent,
            onLabel(Release::Released, QStringLiteral("Label10"), QStringLiteral("Can't get"))},
        ToolCase{"Garbage", Fault::Garbage, untold(Release::Released)},
        ToolCase{"Unplugged", Fault::Unplugged, inMessage(Release::LineLost, kLineLost)},
        // The gain tool uses the channel as the unit answers it.
        ToolCase{"UnitOutOfRange", Fault::UnitOutOfRange,
                 onLabel(Release::Released, QStringLiteral("Label8"), QStringLiteral("10"))},
        // The tool programs warn about log.txt from their main(), outside this rig: here, the
        // tool must do its work all the same.
        ToolCase{"LogUnwritable", Fault::LogUnwritable, untold(Release::Released)},
        ToolCase{"SettingsMissing", Fault::SettingsUnwritable,
                 inMessage(Release::NoPort, kNoComms)}),
    toolCaseName);

TEST(GainToolFaults, LinePulledAtAnyPoint) {
    pullTheToolsLineEverywhere<GainWindow>({"Command1", "Command3"});
}

}  // namespace
