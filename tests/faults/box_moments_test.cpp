// Every box a page or a tool can show while its port is open, and what the unit and the line
// are like at the moment it shows. A box that only tells never holds the unit or its port:
// when it shows, no device work is queued or running, and the unit runs on its own (RELEASE
// was its last command) with the page's port closed, unless the row says why not.

#include <QFile>
#include <QPushButton>
#include <functional>

#include "frame/hands.h"
#include "link/commands.h"
#include "pages/tuning/self_test_page.h"
#include "tests/faults/fault_rig.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

enum class Unit {
    Released,     // RELEASE was the last command it got
    CommandMode,  // held in command mode (the row says why)
    LineLost,     // the line is gone: nothing reaches it any more
};

// The moment a box shows.
struct AtBox {
    QString text;
    Unit unit;
    bool portOpen;
    bool workPending;  // device work queued or running: it would wait for the OK
};

void watchBoxes(WizardRig& rig, std::vector<AtBox>& seen) {
    rig.messages.whileOpen = [&rig, &seen](const RecordedMessages::Shown& box) {
        const Unit unit = rig.unit.unplugged()  ? Unit::LineLost
                          : rig.unit.released() ? Unit::Released
                                                : Unit::CommandMode;
        seen.push_back({box.text, unit, rig.link.isOpen(), rig.runner.busy()});
    };
}

struct BoxCase {
    const char* name;
    QString text;  // a piece of the box's text
    Unit unit;
    bool portOpen;
    const char* why;  // why the unit is held or the port open when the box shows
};
void expectMoment(const std::vector<AtBox>& seen, const BoxCase& c) {
    const auto box = std::find_if(seen.begin(), seen.end(),
                                  [&](const AtBox& b) { return b.text.contains(c.text); });
    ASSERT_NE(box, seen.end()) << c.name << ": no box with \"" << c.text.toStdString() << '"';
    EXPECT_FALSE(box->workPending) << c.name << ": device work waits for the OK";
    EXPECT_EQ(box->unit, c.unit) << c.name << " (" << c.why << ')';
    EXPECT_EQ(box->portOpen, c.portOpen) << c.name << " (" << c.why << ')';
}

// ---- the wizard's pages ----

void press(FaultRig& f, const char* button) {
    auto* b = f.rig.control<QPushButton>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    hands::click(b);
}

void changeBand(FaultRig& f, const std::function<void(RfcontRecord&)>& change) {
    RfcontRecord band = f.rig.tuning.rfcont.find("HF")->second;
    change(band);
    f.rig.tuning.rfcont.erase("HF");
    f.rig.tuning.rfcont.insert({"HF", band});
}

struct PageBoxCase {
    BoxCase box;
    PageId page;
    std::function<void(FaultRig&)> drive;  // from the page's load to its box
};
void PrintTo(const PageBoxCase& c, std::ostream* out) {
    *out << c.box.name;
}

const char* const kLetGo = "left: its unload let go of the unit and closed the port";
const char* const kCommissioningPort =
    "the commissioning page holds its port from its load to its unload";

const PageBoxCase kPageBoxes[] = {
    {{"ChannelOutOfRange", "Active channel number read outof range", Unit::CommandMode, true,
      "the channel page keeps the unit in command mode for the pages after it"},
     PageId::Form4,
     [](FaultRig& f) {
         f.rig.unit.storedForSetup().activeChannel = 7;
         f.rig.unit.powerCycle();
         f.show();
     }},
    {{"ChannelsLineLost", "The line to COM3 was lost", Unit::LineLost, false, kLetGo},
     PageId::Form4,
     [](FaultRig& f) {
         f.unplugAfter(20);
         f.show();
     }},
    {{"SelfTestDatabase", "The self test cannot start", Unit::Released, false, kLetGo},
     PageId::Form5,
     [](FaultRig& f) {
         f.rig.tuning.failWith = "file is not a database";
         f.show();
     }},
    {{"SelfTestRefused", "cannot be loaded with the value 300", Unit::Released, false, kLetGo},
     PageId::Form5,
     [](FaultRig& f) {
         JamRecord broken;
         f.rig.tuning.getJamValues(999, broken);
         broken.C_TVG = 300;
         f.rig.tuning.jam.erase(999);
         f.rig.tuning.jam.insert({999, broken});
         f.show();
         f.rig.advance(Ms(100));
     }},
    {{"SelfTestNotPassed", "did not answer the self test", Unit::Released, false, kLetGo},
     PageId::Form5,
     [](FaultRig& f) {
         f.rig.unit.faults().silent = true;
         f.show();
         f.rig.advance(Ms(100));
     }},
    {{"SelfTestWatchdog", "TimeOut,Please restart KT and click OK ", Unit::Released, false, kLetGo},
     PageId::Form5,
     [](FaultRig& f) {
         f.show();
         f.rig.page<Form5>()->Timer1()->stop();  // the self test never starts
         f.rig.advance(Ms(60000));
     }},
    {{"TuningCannotStart", "Tuning cannot start", Unit::Released, false, kLetGo},
     PageId::Form7,
     [](FaultRig& f) {
         at200kHz(f);
         f.rig.tuning.failWith = "file is not a database";
         f.show();
     }},
    {{"TuningRefused", "Register 99 (RF1 Q) cannot be loaded", Unit::Released, false, kLetGo},
     PageId::Form7,
     [](FaultRig& f) {
         at200kHz(f);
         changeBand(f, [](RfcontRecord& band) { band.ct = 0.1; });
         f.show();
         f.rig.advance(Ms(2000));
     }},
    {{"TuningNoResponse", "TimeOut,no response from Tavrin KT ,Please Try again", Unit::Released,
      false, kLetGo},
     PageId::Form7,
     [](FaultRig& f) {
         at200kHz(f);
         f.rig.unit.faults().silent = true;
         f.show();
         f.rig.advance(Ms(2000));
     }},
    // The tuning goes on after this box: it shows once the tuning has stored and the page
    // has gone (the next page here is a stand-in without a port).
    {{"TuningQNotMatched", "Caliculated Q not Perfectly matching DB Qvalue", Unit::Released, false,
      kLetGo},
     PageId::Form7,
     [](FaultRig& f) {
         at200kHz(f);
         sim::RfModelConfig lossy = midBandFilters();
         lossy.qLimit = 8;  // no Q pot reaches the database Q of 15
         f.rig.unit.config().rf = lossy;
         matchSimulatedFilters(f.rig.tuning, lossy);
         f.show();
         f.rig.advance(Ms(2000));
     }},
    {{"CommissioningNoTest", "NoTest = 300", Unit::Released, true, kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         changeBand(f, [](RfcontRecord& band) { band.NoTest = 300; });
         f.show();
     }},
    {{"HarbourNoGain", "did not answer when asked for its gimbal gain", Unit::Released, true,
      kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         f.rig.unit.faults().silent = true;
         press(f, "Command1");
     }},
    // Shown once the saved gain is given back.
    {{"HarbourTooFewLines", "Could not get minimum strings..Please try again", Unit::Released, true,
      kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         f.rig.unit.faults().noDataLines = true;
         press(f, "Command1");
     }},
    {{"HarbourLogUnwritable", "log.txt", Unit::Released, true, kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         QFile::remove(f.rig.log->path());
         blockFile(f.rig.log->path());
         press(f, "Command1");
     }},
    {{"HarbourLineLost", "The line to COM3 was lost", Unit::LineLost, false, kLetGo},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.unplugAfter(12);  // in the harbour test
         f.show();
         press(f, "Command1");
     }},
    {{"CalibrationCannotStart", "The calibration was not started", Unit::Released, true,
      kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         changeBand(f, [](RfcontRecord& band) { band.RXPC = 0; });
         f.show();
         press(f, "Command2");
     }},
    // Both calibration boxes show once its run is over; the run ends, as it always has, with
    // the unit in command mode, and Finish stores from there.
    {{"CalibrationMaxGain", "Calibration set to max gain", Unit::CommandMode, true,
      "the calibration's last phase leaves the unit in command mode for Finish"},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         f.rig.unit.faults().noDataLines = true;
         press(f, "Command2");
     }},
    {{"CalibrationTxpDefault", "TXP set to Default", Unit::CommandMode, true,
      "the calibration's last phase leaves the unit in command mode for Finish"},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         f.rig.unit.faults().txpNeverInWindow = true;
         press(f, "Command2");
     }},
    {{"ReportSaved", "The installation report so far is saved", Unit::Released, true,
      kCommissioningPort},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         press(f, "Command6");
     }},
    {{"Finish", "The wizard ends without a calibration stored in the unit", Unit::Released, false,
      "the program's end: the unload let go of the unit and closed the port"},
     PageId::Form8,
     [](FaultRig& f) {
         at200kHz(f);
         f.show();
         press(f, "Command5");
     }},
};

class PageBoxes : public ::testing::TestWithParam<PageBoxCase> {};

TEST_P(PageBoxes, ShowWithNothingOnTheLineWaiting) {
    const PageBoxCase& c = GetParam();
    FaultRig f(c.page);
    std::vector<AtBox> seen;
    watchBoxes(f.rig, seen);
    c.drive(f);
    f.rig.settle();
    expectMoment(seen, c.box);
    f.leave();
}

INSTANTIATE_TEST_SUITE_P(EveryPageBox, PageBoxes, ::testing::ValuesIn(kPageBoxes),
                         [](const ::testing::TestParamInfo<PageBoxCase>& info) {
                             return std::string(info.param.box.name);
                         });

// ---- the tools ----

struct ToolBoxCase {
    BoxCase box;
    std::function<void(ToolRig&)> setUp;
    std::function<std::unique_ptr<ToolWindow>(ToolRig&)> drive;  // start, then clicks
};
void PrintTo(const ToolBoxCase& c, std::ostream* out) {
    *out << c.box.name;
}

const char* const kToolHolds =
    "the tool keeps the unit in command mode from its reading until it ends";
const char* const kToolEnded = "the tool's unload let go of the unit and closed the port";

void blockLog(ToolRig& t) {
    QFile::remove(t.base.log->path());
    blockFile(t.base.log->path());
}

template <typename Window>
std::unique_ptr<ToolWindow> started(ToolRig& t) {
    return t.start<Window>();
}

template <typename Window>
std::function<std::unique_ptr<ToolWindow>(ToolRig&)> startedThen(QStringList buttons) {
    return [buttons](ToolRig& t) -> std::unique_ptr<ToolWindow> {
        auto window = t.start<Window>();
        for (const QString& button : buttons) click(*window, button);
        return window;
    };
}

const ToolBoxCase kToolBoxes[] = {
    {{"ktchannelOutOfRange", "Channel number outof range", Unit::CommandMode, true, kToolHolds},
     [](ToolRig& t) {
         t.unitStarts(9, {0, 200, 0, 0}, 100);
     },
     started<ChannelWindow>},
    {{"ktchannelLineLost", "The line to COM3 was lost", Unit::LineLost, false, kToolEnded},
     [](ToolRig& t) { t.unit.faults().unplugAfterBytes = 10; },
     started<ChannelWindow>},
    // The log is first written when FINISH has changed the channel: the box comes after the
    // RELEASE, not before it.
    {{"ktchannelLogUnwritable", "log.txt", Unit::Released, false, kToolEnded},
     blockLog,
     startedThen<ChannelWindow>({QStringLiteral("Command1")})},
    {{"ktgainLineLost", "The line to COM3 was lost", Unit::LineLost, false, kToolEnded},
     [](ToolRig& t) { t.unit.faults().unplugAfterBytes = 10; },
     started<GainWindow>},
    {{"ktgainLogUnwritable", "log.txt", Unit::Released, false, kToolEnded},
     blockLog,
     startedThen<GainWindow>({QStringLiteral("Command1"), QStringLiteral("Command3")})},
};

class ToolBoxes : public ::testing::TestWithParam<ToolBoxCase> {};

TEST_P(ToolBoxes, ShowWithNothingOnTheLineWaiting) {
    const ToolBoxCase& c = GetParam();
    ToolRig t;
    t.unitStarts(1, {0, 200, 0, 0}, 100);
    c.setUp(t);
    std::vector<AtBox> seen;
    watchBoxes(t.base, seen);
    const std::unique_ptr<ToolWindow> window = c.drive(t);
    t.base.settle();
    expectMoment(seen, c.box);
    if (t.finished == 0) window->close();
    EXPECT_EQ(t.finished, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryToolBox, ToolBoxes, ::testing::ValuesIn(kToolBoxes),
                         [](const ::testing::TestParamInfo<ToolBoxCase>& info) {
                             return std::string(info.param.box.name);
                         });

}  // namespace
