/*
 * Turns the customer-settings entries into checks, messages and a procedure choice, with no
 * widgets involved. Small tables map each enum to its factor, code and words. The band helpers
 * place a frequency and a minimum depth in metres, and procedureFor reads the three-way table.
 * decideCustomerSettings chains these steps: entry checks first, then bands, then the table, and
 * it builds the selection only when every step passes.
 */
#include "pages/settings/customer_settings.h"

#include <cstddef>

#include "link/numbers.h"

namespace kt {

namespace {

// A value of one of the page's choices, with the number and the words it stands for.
template <typename Key, typename Number>
struct ChoiceRow {
    Key key;
    Number number;
    const char* words;
};

// Metres per unit, and the unit's name in the log line and the report (marked for the report).
constexpr ChoiceRow<DepthUnit, double> kDepthUnits[] = {
    {DepthUnit::Metres, 1, QT_TRANSLATE_NOOP("Form6", "Metres")},
    {DepthUnit::Feet, 0.3, QT_TRANSLATE_NOOP("Form6", "Feet")},
    {DepthUnit::Fathoms, 1.8, QT_TRANSLATE_NOOP("Form6", "Fathom")},
};

// The power code the tuning uses, the power in the log line, and the power as the report
// words it (whole, marked for the report).
struct PowerRow {
    PowerClass key;
    int code;
    const char* logged;
    const char* reported;
};
constexpr PowerRow kPowers[] = {
    {PowerClass::UpTo1kW, 1, "1 KW", QT_TRANSLATE_NOOP("Form6", "up to 1 KW")},
    {PowerClass::UpTo3kW, 2, "3 KW", QT_TRANSLATE_NOOP("Form6", "up to 3 KW")},
    {PowerClass::UpTo10kW, 3, "10 KW", QT_TRANSLATE_NOOP("Form6", "up to 10 KW")},
};

// The row of `key`; a value outside the table reads as the first row.
template <typename Row, std::size_t N, typename Key>
const Row& rowFor(const Row (&rows)[N], Key key) {
    for (const Row& row : rows)
        if (row.key == key) return row;
    return rows[0];
}

}  // namespace

double unitFactor(DepthUnit unit) {
    return rowFor(kDepthUnits, unit).number;
}

QString depthUnitName(DepthUnit unit) {
    return QString::fromLatin1(rowFor(kDepthUnits, unit).words);
}

int powerCode(PowerClass power) {
    return rowFor(kPowers, power).code;
}

QString powerText(PowerClass power) {
    return QString::fromLatin1(rowFor(kPowers, power).logged);
}

QString powerRange(PowerClass power) {
    return QString::fromLatin1(rowFor(kPowers, power).reported);
}

QString transducerText(Transducer transducer) {
    return QString::fromLatin1(transducer == Transducer::Narrow
                                   ? QT_TRANSLATE_NOOP("Form6", "Narrow")
                                   : QT_TRANSLATE_NOOP("Form6", "wide"));
}

std::optional<int> frequencyFromText(const QString& text) {
    const std::optional<double> number = parseNumber(text);
    if (!number) return std::nullopt;
    // A number beyond the 16-bit range becomes 0, which frequencyBand then rejects. So an entry of
    // 70000 ends in the limits message rather than in a band.
    return static_cast<int>(toWholeIn(*number, -32768, 32767).value_or(0));
}

std::optional<int> frequencyBand(int khz) {
    // For whole kHz the bands meet without gaps: 40 is band 1, 41 and 140 are band 2, 141 is band
    // 3, and 19 or 256 get no band.
    if (khz >= 20 && khz <= 40) return 1;
    if (khz > 40 && khz <= 140) return 2;
    if (khz > 140 && khz <= 255) return 3;
    return std::nullopt;
}

std::optional<int> depthBand(double d) {
    // Each band includes its lower bound: 0.4 and 0.99 are band 1, exactly 1 is band 2, and
    // anything from 50 up is band 5. Below 0.4 there is no band.
    if (d >= 0.4 && d < 1) return 1;
    if (d >= 1 && d < 2) return 2;
    if (d >= 2 && d < 5) return 3;
    if (d >= 5 && d < 50) return 4;
    if (d >= 50) return 5;
    return std::nullopt;
}

ProcedureChoice procedureFor(int frequencyBand, Transducer transducer, int depthBand) {
    constexpr int S = -1;  // too shallow
    constexpr int D = -2;  // too deep
    // [frequency band 1..3][narrow, wide][depth band 1..5]
    constexpr int table[3][2][5] = {
        {{S, S, S, 100, 101}, {S, S, S, 120, 121}},
        {{S, S, 105, 106, D}, {S, S, 125, 126, D}},
        {{110, 111, 112, 113, D}, {S, S, 130, 131, D}},
    };
    // The bounds check comes before the indexing, so a band out of range never reads outside the
    // table; such a call gets the general values error.
    if (frequencyBand < 1 || frequencyBand > 3 || depthBand < 1 || depthBand > 5)
        return {0, msg::valuesError};
    // Example: band 2, Narrow, depth band 3 reads table[1][0][2], which is 105. Any Transducer
    // value other than Narrow takes the wide row.
    const int cell =
        table[frequencyBand - 1][transducer == Transducer::Narrow ? 0 : 1][depthBand - 1];
    if (cell == S) return {0, msg::tooShallow};
    if (cell == D) return {0, msg::tooDeep};
    return {cell, QString()};
}

std::vector<QString> otherFrequencyMessages(const QString& text) {
    std::vector<QString> messages;
    int khz = 0;  // an empty or unreadable box counts as 0
    if (text.isEmpty()) {
        messages.push_back(msg::enterFrequency);
    } else if (auto value = frequencyFromText(text)) {
        khz = *value;
    } else {
        messages.push_back(msg::properFrequency);
    }
    // This check also runs after the empty and unreadable cases, and their khz of 0 fails it. So
    // an empty box yields two messages: the request and the range.
    if (khz < 20 || khz > 255) messages.push_back(msg::frequencyRange);
    return messages;
}

std::vector<QString> minDepthFocusMessages(const QString& text) {
    if (text.isEmpty()) return {msg::enterMinDepth};
    if (!parseNumber(text)) return {msg::properMinDepth};
    return {};
}

std::optional<QString> maxDepthPrefill(const QString& minDepthText) {
    const std::optional<double> minimum = parseNumber(minDepthText);
    if (!minimum) return std::nullopt;
    // The unit is not converted here: a minimum of 2.5 prefills 50 in the same unit.
    return formatGeneral(*minimum * 20);
}

MinDepthCheck validateMinDepth(const QString& text, DepthUnit unit) {
    MinDepthCheck check;
    double entered = 0;  // an empty or unreadable box counts as 0
    if (text.isEmpty()) {
        check.messages.push_back(msg::enterMinDepth);
    } else if (auto value = parseNumber(text)) {
        entered = *value;
    } else {
        check.messages.push_back(msg::properMinDepth);
    }
    // The unit is applied before the limit test. So 1 in feet becomes 0.3 m and fails, while 2
    // feet becomes 0.6 m and passes.
    check.metres = entered * unitFactor(unit);
    if (check.metres < 0.4) check.messages.push_back(msg::minDepthLimit);
    return check;
}

namespace {
// The frequency as entered: the other-frequency box when Other is chosen, else the list's.
QString enteredFrequency(const CustomerSettings& s) {
    return s.comboText == otherFrequencyEntry ? s.otherText : s.comboText;
}
}  // namespace

QString notAFrequencyMessage(const CustomerSettings& s) {
    const bool other = s.comboText == otherFrequencyEntry;
    const QString text = enteredFrequency(s);
    // With Other chosen, an empty box asks for the frequency. With the list in use, an empty entry
    // or the prompt asks for a selection. Only other text gets the not-a-number words, with that
    // text filled in.
    if (text.trimmed().isEmpty() || (!other && text == frequencyPrompt))
        return other ? msg::enterFrequency : msg::selectFrequency;
    return QString::fromUtf8(msg::notANumber).arg(text);
}

Phrase shownMessage(const QString& message, const CustomerSettings& s) {
    const Phrase notANumber = phrase("Form6", msg::notANumber).arg(enteredFrequency(s));
    // The not-a-number message arrives already filled in, so it is recognised by rebuilding it
    // from the same entry and comparing the English. Every other message is marked as it stands.
    if (message == notANumber.english()) return notANumber;
    return markedPhrase("Form6", message);
}

NextButtonOutcome decideCustomerSettings(const CustomerSettings& s) {
    NextButtonOutcome outcome;
    auto& messages = outcome.messages;
    const MinDepthCheck minDepth = validateMinDepth(s.minDepthText, s.unit);
    messages = minDepth.messages;

    const std::optional<int> frequency = frequencyFromText(enteredFrequency(s));
    std::optional<int> band;
    if (!frequency) {
        messages.push_back(notAFrequencyMessage(s));
    } else if (band = frequencyBand(*frequency); !band) {
        messages.push_back(msg::frequencyLimits);
    }
    // Banding and the table need both a readable depth and a banded frequency, so any message so
    // far ends the checks here.
    if (!messages.empty()) return outcome;

    const std::optional<int> depth = depthBand(minDepth.metres);
    if (!depth) {
        messages.push_back(msg::minDepthBand);
        return outcome;
    }
    // Both band and depth are set here. band is assigned in the condition above, and had it been
    // empty a message would already have caused a return.
    const ProcedureChoice choice = procedureFor(*band, s.transducer, *depth);
    if (!choice.refusal.isEmpty()) {
        messages.push_back(choice.refusal);
        return outcome;
    }
    outcome.selection = SettingsSelection{*frequency, choice.procedure, powerCode(s.power),
                                          customerSettingsLogLine(s, choice.procedure)};
    return outcome;
}

QString customerSettingsLogLine(const CustomerSettings& s, int procedureNo) {
    return QStringLiteral("***Customer Settings Selected*** ") +
           QStringLiteral(" Frequency by combo= ") + s.comboText + QStringLiteral(" Other(if) = ") +
           s.otherText + QStringLiteral(" Parameter= ") + depthUnitName(s.unit) +
           QStringLiteral(" MinDepth= ") + s.minDepthText + QStringLiteral(" Maxidepth= ") +
           s.maxDepthText + QStringLiteral(" power= ") + powerText(s.power) +
           QStringLiteral(" TransducerType= ") + transducerText(s.transducer) +
           QStringLiteral(" Proceedure No= ") + QString::number(procedureNo);
}

}  // namespace kt
