// The tuning data installed beside the programs: every row must give values the unit and
// the pages can use, so a bad edit of tuning_data.sql fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "database/sqlcipher.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/app_settings.h"
#include "link/numbers.h"

using namespace kt;

namespace {

// Loads the settings from the folder the build names in KT_SETTINGS_FOLDER and takes their
// database password, so the installed file is opened with the password those settings hold.
QString installedPassword() {
    return AppSettings::load(QStringLiteral(KT_SETTINGS_FOLDER)).databasePassword;
}

// Each call makes a new reader over the installed database file named at build time.
SqlCipherTuningData installed() {
    return SqlCipherTuningData(QStringLiteral(KT_INSTALLED_DB), installedPassword());
}

// True only for a filled field holding a whole number within lo..hi, both ends included: an empty
// field, 2.5 or 256 against 0..255 each fail.
bool isWholeIn(const Field& f, double lo, double hi) {
    return f && std::floor(*f) == *f && *f >= lo && *f <= hi;
}

// Tune and Q pot positions on the 0..255 scale that the sweep test checks.
struct Pots {
    long tune, q;
};

// Nominal pot positions of the tuning page, from the filter formulas.
Pots calcTunePots(int echoFrequency, const RfcontRecord& r) {
    const double pi = 3.1416;
    const double f = echoFrequency * 1000.0;
    // ct is read in nanofarads and turned into farads here.
    const double c = value(r.ct) * 1e-9;
    // l is the inductance that resonates with c at f, 1/(4·pi²·f²·c); at 200 kHz with ct 2.2 this
    // is about 2.88e-4.
    const double l = (0.25 / (pi * pi)) / (f * f) / c;
    const double m = std::sqrt(l * value(r.Rdenom) / 4.7e-10 / 1000);
    // rq is the reactance 2·pi·f·l times the band's Qval.
    const double rq = 2 * pi * value(r.Qval) * f * l;
    // Each figure is turned back into the resistor that, in parallel with the fixed 10000 or
    // 100000, would give it, then scaled from a full scale of 20000 or 200000 onto 0..255; a
    // figure at or above that fixed resistor makes the position blow up or turn negative.
    return {toWhole((m * 10000 / (10000 - m)) / 20000 * 255),
            toWhole((rq * 100000 / (100000 - rq)) / 200000 * 255)};
}

// Every row of a table, column by column, through the same reader as the wizard's.
std::vector<std::map<std::string, Field>> rowsOf(const std::string& table,
                                                 const std::vector<std::string>& columns) {
    // Opened read-only, so reading the rows leaves the installed file as it is.
    sqlcipher::Database db(QStringLiteral(KT_INSTALLED_DB), installedPassword(),
                           sqlcipher::Database::Mode::ReadOnly);
    sqlcipher::Statement query =
        db.prepare("SELECT * FROM " + table, table);  // fixed table names only
    std::vector<std::map<std::string, Field>> rows;
    while (query.step()) {
        auto& row = rows.emplace_back();
        for (const auto& name : columns) {
            const auto v = query.value(query.column(name));
            // Only integer and real values count as numbers; text, NULL and any other kind become
            // an empty field, which isWholeIn then rejects.
            if (v.kind == sqlcipher::ColumnValue::Kind::Integer ||
                v.kind == sqlcipher::ColumnValue::Kind::Real)
                row[name] = v.number;
            else
                row[name] = std::nullopt;
        }
    }
    return rows;
}

}  // namespace

// The list must end with exactly one "Other", and each entry before it must be a whole kHz from 20
// to 255 above the one before, so duplicates fail too.
TEST(InstalledTuningData, FrequencyListOffersAcceptedFrequenciesAscendingAndOtherLast) {
    const QStringList list = installed().frequencyList();
    // Needs at least one frequency besides "Other"; asserting here also keeps list.last() off an
    // empty list.
    ASSERT_GE(list.size(), 2);
    EXPECT_EQ(list.last(), "Other");
    EXPECT_EQ(list.count("Other"), 1);
    int previous = 0;
    for (const QString& entry : list.mid(0, list.size() - 1)) {
        bool whole = false;
        // toInt clears whole for text such as "24.5", so a decimal entry fails the check below.
        const int khz = entry.toInt(&whole);
        EXPECT_TRUE(whole && khz >= 20 && khz <= 255) << entry.toStdString();
        EXPECT_GT(khz, previous) << entry.toStdString();
        previous = khz;
    }
}

// Sweeps each whole kHz the list may offer and checks the band row it maps to against the pot
// formulas and the register ranges.
TEST(InstalledTuningData, EveryFrequencyFrom20To255GetsUsablePotsAndBandValues) {
    auto data = installed();
    std::map<std::string, RfcontRecord> bands;  // one read per band keeps the test quick
    for (int khz = 20; khz <= 255; ++khz) {
        const std::string band = bandName(khz);
        // bands[band] creates an empty record that the read then fills, so each band is read once
        // however many frequencies share it.
        if (!bands.contains(band)) data.getRFCONTvalues(khz, bands[band]);
        const RfcontRecord& r = bands[band];
        // calcTunePots needs Rdenom, Qval and ct, so a frequency without them ends the test here
        // instead of feeding empty fields into the formulas.
        ASSERT_TRUE(r.Rdenom && r.Qval && r.ct) << khz << " kHz has no band row";
        const Pots pots = calcTunePots(khz, r);
        // The sweep window 0.6..1.4 times the nominal tune pot must fit the pot's usable range
        // without being cut.
        EXPECT_GE(toWhole(0.6 * pots.tune), 5) << khz;
        // For example a nominal tune of 100 gives a window of 60 to 140, inside 5 to 250.
        EXPECT_LE(toWhole(1.4 * pots.tune), 250) << khz;
        EXPECT_GE(pots.q, 1) << khz;
        EXPECT_LE(pots.q, 255) << khz;
        EXPECT_TRUE(isWholeIn(r.NoTest, 0, 255)) << khz;
        EXPECT_TRUE(isWholeIn(r.HiCWSig, 0, 255)) << khz;
        EXPECT_TRUE(isWholeIn(r.RXPC, 1, 1000)) << khz;
        // A typical gain of 100 multiplied by GM stays a gain the unit takes.
        ASSERT_TRUE(r.GM) << khz;
        // With the gain of 100, GM may be at most 2.55; GM 1.5 gives 150.
        EXPECT_GT(*r.GM, 0) << khz;
        EXPECT_LE(100 * *r.GM, 255) << khz;
    }
}

// Counts each FreqBand text in RFCONT; a missing, extra or repeated band changes the map and fails
// the comparison.
TEST(InstalledTuningData, EachBandHasExactlyOneRow) {
    std::map<std::string, int> count;
    sqlcipher::Database db(QStringLiteral(KT_INSTALLED_DB), installedPassword(),
                           sqlcipher::Database::Mode::ReadOnly);
    sqlcipher::Statement query = db.prepare("SELECT FreqBand FROM RFCONT", "RFCONT");
    while (query.step()) ++count[query.value(0).text];
    EXPECT_EQ(count, (std::map<std::string, int>{{"HF", 1}, {"LF", 1}, {"LMF", 1}, {"UMF", 1}}));
}

TEST(InstalledTuningData, EveryProcedureHasOneJamRowWithValuesItsRegistersTake) {
    const std::vector<std::string> wordRegisters{"E1IC", "E2IC", "TXIC"};
    const std::vector<std::string> byteRegisters{"C_CSW",   "C_TVG", "C_RS",  "C_RC",  "C_DC",
                                                 "C_BL",    "J_PS",  "J_PH1", "J_PH2", "J_E2PH1",
                                                 "J_E2PH2", "J_RC",  "S_E2G", "S_GG",  "S_RG"};
    std::vector<std::string> columns{"procedure", "RXpCount", "GainMulti"};
    columns.insert(columns.end(), wordRegisters.begin(), wordRegisters.end());
    columns.insert(columns.end(), byteRegisters.begin(), byteRegisters.end());

    // Keyed by double because rowsOf hands every number on as a double.
    std::map<double, int> count;
    for (const auto& row : rowsOf("jam", columns)) {
        const double procedure = value(row.at("procedure"));
        ++count[procedure];
        for (const auto& name : wordRegisters)
            EXPECT_TRUE(isWholeIn(row.at(name), 0, 65535)) << procedure << " " << name;
        for (const auto& name : byteRegisters)
            EXPECT_TRUE(isWholeIn(row.at(name), 0, 255)) << procedure << " " << name;
        EXPECT_TRUE(isWholeIn(row.at("RXpCount"), 1, 1000)) << procedure;
        // GainMulti alone may be negative, within the signed 16-bit range.
        EXPECT_TRUE(isWholeIn(row.at("GainMulti"), -32768, 32767)) << procedure;
    }
    // The fifteen procedure numbers the installed file must hold, each in one row; any other
    // procedure or a second row for one fails.
    const std::map<double, int> expected{{100, 1}, {101, 1}, {105, 1}, {106, 1}, {110, 1},
                                         {111, 1}, {112, 1}, {113, 1}, {120, 1}, {121, 1},
                                         {125, 1}, {126, 1}, {130, 1}, {131, 1}, {999, 1}};
    EXPECT_EQ(count, expected);

    // And the wizard's own lookup finds each of them.
    auto data = installed();
    // Each procedure is looked up by its int value; E1IC and GainMulti being filled shows the
    // lookup found the row.
    for (auto [procedure, rows] : expected) {
        JamRecord j;
        data.getJamValues(static_cast<int>(procedure), j);
        EXPECT_TRUE(j.E1IC && j.GainMulti) << procedure;
    }
}
