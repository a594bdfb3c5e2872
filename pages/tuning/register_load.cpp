/*
 * Writes the unit's signal-chain registers from one fixed table of thirty rows (twenty-seven
 * registers and three group load commands), and lists the values such a load would write. Each row
 * says where its value comes from: the jam record, the tuning page's registers, or a fixed
 * self-test value. valueOf chooses among these by LoadForm. loadJamValues2Flash checks every value
 * before it sends the first byte, so a refusal leaves the unit untouched; it then sends the rows
 * in table order with their pauses and builds the log line. registerValues makes the same choice
 * without the link.
 */
#include "pages/tuning/register_load.h"

#include <array>
#include <optional>

#include "link/commands.h"
#include "link/numbers.h"

namespace kt {

namespace {

using JamField = Field JamRecord::*;
using TuningField = Field TuningRegisters::*;

// Describes one register or group load: its command, its width, its names for the two log forms,
// and the sources of its value. jam and tuning are pointers to members, null where the row has no
// such source. The string beside each is the member's own name, which refusal messages show as the
// source.
struct Row {
    int code;
    int width;         // value bytes: 1 or 2; 0 for a group load command
    const char* name;  // as the tuning log and the technician know it
    const char* selfTestLabel;
    JamField jam;  // the jam column, where the value comes from the jam row
    const char* jamColumn;
    TuningField tuning;  // the page's value, where the tuning load takes it from there
    const char* tuningField;
    std::optional<int> selfTestFixed;  // the self test's own value
};

constexpr std::nullopt_t none = std::nullopt;

// Each macro gives a pointer to member and its name as text, filling two Row fields at once; the
// NO_ forms fill both with empty values.
#define JAM(column) &JamRecord::column, #column
#define PAGE(field) &TuningRegisters::field, #field
#define NO_JAM nullptr, ""
#define NO_PAGE nullptr, ""

// clang-format off
const std::array<Row, 30> kRows{{
    {cmd::SET_E1IC, 2, "E1 Integration constant", "Loading Jam values started.... E1IC= ", JAM(E1IC), NO_PAGE, none},
    {cmd::SET_E2IC, 2, "E2 Integration constant", " E2IC= ", JAM(E2IC), NO_PAGE, none},
    {cmd::SET_TXIC, 2, "TX Integration constant", " TXIC= ", JAM(TXIC), NO_PAGE, none},
    {cmd::SET_RF_CONTROL, 1, "RF control", " RFCNTVal= ", NO_JAM, PAGE(RfControl), 14},
    {cmd::SET_TEST_FREQUENCY, 2, "Test Frequency", " TestFrequency= ", NO_JAM, PAGE(TestFrequency), 799},
    {cmd::SET_LOCAL_OSCILLATOR, 2, "Local Oscillator Freq.", " LocalOscFrequency= ", NO_JAM, PAGE(LocalOscillator), 614},
    {cmd::SET_CONTROL_CONFIG, 1, "Control Config", " ControlConfig= ", NO_JAM, PAGE(ControlConfig), 10},
    {cmd::SET_TVG_CLOCK, 1, "TVG clock", " ControlTVG Clock= ", JAM(C_TVG), NO_PAGE, none},
    {cmd::SET_RAMP_START, 1, "Ramp Start", " CtlRampStart= ", JAM(C_RS), NO_PAGE, none},
    {cmd::SET_RAMP_CLOCK, 1, "Ramp clock", " CtlRampCLK= ", JAM(C_RC), NO_PAGE, none},
    {cmd::SET_DEPTH_CLOCK, 1, "Depth clock", " CtlDepthCLK= ", JAM(C_DC), NO_PAGE, none},
    {cmd::SET_BLANKING_PULSE, 1, "Blanking pulse", " CtlBLNKG= ", JAM(C_BL), NO_PAGE, none},
    {cmd::LOAD_CONTROLS, 0, "", "", NO_JAM, NO_PAGE, none},
    {cmd::SET_PRESCALE, 1, "Prescale Value", " Loading controls= ", JAM(J_PS), NO_PAGE, none},
    {cmd::SET_PH1_CLOCK, 1, "PH1  clock", " JamPH1clock= ", JAM(J_PH1), NO_PAGE, none},
    {cmd::SET_PH2_CLOCK, 1, "PH2  clock", " JamPH2clock= ", JAM(J_PH2), NO_PAGE, none},
    {cmd::SET_E2PH1_CLOCK, 1, "E2PH1 clock", " JamE2PH1clock= ", JAM(J_E2PH1), NO_PAGE, none},
    {cmd::SET_E2PH2_CLOCK, 1, "E2PH2 clock", " JamE2PH2clock= ", JAM(J_E2PH2), NO_PAGE, none},
    {cmd::SET_REFERENCE_CLOCK, 1, "Reference clock", " JamREFclock= ", JAM(J_RC), NO_PAGE, none},
    {cmd::LOAD_JAM, 0, "", "", NO_JAM, NO_PAGE, none},
    {cmd::SET_ES_GAIN, 1, "ES circuit gain", "Jam loaded....SPIE2SGain= ", JAM(S_E2G), NO_PAGE, none},
    {cmd::SET_GIMBAL_GAIN, 1, "Gimble Gain", " SPIGIM gain= ", JAM(S_GG), NO_PAGE, none},
    {cmd::SET_RF_GAIN, 1, "RF gain", " SPIRFgain= ", JAM(S_RG), PAGE(RfGain), none},
    {cmd::SET_RF1_Q, 1, "RF1 Q", " Fixed Tuning Pot values(not from Db) ...SPIRF1Q= ", NO_JAM, PAGE(Rf1Q), 0},
    {cmd::SET_RF1_TUNE1, 1, "RF1 Tune1", " SPIRF1Tune1= ", NO_JAM, PAGE(Rf1Tune1), 100},
    {cmd::SET_RF1_TUNE2, 1, "RF1 Tune2", " SPIRF1Tune1= ", NO_JAM, PAGE(Rf1Tune2), 100},
    {cmd::SET_RF2_Q, 1, "RF2 Q", " SPIRF2q= ", NO_JAM, PAGE(Rf2Q), 0},
    {cmd::SET_RF2_TUNE1, 1, "RF2 Tune1", " SPIRF2Tune1= ", NO_JAM, PAGE(Rf2Tune1), 100},
    {cmd::SET_RF2_TUNE2, 1, "RF2 Tune2", " SPIRF2Tune2= ", NO_JAM, PAGE(Rf2Tune2), 100},
    {cmd::LOAD_SPI, 0, "", "", NO_JAM, NO_PAGE, none},
}};
// clang-format on

#undef JAM
#undef PAGE
#undef NO_JAM
#undef NO_PAGE

// Group load rows have width 0 and carry no value; both loops skip them when choosing values.
bool isGroupLoad(const Row& row) {
    return row.width == 0;
}

// " RF1 Q                  = ": one blank, the name padded to 23 characters, "= ".
QString tuningLabel(const Row& row) {
    // Example: "RF1 Q" plus 18 blanks fills the 23 characters.
    return u' ' + QString::fromLatin1(row.name).leftJustified(23) + QStringLiteral("= ");
}

// A tune pot whose sweep found nothing (empty window) has no best position; it gets 0.
bool emptyWritesZero(const Row& row) {
    // Only the four tune-pot rows get this; an empty Q pot or any other empty page value is still
    // refused.
    return row.code == cmd::SET_RF1_TUNE1 || row.code == cmd::SET_RF1_TUNE2 ||
           row.code == cmd::SET_RF2_TUNE1 || row.code == cmd::SET_RF2_TUNE2;
}

// Holds the number to write (empty when the source has none), the source named in refusals, and
// the text for the log.
struct Value {
    Field value;
    QString source;
    QString logged;
};

Value valueOf(const Row& row, LoadForm form, const JamRecord& jam, const TuningRegisters& tuning) {
    // In the tuning form a row with a page member always takes the page value, even where it also
    // has a jam column, as the RF gain row does.
    if (form == LoadForm::Tuning && row.tuning) {
        const Field& field = tuning.*row.tuning;
        Field written = field;
        // The log text is made from the field as stored, not from the 0 written in its place.
        if (!written && emptyWritesZero(row)) written = 0.0;
        return {written, QString::fromLatin1(row.tuningField), formatGeneral(field)};
    }
    if (row.jam) {
        const Field& field = jam.*row.jam;
        // The self test logs jam values as whole numbers and a missing one as an empty string; the
        // tuning form logs them in general format.
        const QString logged = form == LoadForm::Tuning
                                   ? formatGeneral(field)
                                   : (field ? QString::number(toWhole(*field)) : QString());
        return {field, QString::fromLatin1(row.jamColumn), logged};
    }
    // Self test: a fixed value. The RF1 Q entry shows the page's value, not the 0 written.
    QString logged = QString::number(*row.selfTestFixed);
    if (row.code == cmd::SET_RF1_Q) logged = QString::number(toWhole(value(tuning.Rf1Q)));
    return {double(*row.selfTestFixed), QStringLiteral("fixed"), logged};
}

// Checks that a value is present, then checks the range for the row's width: 0..255 for one byte,
// 0..65535 for two. Both messages name the register code, the register name and the source.
void refuseUnwritable(const Row& row, const Value& v) {
    const QString name = QString::fromLatin1(row.name);
    if (!v.value) {
        throw RegisterLoadRefused(
            phrase("Form5",
                   "Register %1 (%2) cannot be loaded: %3 has no value. Check "
                   "the tuning database. Nothing has been sent to the unit.")
                .arg(QString::number(row.code), name, v.source));
    }
    const std::int64_t top = row.width == 1 ? 255 : 65535;
    if (toWholeIn(*v.value, 0, top)) return;
    throw RegisterLoadRefused(phrase("Form5",
                                     "Register %1 (%2) cannot be loaded with the value %3 (%4): it "
                                     "must be a whole number from 0 to %5. Nothing has been sent "
                                     "to the unit.")
                                  .arg(QString::number(row.code), name, formatGeneral(*v.value),
                                       v.source, QString::number(top)));
}

}  // namespace

QString loadJamValues2Flash(Link& link, LoadForm form, const JamRecord& jam,
                            const TuningRegisters& tuning) {
    // The entries for group loads stay default-constructed; the sending loop never reads their
    // values.
    std::array<Value, kRows.size()> values;
    // All values are checked in a first pass, so a refusal on the last tune pot still throws
    // before any byte has gone out.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (isGroupLoad(kRows[i])) continue;
        values[i] = valueOf(kRows[i], form, jam, tuning);
        refuseUnwritable(kRows[i], values[i]);
    }

    QString line;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // Every row begins with its command byte. A group load gets a 20 ms pause instead of a
        // value.
        link.SendByte(row.code);
        if (isGroupLoad(row)) {
            link.Delay(20);
            continue;
        }
        link.Delay(2);
        // The self test has always given the TVG clock twice the time before its value.
        if (form == LoadForm::SelfTest && row.code == cmd::SET_TVG_CLOCK) link.Delay(2);
        // One-byte rows send the whole number directly; two-byte rows go through C2B.
        if (row.width == 1) {
            link.SendByte(static_cast<int>(toWhole(*values[i].value)));
        } else {
            link.C2B(*values[i].value);
        }
        link.Delay(2);
        // The self test uses each row's own label, which also carries the stage texts of the load;
        // the tuning form uses the padded name.
        line += (form == LoadForm::SelfTest ? QString::fromLatin1(row.selfTestLabel)
                                            : tuningLabel(row)) +
                values[i].logged;
    }
    if (form == LoadForm::SelfTest) {
        line += QStringLiteral("SPILoaded ...finished loading Jam values ");
    }
    return line;
}

RegisterLoad registerValues(LoadForm form, const JamRecord& jam, const TuningRegisters& tuning) {
    RegisterLoad load;
    for (const Row& row : kRows) {
        if (isGroupLoad(row)) continue;
        // Makes the same choice as the load but skips the range check. A missing value stays
        // empty, and any other value is made whole with toWhole.
        Field written = valueOf(row, form, jam, tuning).value;
        if (written) written = double(toWhole(*written));  // the unit takes whole numbers
        load.push_back({QString::fromLatin1(row.name), written});
    }
    return load;
}

}  // namespace kt
