// The register load: 27 registers in one order with their widths and pauses, the three
// group loads, the two log lines, loads refused before anything is sent, and what the unit
// is given back when a load in a StoppableWork is refused or its line is lost.

#include "pages/tuning/register_load.h"

#include <gtest/gtest.h>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"
#include "sim/memory_link.h"
#include "sim/sim_unit.h"
#include "sim/virtual_clock.h"
#include "tests/support/fake_tuning_data.h"

using namespace kt;
using namespace kt::sim;

namespace {

// The jam record comes from the shared fake tuning data under key 999.
JamRecord typicalJam() {
    JamRecord jam;
    test::typicalTuningData().getJamValues(999, jam);
    return jam;
}

// The procedure's registers as the tuning page fills them before its final load.
TuningRegisters finalTuning() {
    // RfGain is 170 / 1.5 = 113.333..., which goes out as 113 but is logged as stored.
    TuningRegisters r;
    r.RfControl = 6;
    r.TestFrequency = 199;
    r.LocalOscillator = 215;
    r.ControlConfig = 10;
    r.RfGain = 170 / 1.5;
    r.Rf1Q = 17;
    r.Rf1Tune1 = r.Rf1Tune2 = 106;
    r.Rf2Q = 16;
    r.Rf2Tune1 = r.Rf2Tune2 = 107;
    return r;
}

struct LoadRig : ::testing::Test {
    // The self-test profile is used. Attention is sent first and start is taken after it, so
    // sent() shows only what the load itself sends.
    LoadRig() {
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::SelfTest);
        link.SendByte(cmd::ATTENTION);
        start = link.trace().size();
    }
    WireTrace sent() { return link.trace().since(start); }
    VirtualClock clock;
    SimPorts ports;
    SimUnit unit;
    MemoryLink link{clock, ports};
    std::size_t start = 0;
};

}  // namespace

// Two-byte registers go high byte first: 1200 is 4 × 256 + 176 and 799 is 3 × 256 + 31.
TEST_F(LoadRig, SelfTestLoadWritesEveryRegisterInOrderWithItsPauses) {
    const QString line = loadJamValues2Flash(link, LoadForm::SelfTest, typicalJam(), {});
    // E1IC 1200 = 4 x 256 + 176; 65 carries 799 = 3, 31; 66 carries 614 = 2, 102; the TVG
    // clock (68) waits 40 ms before its value; each group load is followed by 200 ms.
    EXPECT_EQ(sent().text(),
              "39 +20 4 176 +20 40 +20 5 120 +20 41 +20 1 0 +20 64 +20 14 +20 65 +20 3 31 +20 "
              "66 +20 2 102 +20 67 +20 10 +20 68 +40 20 +20 69 +20 5 +20 70 +20 30 +20 71 +20 40 "
              "+20 72 +20 8 +20 79 +200 80 +20 2 +20 81 +20 16 +20 82 +20 18 +20 83 +20 20 +20 84 "
              "+20 22 +20 85 +20 24 +20 95 +200 96 +20 128 +20 97 +20 100 +20 98 +20 170 +20 99 "
              "+20 0 +20 100 +20 100 +20 101 +20 100 +20 102 +20 0 +20 103 +20 100 +20 104 +20 "
              "100 +20 111");
    // Each of the 27 registers costs 40 ms, 20 after the code and 20 after the value. The TVG
    // clock adds 20 ms, and 200 ms follow each of the three group loads: 1080 + 20 + 600 = 1700
    // ms.
    EXPECT_EQ(clock.elapsed(), Ms(27 * 40 + 20 + 3 * 200));
    // The self-test line takes the tune pots as a fixed 100 and both Q values as 0, and runs some
    // sections together without a space, as in "24Jam loaded".
    EXPECT_EQ(line,
              "Loading Jam values started.... E1IC= 1200 E2IC= 1400 TXIC= 256 RFCNTVal= 14 "
              "TestFrequency= 799 LocalOscFrequency= 614 ControlConfig= 10 ControlTVG Clock= 20 "
              "CtlRampStart= 5 CtlRampCLK= 30 CtlDepthCLK= 40 CtlBLNKG= 8 Loading controls= 2 "
              "JamPH1clock= 16 JamPH2clock= 18 JamE2PH1clock= 20 JamE2PH2clock= 22 JamREFclock= "
              "24Jam loaded....SPIE2SGain= 128 SPIGIM gain= 100 SPIRFgain= 170 Fixed Tuning Pot "
              "values(not from Db) ...SPIRF1Q= 0 SPIRF1Tune1= 100 SPIRF1Tune1= 100 SPIRF2q= 0 "
              "SPIRF2Tune1= 100 SPIRF2Tune2= 100SPILoaded ...finished loading Jam values ");
    // The unit runs with what was loaded.
    EXPECT_EQ(unit.loaded(cmd::SET_TEST_FREQUENCY), 799);
    // The unit reports 799 and 170 as loaded, the same values the trace shows going out.
    EXPECT_EQ(unit.loaded(cmd::SET_RF_GAIN), 170);
}

// In self-test form the page's Rf1Q reaches only the log, rounded half to even from 12.5 to 12;
// register 99 still gets 0.
TEST_F(LoadRig, SelfTestLogShowsThePagesRf1QButWritesZero) {
    TuningRegisters tuning;
    tuning.Rf1Q = 12.5;
    const QString line = loadJamValues2Flash(link, LoadForm::SelfTest, typicalJam(), tuning);
    EXPECT_TRUE(line.contains("...SPIRF1Q= 12 SPIRF1Tune1= ")) << line.toStdString();
    EXPECT_NE(sent().text().find("99 +20 0 +20 100"), std::string::npos);
}

TEST_F(LoadRig, OneByteValuesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int written;
        const char* logged;
    };
    for (const Case& c : {Case{12.5, 12, "12"}, Case{13.5, 14, "14"}, Case{12.4, 12, "12"}}) {
        JamRecord jam = typicalJam();
        jam.C_BL = c.value;
        // Each case loads again on the same link, so the trace is cut from this point.
        const std::size_t from = link.trace().size();
        const QString line = loadJamValues2Flash(link, LoadForm::SelfTest, jam, {});
        const std::string trace = link.trace().since(from).text();
        EXPECT_NE(trace.find("72 +20 " + std::to_string(c.written) + " +20 79"), std::string::npos)
            << c.value;
        EXPECT_TRUE(line.contains(QStringLiteral(" CtlBLNKG= %1 ").arg(c.logged))) << c.value;
    }
}

// In tuning form, registers 65 and 66 take the page's 199 and 215 with high byte 0, and RF gain
// goes out as 113. The TVG clock gets no extra pause, so the load takes 20 ms less than the
// self-test form.
TEST_F(LoadRig, TuningLoadWritesTheWholeByteAndLogsTheValueAsStored) {
    const QString line = loadJamValues2Flash(link, LoadForm::Tuning, typicalJam(), finalTuning());
    const std::string trace = sent().text();
    EXPECT_NE(trace.find("98 +20 113 +20 99 +20 17"), std::string::npos) << trace;
    EXPECT_NE(trace.find("65 +20 0 199 +20 66 +20 0 215"), std::string::npos) << trace;
    EXPECT_NE(trace.find("68 +20 20 +20"), std::string::npos) << "one pause only on the TVG clock";
    // 27 × 40 + 3 × 200 = 1680 ms.
    EXPECT_EQ(clock.elapsed(), Ms(27 * 40 + 3 * 200));
    // Every label is 26 characters; values as stored, 113.333333333333 where 113 went out.
    EXPECT_EQ(line,
              " E1 Integration constant= 1200 E2 Integration constant= 1400 TX Integration "
              "constant= 256 RF control             = 6 Test Frequency         = 199 Local "
              "Oscillator Freq. = 215 Control Config         = 10 TVG clock              = 20 "
              "Ramp Start             = 5 Ramp clock             = 30 Depth clock            = 40 "
              "Blanking pulse         = 8 Prescale Value         = 2 PH1  clock             = 16 "
              "PH2  clock             = 18 E2PH1 clock            = 20 E2PH2 clock            = 22 "
              "Reference clock        = 24 ES circuit gain        = 128 Gimble Gain            = "
              "100 RF gain                = 113.333333333333 RF1 Q                  = 17 RF1 Tune1 "
              "             = 106 RF1 Tune2              = 106 RF2 Q                  = 16 RF2 "
              "Tune1              = 107 RF2 Tune2              = 107");
}

// A tune pot without a best position writes 0 to its register and leaves its log value blank,
// giving two spaces after its "=".
TEST_F(LoadRig, TunePotsWithoutABestPositionGetZeroAndLogNothing) {
    TuningRegisters tuning = finalTuning();
    tuning.Rf1Tune1 = tuning.Rf1Tune2 = std::nullopt;
    const QString line = loadJamValues2Flash(link, LoadForm::Tuning, typicalJam(), tuning);
    EXPECT_NE(sent().text().find("100 +20 0 +20 101 +20 0 +20 102"), std::string::npos);
    EXPECT_TRUE(line.contains(" RF1 Tune1              =  RF1 Tune2              =  RF2 Q"));
}

// Every value is checked before the first byte. The refusal names the register, its label, the
// value and the source field, and says that nothing was sent; the trace after from must stay
// empty.
TEST_F(LoadRig, AValueThatCannotBeWrittenRefusesTheWholeLoadBeforeAnyByte) {
    struct Case {
        const char* legend;
        LoadForm form;
        std::function<void(JamRecord&, TuningRegisters&)> spoil;
        const char* mustName;
    };
    // 255.5 rounds to the even neighbour 256, one past the one-byte limit, so it is refused
    // although it starts below 256; NaN and negatives are refused the same way.
    const std::vector<Case> cases{
        {"jam column missing", LoadForm::SelfTest,
         [](JamRecord& j, TuningRegisters&) { j.C_TVG.reset(); },
         "Register 68 (TVG clock) cannot be loaded: C_TVG has no value"},
        {"one byte above 255", LoadForm::SelfTest,
         [](JamRecord& j, TuningRegisters&) { j.S_GG = 256; },
         "Register 97 (Gimble Gain) cannot be loaded with the value 256 (S_GG): it must be a whole "
         "number from 0 to 255"},
        {"rounds up out of range", LoadForm::Tuning,
         [](JamRecord&, TuningRegisters& t) { t.RfGain = 255.5; },
         "Register 98 (RF gain) cannot be "
         "loaded with the value 255.5 (RfGain)"},
        {"two bytes above 65535", LoadForm::Tuning,
         [](JamRecord& j, TuningRegisters&) { j.E2IC = 65536; },
         "Register 40 (E2 Integration constant) cannot be loaded with the value 65536 (E2IC): it "
         "must "
         "be a whole number from 0 to 65535"},
        {"negative", LoadForm::Tuning, [](JamRecord&, TuningRegisters& t) { t.Rf1Tune1 = -3; },
         "Register 100 (RF1 Tune1) cannot be loaded with the value -3 (Rf1Tune1)"},
        {"not a number", LoadForm::Tuning,
         [](JamRecord&, TuningRegisters& t) { t.Rf1Q = std::numeric_limits<double>::quiet_NaN(); },
         "Register 99 (RF1 Q) cannot be loaded with the value NaN (Rf1Q)"},
        {"page value missing", LoadForm::Tuning,
         [](JamRecord&, TuningRegisters& t) { t.RfControl.reset(); },
         "Register 64 (RF control) cannot be loaded: RfControl has no value"},
    };
    for (const Case& c : cases) {
        JamRecord jam = typicalJam();
        TuningRegisters tuning = finalTuning();
        // spoil damages one value in fresh copies, so each case carries exactly one fault.
        c.spoil(jam, tuning);
        const std::size_t from = link.trace().size();
        try {
            loadJamValues2Flash(link, c.form, jam, tuning);
            // Reaching this line means the load returned normally instead of throwing.
            ADD_FAILURE() << c.legend << ": not refused";
        } catch (const RegisterLoadRefused& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.mustName), std::string::npos)
                << c.legend << ": " << refused.what();
            EXPECT_NE(std::string(refused.what()).find("Nothing has been sent to the unit."),
                      std::string::npos);
        }
        EXPECT_EQ(link.trace().since(from).bytesText(), "") << c.legend;
    }
}

// The upper limits themselves are accepted: 65535 goes out as 255 255 on the first register, 255
// as one byte on 97, and 254.5 rounds to the even 254.
TEST_F(LoadRig, TheLargestValuesOfEachWidthAreWritten) {
    JamRecord jam = typicalJam();
    jam.E1IC = 65535;
    jam.S_GG = 255;
    TuningRegisters tuning = finalTuning();
    tuning.RfGain = 254.5;  // to the even neighbour 254
    loadJamValues2Flash(link, LoadForm::Tuning, jam, tuning);
    const std::string trace = sent().text();
    EXPECT_EQ(trace.rfind("39 +20 255 255 +20", 0), 0u) << trace;
    EXPECT_NE(trace.find("97 +20 255 +20 98 +20 254 +20"), std::string::npos) << trace;
}

namespace {

// A unit on channel 2 with gimbal gain 120, and work that owes it both back: it changes
// them, then loads the registers.
struct OwingRig : ::testing::Test {
    OwingRig() {
        ports.attach(3, unit);
        link.OpenPort(3, PortProfile::Tuning);
        attentionAtOnce(link);
    }
    static UnitSettings starting() {
        // The unit starts on active channel 1 with gimbal gain 120, the values the finishing step
        // must restore.
        UnitSettings settings;
        settings.activeChannel = 1;
        settings.registers[cmd::SET_GIMBAL_GAIN] = 120;
        return settings;
    }
    // The current channel and gain are read first, and the finishing step is registered before
    // anything changes. Only then are channel 3 and gain 255 set and the load run, so a refused
    // load still finds the restore step.
    void changeThenLoad(const TuningRegisters& registers) {
        StoppableWork work(link, QStringLiteral("Loading"), [](const QString&) {});
        work.run([&] {
            const int channel = askByte(link, cmd::GET_ACTIVE_CHANNEL, 20).value();
            const int gain = askByte(link, cmd::GET_GIMBAL_GAIN, 20).value();
            // The step captures channel and gain by value, so it restores exactly what was read;
            // gaveBack records that it ran, and RELEASE is sent last.
            work.finishWith([this, channel, gain] {
                gaveBack = true;
                selectChannelAtOnce(link, channel);
                writeGimbalGainAtOnce(link, gain);
                link.SendByte(cmd::RELEASE);
            });
            selectChannelAtOnce(link, 3);
            writeGimbalGainAtOnce(link, 255);
            loadJamValues2Flash(link, LoadForm::Tuning, typicalJam(), registers);
        });
    }
    VirtualClock clock;
    SimPorts ports;
    // The unit is built with a default configuration and the starting settings.
    SimUnit unit{UnitConfig{}, starting()};
    MemoryLink link{clock, ports};
    bool gaveBack = false;
};

}  // namespace

// The line still works after a refused load: the unit gets its channel and gain back and
// runs again.
TEST_F(OwingRig, ARefusedLoadStillGivesTheChannelAndGainBack) {
    // Removing RfControl makes the load refuse before any byte. The refusal still reaches the
    // caller, and the finishing step has run: channel 1, gain 120, released, no exchange left
    // open.
    TuningRegisters registers = finalTuning();
    registers.RfControl.reset();
    EXPECT_THROW(changeThenLoad(registers), RegisterLoadRefused);
    EXPECT_TRUE(gaveBack);
    EXPECT_EQ(unit.working().activeChannel, 1);
    EXPECT_EQ(unit.loaded(cmd::SET_GIMBAL_GAIN), 120);
    EXPECT_TRUE(unit.released());
    EXPECT_FALSE(unit.midExchange());
}

// A lost line reaches nothing: no finishing step is tried, the unit is left as the cut left it.
TEST_F(OwingRig, ALostLineTriesNothingMore) {
    // The cut is 20 bytes past what the unit has received so far, which lands inside the load; the
    // unit takes no byte beyond it.
    const long cut = unit.bytesReceived() + 20;  // inside the load
    unit.faults().unplugAfterBytes = cut;
    EXPECT_THROW(changeThenLoad(finalTuning()), LinkError);
    // After a lost line the finishing step does not run, so the unit keeps channel 3 and is never
    // released.
    EXPECT_FALSE(gaveBack);
    EXPECT_EQ(unit.bytesReceived(), cut);
    EXPECT_EQ(unit.working().activeChannel, 3);
    EXPECT_FALSE(unit.released());
}
