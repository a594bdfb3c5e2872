#pragma once
// The one place where fractions become whole numbers and numbers become log text.

#include <QString>
#include <cstdint>
#include <optional>

namespace kt {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Rounds half to even at the given number of decimals (31.5999... at 3 -> 31.6).
double roundDecimals(double value, int decimals);

// roundHalfEven as an integer; the caller checks the range it needs.
std::int64_t toWhole(double value);

// Whole number that must fit [lo, hi]; empty when it does not.
std::optional<std::int64_t> toWholeIn(double value, std::int64_t lo, std::int64_t hi);

// General number format: up to 15 significant digits, no trailing zeros, no exponent
// for ordinary magnitudes, '.' as the decimal separator (5.0 -> "5", 113.3333333333333
// -> "113.333333333333").
QString formatGeneral(double value);

// General format of an optional value; an empty value prints as nothing.
QString formatGeneral(const std::optional<double>& value);

// Value rounded to the given decimals, then in general format (the measurement log lines).
QString formatDecimals(double value, int decimals);

// Strict decimal parse of a text box: optional sign, digits, optional fraction, blanks
// around allowed. Empty when the text is not a number.
std::optional<double> parseNumber(const QString& text);

}  // namespace kt
