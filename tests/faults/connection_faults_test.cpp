// Detection (Form3) and the channel page (Form4) under faults from the field.

#include <QPushButton>

#include "frame/hands.h"
#include "link/settings_files.h"
#include "sim/sim_gps.h"
#include "tests/faults/fault_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

// After the last scan without a unit its port field says so.
const QString kNotFound = QStringLiteral("not found");
const QString kLineLost = QStringLiteral("The line to COM3 was lost");

// ---- Form3: the unit on COM3, the GPS on COM1 ----

// All four detection ticks, then next if the unit was found.
void detect(FaultRig& f) {
    static sim::SimGps gps;  // sends nothing but sentences; shared by every run
    f.rig.ports.attach(1, gps);
    f.show();
    f.rig.advance(Ms(70000));
    f.keepLabels();
    auto* next = f.rig.control<QPushButton>(QStringLiteral("Command3"));
    if (next->isEnabled()) kt::hands::click(next);
}

class DetectionFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DetectionFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form3);
    f.inject(c.fault);
    if (c.fault == Fault::Unplugged) f.unplugAfter(3);  // identity answered, lost during version
    if (c.fault == Fault::UnitOutOfRange) f.rig.unit.config().identity = "KT990421";
    detect(f);
    f.expectEnd(c);
}

INSTANTIATE_TEST_SUITE_P(
    Form3, DetectionFaults,
    ::testing::Values(
        FaultCase{"None", Fault::None, PageId::Form4,
                  onLabel(Release::Released, QStringLiteral("Label19"), QStringLiteral("3"))},
        FaultCase{"Silent", Fault::Silent, PageId::Form3,
                  onLabel(Release::NotReleased, QStringLiteral("Label19"), kNotFound)},
        FaultCase{"Garbage", Fault::Garbage, PageId::Form3,
                  onLabel(Release::NotReleased, QStringLiteral("Label19"), kNotFound)},
        FaultCase{"ShortReplies", Fault::ShortReplies, PageId::Form3,
                  onLabel(Release::NotReleased, QStringLiteral("Label19"), kNotFound)},
        // Detection ignores every port error; the channel page names the lost line.
        FaultCase{"Unplugged", Fault::Unplugged, PageId::Form4, untold(Release::LineLost)},
        // An unknown system type code: the unit is taken, its port field says "Wait".
        FaultCase{"UnitOutOfRange", Fault::UnitOutOfRange, PageId::Form4,
                  onLabel(Release::Released, QStringLiteral("Label19"), QStringLiteral("Wait"))},
        FaultCase{"LogUnwritable", Fault::LogUnwritable, PageId::Form4,
                  inMessage(Release::Released, QStringLiteral("log.txt"))},
        FaultCase{"SettingsUnwritable", Fault::SettingsUnwritable, PageId::Form3,
                  inMessage(Release::Released, QStringLiteral("comms.ini could not be written"))}),
    caseName);

TEST(DetectionFaults, LinePulledAtAnyPoint) {
    pullTheLineEverywhere(PageId::Form3, [](FaultRig&) {}, detect, {});
}

// The mapping program's copy and banks.ini are best effort: the wizard goes on without them,
// and what it did write is whole.
TEST(DetectionFaults, SettingsFilesTheWizardGoesOnWithout) {
    const struct {
        const char* name;
        const char* blocked;
        bool folder;  // the blocked path is a folder (a file stands in its place)
    } cases[] = {
        {"mapping folder", "Plotvane", true},
        {"mapping copy", "Plotvane/comms.ini", false},
        {"banks.ini", "banks.ini", false},
    };
    for (const auto& c : cases) {
        FaultRig f(PageId::Form3);
        const QString blocked = f.rig.folder() + u'/' + QString::fromLatin1(c.blocked);
        c.folder ? blockFolder(blocked) : blockFile(blocked);
        detect(f);
        EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form4) << c.name;
        Phrase error;
        EXPECT_EQ(ReadCommsFile(f.rig.folder(), &error), kUnitPort) << c.name;
        f.expectCleanEnd(untold(Release::Released), c.name);
        EXPECT_TRUE(f.rig.messages.shown.empty()) << c.name;
    }
}

// ---- Form4: a unit with channel 2 at 200 kHz ----

void channelUnit(FaultRig& f) {
    f.rig.unit.storedForSetup().frequency = {0, 200, 0, 0};
    f.rig.unit.powerCycle();
    f.rig.wizard->state().SystemType = 4;
}

// Loads the page, then SETTINGS of channel 2 if the page is still up.
void chooseChannel(FaultRig& f) {
    f.show();
    f.rig.advance(Ms(100));  // t1
    if (f.onPage()) f.rig.click(QStringLiteral("Command2"));
}

class ChannelPageFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ChannelPageFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form4);
    channelUnit(f);
    if (c.fault == Fault::UnitOutOfRange) {
        f.rig.unit.storedForSetup().activeChannel = 7;
        f.rig.unit.powerCycle();
    }
    f.inject(c.fault);
    if (c.fault == Fault::Unplugged) f.unplugAfter(10);  // while reading the frequencies
    f.show();
    f.rig.advance(Ms(100));  // t1
    f.expectEnd(c);
}

// The channel page reads one-byte replies only: there is nothing to cut short. It leaves the
// unit in command mode; closed there, the program lets go of it as it ends.
INSTANTIATE_TEST_SUITE_P(
    Form4, ChannelPageFaults,
    ::testing::Values(
        FaultCase{"None", Fault::None, PageId::Form4,
                  onLabel(Release::Released, QStringLiteral("Label18"), QStringLiteral("1"))},
        FaultCase{
            "Silent", Fault::Silent, PageId::Form4,
            onLabel(Release::Released, QStringLiteral("Label18"), QStringLiteral("Can't find"))},
        FaultCase{"Garbage", Fault::Garbage, PageId::Form4, untold(Release::Released)},
        FaultCase{"Unplugged", Fault::Unplugged, PageId::Form3,
                  inMessage(Release::LineLost, kLineLost)},
        FaultCase{"UnitOutOfRange", Fault::UnitOutOfRange, PageId::Form4,
                  inMessage(Release::Released,
                            QStringLiteral("Active channel number read outof range"))}),
    caseName);

TEST(ChannelPageFaults, LinePulledAtAnyPoint) {
    pullTheLineEverywhere(PageId::Form4, channelUnit, chooseChannel, kLineLost);
}

}  // namespace
