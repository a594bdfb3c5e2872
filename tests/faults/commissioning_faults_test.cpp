// The commissioning page (Form8) under faults from the field: opened, harbour test,
// calibration at sea and "Finish", as far as each fault lets the technician go.

#include <QPushButton>

#include "frame/hands.h"
#include "tests/faults/fault_rig.h"
#include "tests/support/marked_translation.h"

using namespace kt;
using namespace kt::test;

namespace {

class CommissioningFaults : public ::testing::TestWithParam<FaultCase> {};

// Presses a button of the page if the page is still up and the button can be pressed; what
// came from other threads meanwhile (the log's failure) is handled first, as between a
// person's clicks.
void press(FaultRig& f, const char* name) {
    f.rig.settle();
    if (!f.onPage()) return;
    auto* button = f.rig.control<QPushButton>(QString::fromLatin1(name));
    if (button && button->isEnabled()) kt::hands::click(button);
}

void channelAt200kHz(FaultRig& f) {
    f.rig.wizard->state().EchoFrequency = 200;
    f.rig.wizard->state().SelectedChannel = 1;
}

// Opens the page, then harbour test, calibration at sea and Finish as far as they go.
void commission(FaultRig& f) {
    f.show();
    press(f, "Command1");
    press(f, "Command2");
    press(f, "Command5");
}

TEST_P(CommissioningFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form8);
    channelAt200kHz(f);
    if (c.fault == Fault::UnitOutOfRange) f.rig.unit.faults().txpNeverInWindow = true;
    if (c.fault == Fault::DatabaseOutOfRange) {
        // The band's RF control value does not fit the byte the unit takes.
        RfcontRecord hf = f.rig.tuning.rfcont.find("HF")->second;
        hf.NoTest = 300;
        f.rig.tuning.rfcont.insert({"HF", hf});
    }
    f.inject(c.fault);
    if (c.fault == Fault::Unplugged) f.unplugAfter(12);  // in the harbour test

    commission(f);
    f.expectEnd(c);
}

INSTANTIATE_TEST_SUITE_P(
    Form8, CommissioningFaults,
    ::testing::Values(
        FaultCase{"None", Fault::None, PageId::Form8,
                  inLog(Release::Released, QStringLiteral("Calibration Finished"))},
        FaultCase{"Silent", Fault::Silent, PageId::Form8,
                  inMessage(Release::Released,
                            QStringLiteral("did not answer when asked for its gimbal gain"))},
        FaultCase{"Garbage", Fault::Garbage, PageId::Form8, untold(Release::Released)},
        FaultCase{"ShortReplies", Fault::ShortReplies, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("TXP set to Default"))},
        FaultCase{"Unplugged", Fault::Unplugged, PageId::Form3,
                  inMessage(Release::LineLost, QStringLiteral("The line to COM3 was lost"))},
        FaultCase{"UnitOutOfRange", Fault::UnitOutOfRange, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("TXP set to Default"))},
        FaultCase{"DatabaseOutOfRange", Fault::DatabaseOutOfRange, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("NoTest = 300"))},
        FaultCase{"LogUnwritable", Fault::LogUnwritable, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("log.txt"))},
        FaultCase{"DatabaseMissing", Fault::DatabaseMissing, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("was not found"))},
        FaultCase{"WrongPassword", Fault::WrongPassword, PageId::Form8,
                  inMessage(Release::Released, QStringLiteral("wrong password"))}),
    caseName);

// The database's boxes in the windows' language, the database's own words inside them too.
TEST(CommissioningFaults, DatabaseBoxesAreToldInTheWindowsLanguage) {
    const MarkedTranslation translated({"Form8", "kt::TuningDatabase"});
    const struct {
        Fault fault;
        QString box;
    } cases[] = {
        {Fault::DatabaseOutOfRange,
         "[xx] The tuning database gives NoTest = 300 for [xx] the HF band, but the unit takes"},
        {Fault::WrongPassword,
         "[xx] The tuning database could not be read: [xx] The tuning database "},
    };
    for (const auto& c : cases) {
        FaultRig f(PageId::Form8);
        channelAt200kHz(f);
        if (c.fault == Fault::DatabaseOutOfRange) {
            RfcontRecord hf = f.rig.tuning.rfcont.find("HF")->second;
            hf.NoTest = 300;
            f.rig.tuning.rfcont.insert({"HF", hf});
        }
        f.inject(c.fault);
        f.show();
        f.rig.settle();
        ASSERT_FALSE(f.rig.messages.shown.empty()) << c.box.toStdString();
        EXPECT_TRUE(f.rig.messages.shown.front().text.startsWith(c.box))
            << f.rig.messages.shown.front().text.toStdString();
        f.leave();
    }
}

TEST(CommissioningFaults, LinePulledAtAnyPoint) {
    pullTheLineEverywhere(PageId::Form8, channelAt200kHz, commission,
                          QStringLiteral("The line to COM3 was lost"));
}

}  // namespace
