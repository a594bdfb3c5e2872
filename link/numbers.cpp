/*
 * Implements the project's rounding and number text. roundHalfEven is the single rounding rule,
 * and toWhole and roundDecimals build on it. formatGeneral renders doubles with up to 15
 * significant digits, and parseNumber accepts only plain signed decimals.
 */
#include "link/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kt {

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // An exact half goes to the even neighbour: -2.5 has floor -3 and fmod gives -1, so the result
    // is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double roundDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scaling can leave 2.675 as 267.49999...: take the scaled value through its
    // 15-digit decimal form first, as the decimal arithmetic of the log always did.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value * scale);
    // Example: 2.675 at 2 decimals scales to 267.49999999999997, prints as 267.5, rounds to 268
    // and returns 2.68.
    return roundHalfEven(std::strtod(text, nullptr)) / scale;
}

std::int64_t toWhole(double value) {
    const double r = roundHalfEven(value);
    // The bound lies just under the int64 limit, so the cast is defined; infinity clamps to its
    // own side, and NaN, which fails every comparison, gives the minimum.
    if (!(r >= -9.2e18 && r <= 9.2e18)) return r > 0 ? std::numeric_limits<std::int64_t>::max()
                                                      : std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::optional<std::int64_t> toWholeIn(double value, std::int64_t lo, std::int64_t hi) {
    // Checked before toWhole so that NaN and infinity are refused rather than clamped to an edge
    // that could lie inside [lo, hi].
    if (!std::isfinite(value)) return std::nullopt;
    const std::int64_t whole = toWhole(value);
    if (whole < lo || whole > hi) return std::nullopt;
    return whole;
}

QString formatGeneral(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0) return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        // Ordinary magnitudes never reach here; keep very small or large values readable.
        const double magnitude = std::fabs(value);
        // With 15 digits, only magnitudes from 1e-5 up to 1e-4 reach this branch; for 0.00001234,
        // floor(log10) is -5, giving 19 decimals, which are trimmed to 0.00001234.
        if (magnitude >= 1e-5 && magnitude < 1e15) {
            text = QString::number(value, 'f', 15 - static_cast<int>(std::floor(std::log10(magnitude))) - 1);
            if (text.contains(u'.')) {
                while (text.endsWith(u'0')) text.chop(1);
                if (text.endsWith(u'.')) text.chop(1);
            }
        }
    }
    return text;
}

QString formatGeneral(const std::optional<double>& value) {
    return value ? formatGeneral(*value) : QString();
}

QString formatDecimals(double value, int decimals) {
    return formatGeneral(roundDecimals(value, decimals));
}

std::optional<double> parseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    for (QChar c : trimmed) {
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+')) return std::nullopt;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace kt
