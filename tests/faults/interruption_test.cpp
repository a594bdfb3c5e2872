// The technician closes the window in the middle of a page's (or tool's) work, at every
// pause of it. The oracle is the unit, not only the program: the wire shows the
// uninterrupted run up to a whole exchange, no pause cut short, then the page's own
// finishing steps; the unit ends released where the page releases it, on its starting
// channel and gimbal gain where the page gives them back, with nothing stored; no message
// box comes after the close, and the program ends.

#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "frame/hands.h"
#include "link/commands.h"
#include "link/log.h"
#include "pages/tuning/filter_tuning.h"
#include "pages/tuning/tuning_sequence.h"
#include "tests/faults/fault_rig.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/tools/tool_rig.h"
#include "tools/channel/channel_window.h"
#include "tools/gain/gain_window.h"

using namespace kt;
using namespace kt::test;

namespace {

// What the unit holds that a technician cannot see.
struct UnitHolds {
    int channel;
    int gimbalGain;
    sim::UnitSettings stored;
    std::map<int, int> working;  // the registers it runs with
};

UnitHolds holds(sim::SimUnit& unit) {
    const int gain = unit.loaded(cmd::SET_GIMBAL_GAIN);
    return {unit.working().activeChannel, gain >= 0 ? gain : unit.config().defaultGimbalGain,
            unit.stored(), unit.working().registers};
}

// A page or a tool, brought to where its work starts; then the work runs.
class Subject {
  public:
    virtual ~Subject() = default;
    virtual WizardRig& rig() = 0;
    virtual void prepare() {}
    virtual void work() = 0;
    virtual void close() = 0;
    virtual bool ended() const = 0;
};

class PageSubject : public Subject {
  public:
    PageSubject(PageId page, std::function<void(FaultRig&)> prepare,
                std::function<void(FaultRig&)> work)
        : f_(page), prepare_(std::move(prepare)), work_(std::move(work)) {
        f_.rig.unit.storedForSetup().activeChannel = 2;
        f_.rig.unit.storedForSetup().frequency = {0, 0, 200, 0};
        f_.rig.unit.storedForSetup().registers[cmd::SET_GIMBAL_GAIN] = 120;
        f_.rig.unit.powerCycle();
    }
    WizardRig& rig() override { return f_.rig; }
    void prepare() override {
        if (prepare_) prepare_(f_);
    }
    void work() override { work_(f_); }
    void close() override {
        if (Page* page = f_.rig.page()) page->close();
    }
    bool ended() const override { return f_.rig.wizard->ended(); }

  private:
    FaultRig f_;
    std::function<void(FaultRig&)> prepare_;
    std::function<void(FaultRig&)> work_;
};

template <typename Window>
class ToolSubject : public Subject {
  public:
    ToolSubject() { t_.unitStarts(2, {0, 0, 200, 0}, 120); }
    WizardRig& rig() override { return t_.base; }
    void work() override { window_ = t_.start<Window>(); }
    void close() override {
        if (window_) window_->close();
    }
    bool ended() const override { return t_.finished > 0; }

  private:
    ToolRig t_;
    std::unique_ptr<Window> window_;
};

struct InterruptionCase {
    const char* name;
    std::function<std::unique_ptr<Subject>()> make;
    bool releases;         // the page lets the unit run again
    bool restoresChannel;  // the starting channel is made current again
    bool restoresGain;     // the saved gimbal gain is given back
    bool mayStore;  // stores at its end: closed after its last stop point, it stores whole
};
void PrintTo(const InterruptionCase& c, std::ostream* out) {
    *out << c.name;
}

// One run, closed at the k-th pause of the work (never when k is 0).
struct Interrupted {
    std::unique_ptr<Subject> subject;
    UnitHolds before;
    std::size_t traceStart = 0;
    int pauses = 0;
    bool closed = false;
    std::size_t messagesAtClose = 0;
    long bytesAtClose = 0;
    std::vector<std::pair<long, Ms>> pauseLengths;  // bytes received so far, pause

    sim::WireTrace trace() const { return subject->rig().link.trace().since(traceStart); }
    std::vector<QString> stopLines() const {
        std::vector<QString> lines;
        for (const QString& line : subject->rig().logMessages()) {
            if (line.contains(QStringLiteral("stopped: the window was closed"))) lines.push_back(line);
        }
        return lines;
    }
};

std::unique_ptr<Interrupted> runClosingAt(const InterruptionCase& c, int k) {
    auto run = std::make_unique<Interrupted>();
    run->subject = c.make();
    Subject& s = *run->subject;
    WizardRig& rig = s.rig();
    s.prepare();
    run->before = holds(rig.unit);
    run->traceStart = rig.link.trace().size();
    rig.clock.duringPause = [&s, r = run.get(), k](Ms length) {
        r->pauseLengths.push_back({s.rig().unit.bytesReceived(), length});
        if (++r->pauses != k || r->closed) return;
        r->closed = true;
        r->messagesAtClose = s.rig().messages.shown.size();
        r->bytesAtClose = s.rig().unit.bytesReceived();
        s.close();
    };
    s.work();
    rig.clock.duringPause = nullptr;
    if (!s.ended()) s.close();  // the end of the uninterrupted run, or of one closed too late
    return run;
}

// Every byte the unit received, from the start of the run.
std::vector<int> toUnit(const Interrupted& run) {
    std::vector<int> bytes;
    for (const sim::WireEvent& e : run.subject->rig().link.trace().events()) {
        if (e.kind == sim::WireEvent::Kind::Byte && e.port == kUnitPort) bytes.push_back(e.value);
    }
    return bytes;
}

// The first pause made once `bytes` bytes had gone to the unit, if any.
std::optional<Ms> pauseAfter(const Interrupted& run, long bytes) {
    for (const auto& [sent, length] : run.pauseLengths) {
        if (sent == bytes) return length;
        if (sent > bytes) break;
    }
    return std::nullopt;
}

// Every pause of a short piece of work; the first and last 40 of a long one and 60 between.
std::vector<int> closePoints(int pauses) {
    std::vector<int> points;
    for (int k = 1; k <= pauses; ++k) {
        const bool edge = k <= 40 || k > pauses - 40;
        const int spread = std::max(1, (pauses - 80) / 60);
        if (pauses <= 140 || edge || (k - 40) % spread == 0) points.push_back(k);
    }
    return points;
}

void expectStoppedCleanly(const InterruptionCase& c, const Interrupted& clean, const Interrupted& run, int k) {
    const std::string where = std::string(c.name) + " closed at pause " + std::to_string(k) +
                              " of " + std::to_string(clean.pauses);
    WizardRig& rig = run.subject->rig();
    EXPECT_TRUE(run.subject->ended()) << where << ": the program did not end";
    expectPortClosed(rig.link, where);
    EXPECT_EQ(rig.messages.shown.size(), run.messagesAtClose)
        << where << ": a message box came after the close: "
        << rig.messages.shown.back().text.toStdString();

    // The wire: the exchange going on at the close ends whole (every value byte it owes, its
    // register group loaded) with the pause that follows it, as in the uninterrupted run.
    const std::vector<int> cleanBytes = toUnit(clean);
    const std::vector<int> bytes = toUnit(run);
    const std::vector<bool>& cleanMid = clean.subject->rig().unit.arrivedMidExchange();
    std::size_t boundary = static_cast<std::size_t>(run.bytesAtClose);
    while (boundary < cleanMid.size() && cleanMid[boundary]) ++boundary;
    ASSERT_GE(bytes.size(), boundary) << where << ": the exchange was cut: " << run.trace().bytesText();
    EXPECT_TRUE(std::equal(cleanBytes.begin(), cleanBytes.begin() + static_cast<long>(boundary),
                           bytes.begin()))
        << where << ": " << run.trace().bytesText();
    EXPECT_EQ(pauseAfter(run, static_cast<long>(boundary)),
              pauseAfter(clean, static_cast<long>(boundary)))
        << where << ": the pause after the last whole exchange was not made";
    EXPECT_FALSE(rig.unit.midExchange()) << where << ": the unit was left mid-exchange";

    // The unit.
    const UnitHolds after = holds(rig.unit);
    if (c.releases) {
        EXPECT_TRUE(rig.unit.released()) << where << ": " << run.trace().bytesText();
    }
    if (c.restoresChannel) {
        EXPECT_EQ(after.channel, run.before.channel) << where;
    }
    if (c.restoresGain) {
        EXPECT_EQ(after.gimbalGain, run.before.gimbalGain) << where;
    }
    const bool storedWhole = c.mayStore && after.stored == holds(clean.subject->rig().unit).stored;
    if (storedWhole) {  // closed after the last stop point: the work ended as it would have
        EXPECT_TRUE(run.stopLines().empty()) << where << ": stored, yet told stopped";
        EXPECT_EQ(bytes, cleanBytes) << where;
    } else {
        EXPECT_EQ(after.stored, run.before.stored) << where << ": something was stored";
    }
    EXPECT_LE(run.stopLines().size(), 1u) << where;
}

class Interruption : public ::testing::TestWithParam<InterruptionCase> {};

TEST_P(Interruption, LeavesTheUnitAsItWasFound) {
    const InterruptionCase& c = GetParam();
    const auto clean = runClosingAt(c, 0);
    ASSERT_GT(clean->pauses, 0);
    for (int k : closePoints(clean->pauses)) {
        const auto run = runClosingAt(c, k);
        ASSERT_TRUE(run->closed) << c.name << ": pause " << k << " never came";
        expectStoppedCleanly(c, *clean, *run, k);
        if (HasFailure()) return;  // one broken point tells enough
    }
}

// ---- the pages and tools, each brought to where its work starts ----

void click(FaultRig& f, const char* button) {
    auto* b = f.rig.control<QPushButton>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << button;
    kt::hands::click(b);
}

std::function<std::unique_ptr<Subject>()> page(PageId id, std::function<void(FaultRig&)> prepare,
                                               std::function<void(FaultRig&)> work) {
    return [=] { return std::make_unique<PageSubject>(id, prepare, work); };
}

const auto kDetection = page(PageId::Form3, nullptr, [](FaultRig& f) {
    f.show();
    f.rig.advance(Ms(70000));  // every scan of the detection timer
});
const auto kChannels = page(PageId::Form4, nullptr, [](FaultRig& f) { f.show(); });
const auto kSelfTest = page(PageId::Form5, nullptr, [](FaultRig& f) {
    f.show();
    f.rig.advance(Ms(100));
});
const auto kTuning = page(PageId::Form7, at200kHz, [](FaultRig& f) {
    f.show();
    f.rig.advance(Ms(2000));
});
// The commissioning page up and `before` pressed; the work is the press of `button`.
std::function<std::unique_ptr<Subject>()> commissioning(const char* button,
                                                       const char* before = nullptr) {
    return page(
        PageId::Form8,
        [before](FaultRig& f) {
            at200kHz(f);
            f.show();
            if (before) click(f, before);
        },
        [button](FaultRig& f) { click(f, button); });
}

const auto kHarbourTest = commissioning("Command1");
const auto kCalibration = commissioning("Command2");
const auto kFinish = commissioning("Command5", "Command2");  // after a whole calibration

INSTANTIATE_TEST_SUITE_P(
    PagesAndTools, Interruption,
    ::testing::Values(
        InterruptionCase{.name = "Detection",
                         .make = kDetection,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = true,
                         .mayStore = false},
        // The channel page leaves the unit in command mode, on its starting channel.
        InterruptionCase{.name = "Channels",
                         .make = kChannels,
                         .releases = false,
                         .restoresChannel = true,
                         .restoresGain = true,
                         .mayStore = false},
        InterruptionCase{.name = "SelfTest",
                         .make = kSelfTest,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = false,
                         .mayStore = false},
        InterruptionCase{.name = "Tuning",
                         .make = kTuning,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = false,
                         .mayStore = true},
        InterruptionCase{.name = "HarbourTest",
                         .make = kHarbourTest,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = true,
                         .mayStore = false},
        InterruptionCase{.name = "Calibration",
                         .make = kCalibration,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = false,
                         .mayStore = false},
        InterruptionCase{.name = "Finish",
                         .make = kFinish,
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = false,
                         .mayStore = true},
        InterruptionCase{.name = "ktchannel",
                         .make = [] { return std::make_unique<ToolSubject<ChannelWindow>>(); },
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = true,
                         .mayStore = false},
        InterruptionCase{.name = "ktgain",
                         .make = [] { return std::make_unique<ToolSubject<GainWindow>>(); },
                         .releases = true,
                         .restoresChannel = true,
                         .restoresGain = true,
                         .mayStore = false}),
    [](const ::testing::TestParamInfo<InterruptionCase>& info) { return info.param.name; });

// ---- "No" to the question: the work goes on as if nothing happened ----

TEST(Interruption, NoToTheQuestionLetsTheLongWorkGoOnUntouched) {
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Subject>()>>> works{
        {"self test", kSelfTest},
        {"tuning", kTuning},
        {"harbour test", kHarbourTest},
        {"calibration", kCalibration}};
    for (const auto& [what, make] : works) {
        const InterruptionCase c{what, make, true, false, false, false};
        const auto clean = runClosingAt(c, 0);
        for (int k : {clean->pauses / 3, clean->pauses - 2}) {
            auto run = std::make_unique<Interrupted>();
            run->subject = make();
            Subject& s = *run->subject;
            s.prepare();
            run->traceStart = s.rig().link.trace().size();
            s.rig().messages.answer = false;
            int pauses = 0;
            s.rig().clock.duringPause = [&](Ms) {
                if (++pauses == k) s.close();
            };
            s.work();
            s.rig().clock.duringPause = nullptr;
            ASSERT_EQ(s.rig().messages.questions.size(), 1u) << what << " at pause " << k;
            EXPECT_EQ(s.rig().messages.questions[0].title, "Tavrin KT");
            EXPECT_TRUE(s.rig().messages.questions[0].text.contains(QString::fromLatin1(what)));
            EXPECT_TRUE(s.rig().messages.questions[0].text.contains(
                QStringLiteral("Nothing will be stored in the unit")))
                << s.rig().messages.questions[0].text.toStdString();
            EXPECT_FALSE(s.ended()) << what << ": \"No\" ended the program";
            s.rig().messages.answer = true;
            if (!s.ended()) s.close();
            EXPECT_EQ(run->trace().text(), clean->trace().text()) << what << " at pause " << k;
            EXPECT_TRUE(run->stopLines().empty()) << what;
        }
    }
}

// The question says what a stop leaves in the unit, and the unit bears it out: nothing is
// stored, and it is let go; the harbour test gives back what it changed, the other kinds
// leave what they loaded in the unit's working memory.
TEST(Interruption, TheStopQuestionSaysWhatAStopLeavesInTheUnit) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Subject>()> make;
        const char* ifStopped;
        bool workingChanged;
    };
    const Case cases[] = {
        {"self test", kSelfTest,
         "Nothing will be stored in the unit, but the register values the self test has loaded "
         "stay in its working memory until it is switched off. The unit is let go.",
         true},
        {"tuning", kTuning,
         "Nothing will be stored in the unit, unless the tuning is already storing its result "
         "(that is then finished). The register values and filter settings loaded so far stay "
         "in its working memory until it is switched off. The unit is let go.",
         true},
        {"harbour test", kHarbourTest,
         "Nothing will be stored in the unit, and it is let go as it was before.", false},
        {"calibration", kCalibration,
         "Nothing will be stored in the unit, but the gimbal gain and transmit current set so "
         "far stay in its working memory until it is switched off. The unit is let go.",
         true},
    };
    for (const Case& c : cases) {
        const InterruptionCase interruption{c.what, c.make, true, false, false, false};
        const auto clean = runClosingAt(interruption, 0);
        const auto run = runClosingAt(interruption, clean->pauses / 2);
        WizardRig& rig = run->subject->rig();
        ASSERT_EQ(rig.messages.questions.size(), 1u) << c.what;
        EXPECT_EQ(rig.messages.questions[0].text,
                  QStringLiteral("The %1 is still running. Stop it now?\n\n%2")
                      .arg(QString::fromLatin1(c.what), QString::fromLatin1(c.ifStopped)));
        const UnitHolds after = holds(rig.unit);
        EXPECT_EQ(after.stored, run->before.stored) << c.what << ": something was stored";
        EXPECT_TRUE(rig.unit.released()) << c.what;
        EXPECT_EQ(after.working != run->before.working, c.workingChanged) << c.what;
    }
}

// A stop covers the work queued before it, not only the work running then: a tuning queued
// behind running work ends at its first stop point, while the unload queued after the stop
// lets go of the unit.
TEST(Interruption, TuningQueuedWhenTheStopComesStoresNothing) {
    FaultRig f(PageId::Form7);
    at200kHz(f);
    f.show();  // the page's load has opened the port
    WizardRig& rig = f.rig;
    ProgramState& s = rig.wizard->state();
    rig.wizard->tuning().getJamValues(s.ProcedureNo, s.JamRecord);
    const UnitHolds before = holds(rig.unit);
    const std::size_t traceStart = rig.link.trace().size();

    TuningRun tuning;
    tuning.values = tuningValues(s.EchoFrequency, s.RfcontRecord, 2);
    RecordingView report;
    bool tuningFailed = false;
    bool stopped = false;
    DeviceRunner& runner = rig.runner;
    rig.clock.duringPause = [&](Ms) {
        if (std::exchange(stopped, true)) return;
        runner.run(
            nullptr,
            [&](Link& link) {
                runTuningSequence(link, tuning, s.RfcontRecord, s.JamRecord, s.PowerCode, report);
            },
            {}, [&](const Phrase&) { tuningFailed = true; });
        runner.stopRunning();
        runner.run(nullptr, [](Link& link) { link.ReleaseAndClose(); });
    };
    runner.run(nullptr, [](Link& link) { link.Delay(10); });  // running when the stop comes
    rig.clock.duringPause = nullptr;

    ASSERT_TRUE(stopped);
    EXPECT_TRUE(tuningFailed);
    EXPECT_EQ(report.log, std::vector<QString>{stoppedLine(QStringLiteral("Tuning"))});
    EXPECT_EQ(rig.link.trace().since(traceStart).bytesText(), "33");
    EXPECT_FALSE(rig.link.isOpen());
    const UnitHolds after = holds(rig.unit);
    EXPECT_EQ(after.stored, before.stored);
    EXPECT_EQ(after.working, before.working);
    EXPECT_TRUE(rig.unit.released());
}

// While the harbour test listens the unit is released and owed nothing: a close there gives
// the gain back at once instead of waiting out the 2-s period.
TEST(Interruption, ClosedWhileTheHarbourTestListensTheGainGoesBackAtOnce) {
    const auto subject = kHarbourTest();
    subject->prepare();
    WizardRig& rig = subject->rig();
    const UnitHolds before = holds(rig.unit);
    int periods = 0;
    std::optional<Ms> closedAt;
    rig.clock.duringPause = [&](Ms length) {
        if (length != Ms(2000) || ++periods != 3) return;
        closedAt = rig.clock.elapsed();
        subject->close();
    };
    subject->work();
    rig.clock.duringPause = nullptr;

    ASSERT_TRUE(closedAt);
    EXPECT_EQ(periods, 3) << "listening went on after the close";
    const auto& events = rig.link.trace().events();
    const auto next = std::find_if(events.begin(), events.end(), [&](const sim::WireEvent& e) {
        return e.kind == sim::WireEvent::Kind::Byte && e.at >= *closedAt;
    });
    ASSERT_NE(next, events.end());
    EXPECT_EQ(next->value, cmd::ATTENTION) << "the give-back comes first";
    EXPECT_EQ(next->at, *closedAt) << "the period was waited out";
    EXPECT_TRUE(subject->ended());
    EXPECT_TRUE(rig.unit.released());
    EXPECT_EQ(holds(rig.unit).gimbalGain, before.gimbalGain);
}

TEST(Interruption, AStoppedRunSaysSoInTheLogAndWhatItWouldHaveShown) {
    // Closed while the harbour test listens: the gain goes back, one line says it stopped.
    InterruptionCase c{"harbour test", kHarbourTest, true, true, true, false};
    const auto clean = runClosingAt(c, 0);
    const auto run = runClosingAt(c, clean->pauses / 2);
    EXPECT_EQ(run->stopLines(),
              std::vector<QString>{stoppedLine(QStringLiteral("Harbour test"))});
    ASSERT_EQ(run->subject->rig().messages.questions.size(), 1u);
    EXPECT_TRUE(run->subject->rig().messages.questions[0].text.contains("harbour test"));
    // The give-back is the test's own ending: ATTENTION, gain, LOAD_SPI, RELEASE.
    const std::vector<int> bytes = run->trace().bytes();
    const std::vector<int> giveBack{cmd::ATTENTION, cmd::SET_GIMBAL_GAIN, 120, cmd::LOAD_SPI,
                                    cmd::RELEASE};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), giveBack.begin(), giveBack.end()),
              bytes.end())
        << run->trace().bytesText();

    // A silent unit, closed while the harbour test waits: its message goes to the log.
    InterruptionCase silent{"harbour test", kHarbourTest, true, false, false, false};
    auto quiet = std::make_unique<Interrupted>();
    quiet->subject = silent.make();
    quiet->subject->prepare();
    quiet->subject->rig().unit.faults().silent = true;
    int pauses = 0;
    quiet->subject->rig().clock.duringPause = [&](Ms) {
        if (++pauses == 5) quiet->subject->close();  // after the unanswered gain query
    };
    quiet->subject->work();
    EXPECT_TRUE(quiet->subject->rig().messages.shown.empty());
    const QString logText = quiet->subject->rig().logText();
    EXPECT_TRUE(logText.contains(QStringLiteral("Not shown, the window was closed: The unit did "
                                                "not answer when asked for its gimbal gain")))
        << logText.toStdString();
    EXPECT_TRUE(quiet->subject->ended());
}

}  // namespace
