/*
 * Converts the simulated unit's stored settings to and from a JSON object holding activeChannel, a
 * four-entry channels array and a registers object keyed by command code. Loading checks every
 * field through wholeIn and rejects the whole file at the first bad one, naming the reason inside
 * a damaged-state message; saving builds the same shape and replaces the file through
 * writeFileAtomically.
 */
#include "sim/unit_state.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "link/settings_files.h"

namespace kt::sim {

namespace {

// A whole number within lo..hi, or nothing.
std::optional<int> wholeIn(const QJsonValue& value, int lo, int hi) {
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    // Rejects fractions and out-of-range numbers: 3.0 passes, 3.5 fails, as does any non-number, a
    // missing key included.
    if (v != static_cast<int>(v) || v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<UnitSettings> settingsFrom(const QJsonObject& root, QString* why) {
    UnitSettings settings;
    const auto active = wholeIn(root.value(QStringLiteral("activeChannel")), 0, 255);
    if (!active) {
        *why = QStringLiteral("activeChannel must be a whole number 0..255");
        return std::nullopt;
    }
    settings.activeChannel = *active;

    // A missing or non-array value reads as an empty array and fails the count check.
    const QJsonArray channels = root.value(QStringLiteral("channels")).toArray();
    if (channels.size() != 4) {
        *why = QStringLiteral("channels must list four channels");
        return std::nullopt;
    }
    for (int c = 0; c < 4; ++c) {
        // A non-object entry reads as an empty object, so its fields fail wholeIn with this
        // channel's number.
        const QJsonObject channel = channels[c].toObject();
        const auto frequency = wholeIn(channel.value(QStringLiteral("frequency")), 0, 255);
        const auto calibrated = wholeIn(channel.value(QStringLiteral("calibrated")), 0, 255);
        if (!frequency || !calibrated) {
            *why = QStringLiteral("channel %1 needs a frequency and a calibrated flag, each 0..255")
                       .arg(c + 1);
            return std::nullopt;
        }
        settings.frequency[c] = *frequency;
        settings.calibrated[c] = *calibrated;
    }

    // A missing registers object reads as empty, so a file without one loads with no registers.
    const QJsonObject registers = root.value(QStringLiteral("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it) {
        bool isNumber = false;
        // Keys must be decimal text such as "12"; anything else leaves isNumber false.
        const int code = it.key().toInt(&isNumber);
        const auto value = wholeIn(it.value(), 0, 65535);
        if (!isNumber || code < 0 || code > 255 || !value) {
            *why = QStringLiteral(
                       "register \"%1\" must be a command code 0..255 with a value "
                       "0..65535")
                       .arg(it.key());
            return std::nullopt;
        }
        settings.registers[code] = *value;
    }
    return settings;
}

}  // namespace

std::optional<UnitSettings> loadUnitState(const QString& path, Phrase* error) {
    QFile file(path);
    // No file is a fresh unit, not an error; *error is left untouched.
    if (!file.exists()) return UnitSettings{};
    if (!file.open(QIODevice::ReadOnly)) {
        *error = phrase("PracticeMode", "The simulated unit's state %1 cannot be read (%2).")
                     .arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse error is reported first, then a non-object document; an empty reason lets the field
    // checks run.
    QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                  : !document.isObject() ? QStringLiteral("it is not a JSON object")
                                         : QString();
    std::optional<UnitSettings> settings;
    // If a reason was already set, settings stays empty, so parse and field failures share the
    // damaged-state message.
    if (why.isEmpty()) settings = settingsFrom(document.object(), &why);
    if (!settings) {
        *error = phrase("PracticeMode",
                        "The simulated unit's state %1 is damaged: %2. Delete the file to start "
                        "again with a new unit.")
                     .arg(path, why);
    }
    return settings;
}

bool saveUnitState(const QString& path, const UnitSettings& settings, Phrase* error) {
    QJsonArray channels;
    for (int c = 0; c < 4; ++c) {
        channels.append(QJsonObject{{QStringLiteral("frequency"), settings.frequency[c]},
                                    {QStringLiteral("calibrated"), settings.calibrated[c]}});
    }
    QJsonObject registers;
    // Codes become string keys, which settingsFrom reads back with toInt.
    for (const auto& [code, value] : settings.registers) registers[QString::number(code)] = value;
    const QJsonObject root{{QStringLiteral("activeChannel"), settings.activeChannel},
                           {QStringLiteral("channels"), channels},
                           {QStringLiteral("registers"), registers}};
    QString why;
    if (writeFileAtomically(path, QJsonDocument(root).toJson(), &why)) return true;
    *error = phrase("PracticeMode", "The simulated unit's state %1 cannot be saved (%2).")
                 .arg(path, why);
    return false;
}

}  // namespace kt::sim
