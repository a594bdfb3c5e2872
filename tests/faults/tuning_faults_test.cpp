// The self-test page (Form5) and the tuning page (Form7) under faults from the field.

#include <tuple>

#include "link/commands.h"
#include "tests/faults/fault_rig.h"
#include "tests/pages/tuning/tuning_test_support.h"

using namespace kt;
using namespace kt::test;

namespace {

const QString kLogPath = QStringLiteral("log.txt");
const QString kLineLost = QStringLiteral("The line to COM3 was lost");
const QString kNotFound = QStringLiteral("was not found");
const QString kWrongPassword = QStringLiteral("wrong password");

// A procedure's row with the gimbal gain the unit cannot take in one byte.
void gimbalGainOutOfRange(FakeTuningData& data, int procedure) {
    JamRecord row = data.jam.find(procedure)->second;
    row.S_GG = 300;
    data.jam.erase(procedure);
    data.jam.insert({procedure, row});
}

// ---- Form5: the self test of a new unit ----

void selfTest(FaultRig& f) {
    f.show();
    f.rig.advance(Ms(100));  // Timer1 starts the self test
}

class SelfTestFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SelfTestFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form5);
    if (c.fault == Fault::UnitOutOfRange) {
        // Readings whose first byte is above 127: no 12-bit converter value.
        sim::UnitConfig& unit = f.rig.unit.config();
        unit.v1 = unit.v2 = unit.temperature = unit.vcc = 40000;
    }
    if (c.fault == Fault::DatabaseOutOfRange) gimbalGainOutOfRange(f.rig.tuning, 999);
    f.inject(c.fault);
    if (c.fault == Fault::Unplugged) f.unplugAfter(40);  // in the middle of the register load

    selfTest(f);
    f.expectEnd(c);
}

const QString kNoMeasurement = QStringLiteral("did not answer the self test measurements");
const QString kNoReading = QStringLiteral("but not one answer was a reading");

INSTANTIATE_TEST_SUITE_P(
    Form5, SelfTestFaults,
    ::testing::Values(
        FaultCase{"None", Fault::None, PageId::Form6,
                  inLog(Release::Released, QStringLiteral("system selftest Finished"))},
        FaultCase{"Silent", Fault::Silent, PageId::Form4,
                  inMessage(Release::Released, kNoMeasurement)},
        // No reading is judged: whatever the unit answers is logged as measured.
        FaultCase{"Garbage", Fault::Garbage, PageId::Form6,
                  inLog(Release::Released, QStringLiteral("[Vcc value]"))},
        // Replies that are no readings are told apart from no replies at all.
        FaultCase{"ShortReplies", Fault::ShortReplies, PageId::Form4,
                  inMessage(Release::Released, kNoReading)},
        FaultCase{"Unplugged", Fault::Unplugged, PageId::Form3,
                  inMessage(Release::LineLost, kLineLost)},
        FaultCase{"UnitOutOfRange", Fault::UnitOutOfRange, PageId::Form4,
                  inMessage(Release::Released, kNoReading)},
        FaultCase{"DatabaseOutOfRange", Fault::DatabaseOutOfRange, PageId::Form4,
                  inMessage(Release::Released,
                            QStringLiteral("(Gimble Gain) cannot be loaded with the value 300"))},
        FaultCase{"LogUnwritable", Fault::LogUnwritable, PageId::Form6,
                  inMessage(Release::Released, kLogPath)},
        FaultCase{"DatabaseMissing", Fault::DatabaseMissing, PageId::Form4,
                  inMessage(Release::Released, kNotFound)},
        FaultCase{"WrongPassword", Fault::WrongPassword, PageId::Form4,
                  inMessage(Release::Released, kWrongPassword)}),
    caseName);

TEST(SelfTestFaults, LinePulledAtAnyPoint) {
    pullTheLineEverywhere(
        PageId::Form5, [](FaultRig&) {}, selfTest, kLineLost);
}

// ---- Form7: tuning at 200 kHz, procedure 111 ----

void tuningSettings(FaultRig& f) {
    f.rig.unit.config().rf = midBandFilters();
    matchSimulatedFilters(f.rig.tuning, midBandFilters());
    ProgramState& s = f.rig.wizard->state();
    s.EchoFrequency = 200;
    s.ProcedureNo = 111;
    s.PowerCode = 2;
}

void tune(FaultRig& f) {
    f.show();
    f.rig.advance(Ms(2000));  // Timer1 starts the tuning
}

class TuningFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TuningFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form7);
    tuningSettings(f);
    // An RF amplitude above the converter's 15 bits.
    OverriddenAnswer overflowing(f.rig.unit, cmd::GET_RF_AMPLITUDE, std::string("\xff\xff", 2));
    if (c.fault == Fault::UnitOutOfRange) f.rig.ports.attach(kUnitPort, overflowing);
    if (c.fault == Fault::DatabaseOutOfRange) gimbalGainOutOfRange(f.rig.tuning, 111);
    f.inject(c.fault);
    if (c.fault == Fault::Unplugged) f.unplugAfter(400);  // in the sweep of filter 1

    tune(f);
    f.expectEnd(c);
}

const QString kNoResponse = QStringLiteral("TimeOut,no response from Tavrin KT ,Please Try again");

INSTANTIATE_TEST_SUITE_P(
    Form7, TuningFaults,
    ::testing::Values(
        FaultCase{"None", Fault::None, PageId::Form8,
                  inLog(Release::Released, QStringLiteral("Final RF Pot Values are"))},
        FaultCase{"Silent", Fault::Silent, PageId::Form6,
                  inMessage(Release::Released, kNoResponse)},
        FaultCase{"Garbage", Fault::Garbage, PageId::Form8, untold(Release::Released)},
        FaultCase{"ShortReplies", Fault::ShortReplies, PageId::Form6,
                  inLog(Release::Released, QStringLiteral("no readable RF amplitude reply"))},
        FaultCase{"Unplugged", Fault::Unplugged, PageId::Form3,
                  inMessage(Release::LineLost, kLineLost)},
        FaultCase{"UnitOutOfRange", Fault::UnitOutOfRange, PageId::Form6,
                  inLog(Release::Released, QStringLiteral("No readable RF amplitude reply @Pot="))},
        FaultCase{"DatabaseOutOfRange", Fault::DatabaseOutOfRange, PageId::Form6,
                  inMessage(Release::Released,
                            QStringLiteral("(Gimble Gain) cannot be loaded with the value 300"))},
        FaultCase{"LogUnwritable", Fault::LogUnwritable, PageId::Form8,
                  inMessage(Release::Released, kLogPath)},
        // The band's row is read before the port is opened.
        FaultCase{"DatabaseMissing", Fault::DatabaseMissing, PageId::Form6,
                  inMessage(Release::NoPort, kNotFound)},
        FaultCase{"WrongPassword", Fault::WrongPassword, PageId::Form6,
                  inMessage(Release::NoPort, kWrongPassword)}),
    caseName);

TEST(TuningFaults, LinePulledAtAnyPoint) {
    pullTheLineEverywhere(PageId::Form7, tuningSettings, tune, kLineLost);
}

// ---- Form7: a unit that falls silent part-way through a sweep ----

// One sweep of the tuning as the wire shows it: where each of its steps starts, counted in
// bytes the unit has received.
struct Sweep {
    std::string name;
    std::vector<std::size_t> steps;
};

// A tune-pot position (both pots, LOAD_SPI, one amplitude query) or a response point (test
// frequency, LOAD_CONTROLS, sixteen queries); the length of the step, 0 when none starts here.
std::size_t stepAt(const std::vector<int>& b, std::size_t i, std::string& kind) {
    auto is = [&](std::size_t at, int code) { return at < b.size() && b[at] == code; };
    const int amplitude = cmd::GET_RF_AMPLITUDE;
    for (const auto& [tune1, tune2, name] :
         {std::tuple{cmd::SET_RF1_TUNE1, cmd::SET_RF1_TUNE2, "tuning sweep of filter 1"},
          std::tuple{cmd::SET_RF2_TUNE1, cmd::SET_RF2_TUNE2, "tuning sweep of filter 2"}}) {
        if (is(i, tune1) && is(i + 2, tune2) && is(i + 4, cmd::LOAD_SPI) && is(i + 5, amplitude)) {
            kind = name;
            return 6;
        }
    }
    if (is(i, cmd::SET_TEST_FREQUENCY) && is(i + 3, cmd::LOAD_CONTROLS) && is(i + 4, amplitude)) {
        kind = "response sweep";
        return 4 + 16;
    }
    return 0;
}

std::vector<Sweep> sweepsOf(const std::vector<int>& bytes) {
    std::vector<Sweep> sweeps;
    std::size_t lastEnd = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        std::string kind;
        const std::size_t length = stepAt(bytes, i, kind);
        if (length == 0) {
            ++i;
            continue;
        }
        if (sweeps.empty() || lastEnd != i || sweeps.back().name.find(kind) == std::string::npos) {
            sweeps.push_back({kind + " " + std::to_string(sweeps.size() + 1), {}});
        }
        sweeps.back().steps.push_back(i);
        i += length;
        lastEnd = i;
    }
    return sweeps;
}

std::vector<int> unitBytes(FaultRig& f) {
    std::vector<int> bytes;
    for (const sim::WireEvent& e : f.rig.link.trace().events()) {
        if (e.kind == sim::WireEvent::Kind::Byte && e.port == kUnitPort) bytes.push_back(e.value);
    }
    return bytes;
}

// A filter whose first check fails, so each filter has a first and a second check.
void tuningWithTwoChecks(FaultRig& f) {
    tuningSettings(f);
    f.rig.unit.config().rf.qScale = 0.75;
}

TEST(TuningFaults, AUnitFallingSilentAtAnyStepOfAnySweepStopsBeforeAnythingIsStored) {
    FaultRig clean(PageId::Form7);
    tuningWithTwoChecks(clean);
    tune(clean);
    ASSERT_EQ(clean.rig.wizard->currentId(), PageId::Form8);
    const std::vector<Sweep> sweeps = sweepsOf(unitBytes(clean));
    ASSERT_EQ(sweeps.size(), 6u) << "filter 1: tuning and two checks, then filter 2 the same";

    const std::vector<int> finalLoad{cmd::SET_E1IC};
    for (const Sweep& sweep : sweeps) {
        const std::size_t last = sweep.steps.size() - 1;
        for (std::size_t k : {std::size_t{0}, std::size_t{1}, last / 2, last - 1, last}) {
            const std::string where = sweep.name + ", silent from step " + std::to_string(k);
            FaultRig f(PageId::Form7);
            tuningWithTwoChecks(f);
            const std::size_t silentFrom = sweep.steps[k];
            f.rig.unit.faults().silentAfterBytes = static_cast<long>(silentFrom);
            tune(f);

            EXPECT_EQ(f.rig.wizard->currentId(), PageId::Form6) << where;
            EXPECT_EQ(f.rig.messages.texts(), std::vector<QString>{kNoResponse}) << where;
            const std::vector<int> bytes = unitBytes(f);
            const std::vector<int> after(bytes.begin() + static_cast<long>(silentFrom), bytes.end());
            EXPECT_EQ(std::count(after.begin(), after.end(), int{cmd::SAVE_SETTINGS}), 0) << where;
            EXPECT_EQ(std::count(after.begin(), after.end(), int{cmd::SET_E1IC}), 0)
                << where << ": the final register load went out";
            EXPECT_EQ(f.rig.unit.stored(), sim::UnitSettings{}) << where;
            f.leave();
            expectRelease(f.rig.link.trace(), Release::Released, where);
        }
    }
}

}  // namespace
