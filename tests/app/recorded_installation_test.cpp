// Every recorded journal in tests/replay replayed against the wizard under its autopilot, in
// virtual time through the in-memory link: the wizard must send the same bytes with the same
// pauses and complete the installation. A problem from the field becomes one more file there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "sim/journal_replay.h"
#include "tests/support/virtual_installation.h"

using namespace kt;
using kt::test::VirtualInstallation;

namespace {

std::vector<std::string> recordedJournals() {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QStringLiteral(KT_RECORDED_FOLDER))
             .entryList({QStringLiteral("*.wire.log")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

QByteArray recorded(const std::string& name) {
    QFile file(QStringLiteral(KT_RECORDED_FOLDER) + '/' + QString::fromStdString(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The customer settings the technician chose in the recorded installation, from NAME.autopilot
// beside NAME.wire.log when there is one: "frequency=50", "depth=5", "beam=wide", "power=3"
// (1: up to 1 kW, 2: up to 3 kW, 3: up to 10 kW), one a line; without it the autopilot's own.
AutopilotChoices choicesFor(const std::string& journalName) {
    AutopilotChoices choices;
    const QString name = QString::fromStdString(journalName).chopped(int(std::strlen(".wire.log")));
    QFile file(QStringLiteral(KT_RECORDED_FOLDER) + '/' + name + QStringLiteral(".autopilot"));
    if (!file.open(QIODevice::ReadOnly)) return choices;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0).trimmed();
        const QString value = line.section('=', 1).trimmed();
        if (key == "frequency")
            choices.frequency = value;
        else if (key == "depth")
            choices.minDepth = value;
        else if (key == "beam")
            choices.narrowBeam = value == "narrow";
        else if (key == "power")
            choices.powerClass = value.toInt();
        else
            ADD_FAILURE() << name.toStdString() << ".autopilot: unknown line "
                          << line.toStdString();
    }
    return choices;
}

struct Replayed {
    bool completed = false;
    std::string verdict;
    std::optional<sim::ReplayDifference> difference;
};

// The wizard against the journal's replays; `limit` of unit time at most.
Replayed replayAgainstTheWizard(const QByteArray& journal, const AutopilotChoices& choices = {},
                                Ms limit = Ms(3600 * 1000)) {
    QString error;
    auto replays = sim::JournalReplaySet::fromText(journal.toStdString(), 0, &error);
    if (!replays) return {false, error.toStdString(), {}};
    QTemporaryDir data;
    VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), data.path(), false,
                                     choices);
    std::map<int, sim::SimDevice*> devices;
    for (const auto& [port, replay] : replays->ports()) devices[port] = replay.get();
    installation.serveInstead(devices);
    const bool completed = installation.run(limit);
    return {completed, replays->verdict(), replays->firstDifference()};
}

// The journal's lines, and the first one after line `from` (1-based) that ends with `text`.
QStringList linesOf(const QByteArray& journal) {
    return QString::fromLatin1(journal).split('\n');
}
int lineEndingWith(const QStringList& lines, int from, const QString& text) {
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].endsWith(text)) return i + 1;
    return 0;
}
int firstCommandAfter(const QStringList& lines, int from) {
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].contains(" send ") && !lines[i].endsWith(" send 32")) return i + 1;
    return 0;
}

// The journal with line `number` (1-based) given a new event, its time kept.
QByteArray withEvent(QStringList lines, int number, const QString& event) {
    lines[number - 1] = lines[number - 1].section(' ', 0, 0) + ' ' + event;
    return lines.join('\n').toLatin1();
}

class RecordedInstallation : public testing::TestWithParam<std::string> {};

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - std::strlen(".wire.log"));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace

TEST_P(RecordedInstallation, TheWizardSendsTheSameBytesWithTheSamePausesAndCompletes) {
    const Replayed replayed = replayAgainstTheWizard(recorded(GetParam()), choicesFor(GetParam()));
    EXPECT_FALSE(replayed.difference) << replayed.verdict;
    EXPECT_TRUE(replayed.completed) << replayed.verdict;
}

INSTANTIATE_TEST_SUITE_P(Replay, RecordedInstallation, testing::ValuesIn(recordedJournals()),
                         testName);

TEST(RecordedInstallations, TheFolderHoldsARecordedInstallation) {
    const auto names = recordedJournals();
    EXPECT_NE(std::find(names.begin(), names.end(), "whole-installation.wire.log"), names.end());
}

// The recorded installation edited at the tuning's first command (after ATTENTION), which
// is followed by a 20-ms pause and its value byte: the replay names the edited line, or for
// the pause the byte that came too early after it.
TEST(RecordedInstallations, AChangedCommandByteOrPauseIsNamedWithItsLine) {
    const QStringList lines = linesOf(recorded("whole-installation.wire.log"));
    const int command = firstCommandAfter(lines, lineEndingWith(lines, 0, " page Form7"));
    const int pause = command + 1;
    ASSERT_GT(command, 1);
    ASSERT_TRUE(lines[pause - 1].endsWith(" pause 20 ms"));
    ASSERT_TRUE(lines[pause].contains(" send "));
    const std::string commandSent = lines[command - 1].section(' ', 2).toStdString();
    const std::string valueSent = lines[pause].section(' ', 2).toStdString();

    const Replayed byte =
        replayAgainstTheWizard(withEvent(lines, command, "send 200"), {}, Ms(600 * 1000));
    EXPECT_EQ(byte.verdict, "line " + std::to_string(command) +
                                " (COM3): the recording sends 200 here; the program sent " +
                                commandSent);
    EXPECT_FALSE(byte.completed);

    const Replayed paused =
        replayAgainstTheWizard(withEvent(lines, pause, "pause 30 ms"), {}, Ms(600 * 1000));
    EXPECT_EQ(paused.verdict, "line " + std::to_string(pause + 1) + " (COM3): the program sent " +
                                  valueSent + " after 20 ms; the recording pauses 30 ms before " +
                                  "it (line " + std::to_string(pause) + ")");
    EXPECT_FALSE(paused.completed);
}
