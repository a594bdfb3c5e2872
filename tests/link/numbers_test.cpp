/*
 * Tests the number helpers: half-to-even rounding, decimal formatting that rounds the decimal
 * value rather than the nearest binary double, general formatting to fifteen significant digits,
 * strict parsing of plain decimals, and rounding into a whole-number range.
 */
#include <gtest/gtest.h>

#include "database/tuning_rows.h"
#include "link/numbers.h"

using namespace kt;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {229.5, 230}, {5.5, 6}, {4.5, 4}, {0, 0}};
    // Exact halves go to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2); values just off a half,
    // such as 2.4999 and 2.5001, round normally.
    for (auto [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(RoundDecimals, RoundsTheDecimalValueNotItsBinaryNeighbour) {
    // Trailing zeros are dropped after rounding, so 5.000 prints as 5 and 31.600 as 31.6.
    EXPECT_EQ(formatDecimals(1800 * 0.172 - 278, 3), "31.6");  // 31.599999999999966
    EXPECT_EQ(formatDecimals(4095.0 / 4095 * 5, 3), "5");
    EXPECT_EQ(formatDecimals(2457.0 / 4095 * 5, 3), "3");
    EXPECT_EQ(formatDecimals(2048 * 5.5 / 4096, 2), "2.75");
    EXPECT_EQ(formatDecimals(0.1234, 3), "0.123");
    EXPECT_EQ(formatDecimals(0.0125, 3), "0.012");  // half to even at the last decimal
    EXPECT_EQ(formatDecimals(0.0135, 3), "0.014");
}

TEST(FormatGeneral, FifteenSignificantDigitsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {5.0, "5"}, {0.0, "0"}, {44.4, "44.4"}, {170 / 1.5, "113.333333333333"},
        {12.8, "12.8"}, {133.1, "133.1"}, {-2.5, "-2.5"}, {20480, "20480"},
        {1.2 * 37, "44.4"}, {193.45, "193.45"}, {0.000123, "0.000123"}};
    for (auto [in, out] : cases) EXPECT_EQ(formatGeneral(in), QString::fromLatin1(out)) << in;
    // An empty Field prints as empty text rather than as 0.
    EXPECT_EQ(formatGeneral(Field{}), "");
}

TEST(ParseNumber, AcceptsPlainDecimalsOnly) {
    EXPECT_EQ(parseNumber(" 200 "), 200.0);
    EXPECT_EQ(parseNumber("0.4"), 0.4);
    EXPECT_EQ(parseNumber("-3"), -3.0);
    // Exponents, hex, comma decimals, trailing letters and blank text are refused, while spaces
    // around a number are accepted.
    for (const char* bad : {"", "  ", "abc", "12a", "1e5", "Please Select Frequency", "0x10", "1,5"}) {
        EXPECT_FALSE(parseNumber(QString::fromLatin1(bad))) << bad;
    }
}

TEST(ToWholeIn, RefusesValuesOutsideTheRange) {
    // Rounding comes before the range check: 255.5 becomes 256 and is refused, -0.5 rounds to 0
    // and is accepted, -0.6 rounds to -1 and is refused.
    EXPECT_EQ(toWholeIn(12.5, 0, 255), 12);
    EXPECT_EQ(toWholeIn(13.5, 0, 255), 14);
    EXPECT_EQ(toWholeIn(255.4, 0, 255), 255);
    EXPECT_FALSE(toWholeIn(255.5, 0, 255));  // rounds to 256
    EXPECT_FALSE(toWholeIn(-0.6, 0, 255));
    EXPECT_EQ(toWholeIn(-0.5, 0, 255), 0);
}
