#pragma once
// The decisions of the customer-settings page, apart from its widgets: the entry checks
// and their messages, frequency band, depth band, procedure number and the log line.

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "link/phrase.h"

namespace kt {

enum class DepthUnit { Metres, Feet, Fathoms };
enum class PowerClass { UpTo1kW, UpTo3kW, UpTo10kW };
// The codes are the page's TransducerCode.
enum class Transducer { Wide = 1, Narrow = 2 };

namespace msg {
// In English, as the log would have them; marked for the page to translate (context "Form6").
inline const QString selectFrequency =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please select your EchoSounder Frequency"));
inline const QString enterFrequency =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please Enter your echosounder frequency"));
inline const QString properFrequency =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please Enter Proper frequency number "));
inline const QString frequencyRange =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Enter Valid Frequency Between 20 to 255 KHZ"));
inline const QString enterMinDepth =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please Enter Min Depth "));
inline const QString properMinDepth =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please Enter Proper MinimumDepth number "));
inline const QString minDepthLimit = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Form6", "Please Enter valid Min Depth (atleast 0.4 meters or more )"));
inline const QString frequencyLimits =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Frequency not in Limits of 20 to 255khz"));
inline const QString minDepthBand =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Minimum Depth not > 0.4m"));
inline const QString tooShallow = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Form6", "Minimum depth is too shallow for  these settings"));
inline const QString tooDeep =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Minimum depth is too Deep for  these settings"));
inline const QString valuesError = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Form6", "Found Some error in Values Selected, Please Try again"));
// The next button's word on a frequency that is no number; %1 is what was entered.
inline const char* const notANumber = QT_TRANSLATE_NOOP(
    "Form6",
    "The echosounder frequency \"%1\" is not a number. Please choose the frequency from the list, "
    "or choose Other and type it in kHz in the Other Freq box.");
}  // namespace msg

// The combo entry that opens the other-frequency box: an entry of the tuning data's frequency
// list, never translated.
inline const QString otherFrequencyEntry = QStringLiteral("Other");
// The combo's text before a frequency is chosen: no frequency. The page shows it translated.
inline const QString frequencyPrompt =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Form6", "Please Select Frequency"));

// Metres per entered unit: 1, 0.3 and 1.8 exactly, as the depth tables were drawn up.
double unitFactor(DepthUnit unit);
int powerCode(PowerClass power);  // 1, 2, 3
QString powerText(PowerClass power);  // in the log line: "1 KW", "3 KW", "10 KW"
// The words the log line and the installation record keep, in English; marked in context
// "Form6", where the report finds their translation.
QString depthUnitName(DepthUnit unit);          // "Metres", "Feet", "Fathom"
QString powerRange(PowerClass power);           // "up to 1 KW", "up to 3 KW", "up to 10 KW"
QString transducerText(Transducer transducer);  // "Narrow", "wide"

// Frequency text as a 16-bit whole number (halves to even); empty when the text is not a
// number; 0 when it is beyond the 16-bit range.
std::optional<int> frequencyFromText(const QString& text);

// getfreqband: 1 for 20..40 kHz, 2 for 41..140, 3 for 141..255; empty outside.
std::optional<int> frequencyBand(int khz);
// getdepthband: 1 from 0.4 m, 2 from 1 m, 3 from 2 m, 4 from 5 m, 5 from 50 m; empty below 0.4 m.
std::optional<int> depthBand(double minDepthMetres);

// The procedure table: a procedure number, or the refusal message.
struct ProcedureChoice {
    int procedure = 0;
    QString refusal;  // empty when a procedure was chosen
};
ProcedureChoice procedureFor(int frequencyBand, Transducer transducer, int depthBand);

// Messages of the focus-loss checks, in the order shown (empty: the entry is fine).
std::vector<QString> otherFrequencyMessages(const QString& text);
std::vector<QString> minDepthFocusMessages(const QString& text);
// Text the maximum-depth box takes when it gets the focus: 20 times the minimum depth;
// empty when the minimum-depth text is empty or not a number.
std::optional<QString> maxDepthPrefill(const QString& minDepthText);

// validatemindepth: the messages, and the minimum depth in metres (0 when unreadable).
struct MinDepthCheck {
    std::vector<QString> messages;
    double metres = 0;
};
MinDepthCheck validateMinDepth(const QString& text, DepthUnit unit);

// Everything the page holds when the next button is pressed.
struct CustomerSettings {
    QString comboText;     // Combo1
    QString otherText;     // Text3
    QString minDepthText;  // Text2
    QString maxDepthText;  // Text1
    DepthUnit unit = DepthUnit::Metres;
    PowerClass power = PowerClass::UpTo1kW;
    Transducer transducer = Transducer::Wide;
};

// What the next button publishes and logs when every check has passed.
struct SettingsSelection {
    int echoFrequency = 0;
    int procedureNo = 0;
    int powerCode = 0;
    QString logLine;
};

struct NextButtonOutcome {
    std::vector<QString> messages;               // in the order shown
    std::optional<SettingsSelection> selection;  // empty when a check failed
};

// The next-button checks and decisions, in their order.
NextButtonOutcome decideCustomerSettings(const CustomerSettings& settings);

// The next button's word on a frequency that is no number: where none was chosen (the
// combo's prompt, an empty box) the page's own request for one, else plain words.
QString notAFrequencyMessage(const CustomerSettings& settings);

// One of the messages above as the page shows it: in the language spoken, logged in English.
Phrase shownMessage(const QString& message, const CustomerSettings& settings);

QString customerSettingsLogLine(const CustomerSettings& settings, int procedureNo);

}  // namespace kt
