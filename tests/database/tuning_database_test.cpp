// The SQLCipher tuning database against small databases built for each case.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "database/sqlcipher_tuning_data.h"
#include "database/tuning_db_builder.h"

using namespace kt;
using ::testing::HasSubstr;

namespace {

// The one password every database built here is encrypted with and read back with.
const QString password = QStringLiteral("TESTX");

// Apart from FreqBand the columns have no declared type, so SQLite keeps each value as written and
// text, NULL or a fraction can sit in a number column for the reader to judge.
const std::string rfcontTable =
    "CREATE TABLE RFCONT (FreqBand TEXT, Rdenom, Qval, NoTest, LoCWSig, HiCWSig, PulEcSig, GIGC, "
    "ct, RXPC, GM);";
// The procedure column followed by the 20 value columns, in the order the reader copies them into
// JamRecord.
const std::string jamTable =
    "CREATE TABLE jam (procedure, E1IC, E2IC, TXIC, C_CSW, C_TVG, C_RS, C_RC, C_DC, C_BL, J_PS, "
    "J_PH1, J_PH2, J_E2PH1, J_E2PH2, J_RC, S_E2G, S_GG, S_RG, RXpCount, GainMulti);";

// A jam row whose columns count up from `first`, with some columns replaced by SQL values.
std::string jamRow(int procedure, int first, std::map<int, std::string> replaced = {}) {
    // Value column i gets first + i unless replaced holds raw SQL for it: jamRow(999, 1) writes
    // 999, 1, 2, ..., 20, so E1IC is 1 and GainMulti 20, and {10, "NULL"} puts NULL in J_PH1.
    std::string row = "INSERT INTO jam VALUES (" + std::to_string(procedure);
    for (int i = 0; i < 20; ++i) {
        auto it = replaced.find(i);
        row += ", " + (it != replaced.end() ? it->second : std::to_string(first + i));
    }
    return row + ");";
}

// The band is quoted as text and rdenom is raw SQL; the default rest fills Qval 12, NoTest 6,
// LoCWSig 10, HiCWSig 14, PulEcSig 12, GIGC 1, ct 2.2, RXPC 3 and GM 1.5.
std::string rfcontRow(const std::string& band, const std::string& rdenom,
                      const std::string& rest = "12, 6, 10, 14, 12, 1, 2.2, 3, 1.5") {
    return "INSERT INTO RFCONT VALUES ('" + band + "', " + rdenom + ", " + rest + ");";
}

// Each test gets its own temporary folder, removed with the fixture, so no database file exists
// until a test builds one.
class TuningDatabase : public ::testing::Test {
  protected:
    // A database file with the given tables and rows, read with the right password.
    SqlCipherTuningData build(const std::string& sql) {
        buildTuningDatabase(path(), password, sql);
        return SqlCipherTuningData(path(), password);
    }
    QString path() const { return dir.path() + QStringLiteral("/tavrinkt.db"); }

    QTemporaryDir dir;
};

// Returns the message of a DatabaseError, or "(no error)" when the call returns; any other
// exception passes through and fails the test.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return "(no error)";
}

// Sets all 20 fields to v, so after a read a field still holding v was not written; the tests use
// -1 as that mark.
JamRecord jamWithAll(double v) {
    JamRecord j;
    for (Field* f : {&j.E1IC, &j.E2IC,  &j.TXIC, &j.C_CSW, &j.C_TVG,    &j.C_RS,     &j.C_RC,
                     &j.C_DC, &j.C_BL,  &j.J_PS, &j.J_PH1, &j.J_PH2,    &j.J_E2PH1,  &j.J_E2PH2,
                     &j.J_RC, &j.S_E2G, &j.S_GG, &j.S_RG,  &j.RXpCount, &j.GainMulti})
        *f = v;
    return j;
}

}  // namespace

// With no file at the path, each of the three reads fails with a message naming the path.
TEST_F(TuningDatabase, MissingFileIsNamedWithItsPathAndTheBandIsStillSet) {
    SqlCipherTuningData data(path(), password);
    RfcontRecord rfcont;
    JamRecord jam;
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { data.frequencyList(); }, [&] { data.getRFCONTvalues(200, rfcont); },
             [&] { data.getJamValues(999, jam); }}) {
        const std::string error = errorOf(call);
        EXPECT_THAT(error, HasSubstr("The tuning database was not found")) << error;
        EXPECT_THAT(error, HasSubstr(path().toStdString())) << error;
    }
    // 200 kHz falls in HF, and the band name is set before the open fails, while Rdenom stays
    // empty.
    EXPECT_EQ(rfcont.FreqBand, "HF");
    EXPECT_FALSE(rfcont.Rdenom);
}

// A failed open is not remembered: once the file exists, the same reader opens it at the next
// call.
TEST_F(TuningDatabase, AFailedOpenIsTriedAgainAtTheNextRead) {
    SqlCipherTuningData data(path(), password);
    EXPECT_THAT(errorOf([&] { data.frequencyList(); }),
                HasSubstr("The tuning database was not found"));
    buildTuningDatabase(path(), password,
                        "CREATE TABLE freq (frequency NUMERIC); INSERT INTO freq VALUES (200);");
    EXPECT_EQ(data.frequencyList(), QStringList{"200"});
    EXPECT_EQ(data.frequencyList(), QStringList{"200"});  // and again on the open file
}

TEST_F(TuningDatabase, WrongPasswordOrForeignFileSaysSo) {
    buildTuningDatabase(path(), QStringLiteral("RIGHT"), "CREATE TABLE freq (frequency NUMERIC);");
    EXPECT_THAT(
        errorOf([&] { SqlCipherTuningData(path(), QStringLiteral("WRONG")).frequencyList(); }),
        HasSubstr("wrong password or damaged file"));
    // An empty password gets its own message, apart from a wrong one.
    EXPECT_THAT(errorOf([&] { SqlCipherTuningData(path(), QString()).frequencyList(); }),
                HasSubstr("no password is set"));
    // The right password opens the file; an empty freq table gives an empty list, not an error.
    EXPECT_EQ(SqlCipherTuningData(path(), QStringLiteral("RIGHT")).frequencyList(), QStringList());

    // A file of 4096 'x' bytes is no database at all and gets the same message as a wrong
    // password.
    QFile garbage(path());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    EXPECT_THAT(errorOf([&] { SqlCipherTuningData(path(), password).frequencyList(); }),
                HasSubstr("wrong password or damaged file"));
}

TEST_F(TuningDatabase, BuiltFileIsEncrypted) {
    build("CREATE TABLE freq (frequency NUMERIC); INSERT INTO freq VALUES (200);");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Neither the plain SQLite header nor the schema text may show in the file's bytes.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("CREATE TABLE"));
}

TEST_F(TuningDatabase, FrequencyListIsTheValuesAsTextInAscendingOrder) {
    auto data = build(
        "CREATE TABLE freq (frequency NUMERIC);"
        "INSERT INTO freq VALUES ('Other'), (200), (24.5), (24), ('33');");
    // NUMERIC affinity stores '33' as 33 and keeps 'Other' as text; numbers come out in numeric
    // order, whole ones without a decimal point, and Other last.
    EXPECT_EQ(data.frequencyList(), (QStringList{"24", "24.5", "33", "200", "Other"}));
}

// Each case builds a database lacking one table or key column and expects the exact message naming
// it.
TEST_F(TuningDatabase, MissingTableOrColumnIsNamed) {
    struct Case {
        const char* legend;
        std::string sql;
        std::function<void(SqlCipherTuningData&)> call;
        const char* expected;
    };
    RfcontRecord rfcont;
    JamRecord jam;
    // A database holding only another table serves as the one without the table asked for:
    // jamTable for freq and RFCONT, rfcontTable for jam.
    const Case cases[] = {
        {"no freq table", jamTable, [](auto& d) { d.frequencyList(); },
         "The tuning database has no table \"freq\"."},
        {"no frequency column", "CREATE TABLE freq (khz);", [](auto& d) { d.frequencyList(); },
         "The tuning database table \"freq\" has no column \"frequency\"."},
        {"no RFCONT table", jamTable, [&](auto& d) { d.getRFCONTvalues(50, rfcont); },
         "The tuning database has no table \"RFCONT\"."},
        {"no FreqBand column", "CREATE TABLE RFCONT (Band, Rdenom);",
         [&](auto& d) { d.getRFCONTvalues(50, rfcont); },
         "The tuning database table \"RFCONT\" has no column \"FreqBand\"."},
        {"no jam table", rfcontTable, [&](auto& d) { d.getJamValues(999, jam); },
         "The tuning database has no table \"jam\"."},
        {"no procedure column", "CREATE TABLE jam (proc, E1IC);",
         [&](auto& d) { d.getJamValues(999, jam); },
         "The tuning database table \"jam\" has no column \"procedure\"."},
    };
    for (const Case& c : cases) {
        auto data = build(c.sql);
        EXPECT_EQ(errorOf([&] { c.call(data); }), c.expected) << c.legend;
    }
}

TEST_F(TuningDatabase, MissingColumnInARowStopsThereKeepingTheFieldsBefore) {
    // 100 kHz maps to UMF; this table lacks GM, the last column the reader copies.
    auto data = build(
        "CREATE TABLE RFCONT (FreqBand, Rdenom, Qval, NoTest, LoCWSig, HiCWSig, PulEcSig, GIGC, "
        "ct, RXPC);"
        "INSERT INTO RFCONT VALUES ('UMF', 3000, 12, 6, 10, 14, 12, 1, 2.2, 3);");
    RfcontRecord r;
    r.GM = 9;
    EXPECT_EQ(errorOf([&] { data.getRFCONTvalues(100, r); }),
              "The tuning database table \"RFCONT\" has no column \"GM\".");
    // Rdenom and RXPC, copied before GM, hold the row's values, while GM keeps the 9 set before
    // the call.
    EXPECT_EQ(r.Rdenom, 3000);
    EXPECT_EQ(r.RXPC, 3);
    EXPECT_EQ(r.GM, 9);
}

TEST_F(TuningDatabase, BadValueNamesItsColumnAndKeepsTheFieldsCopiedBeforeIt) {
    struct Case {
        const char* legend;
        int column;  // index among the 20 jam columns
        std::string value;
        const char* expected;
    };
    // Column indexes follow jamRow: 3 is C_CSW, 6 C_RC, 10 J_PH1, 19 GainMulti; 32767.5 is
    // refused, being above 32767, and rounded half to even it would be 32768.
    const Case cases[] = {
        {"J_PH1 above 16 bits", 10, "32767.5",
         "The tuning database table \"jam\" holds the value 32767.5 in column \"J_PH1\" (a whole "
         "number "
         "from -32768 to 32767 is needed)."},
        {"J_PH1 empty", 10, "NULL",
         "The tuning database table \"jam\" holds an empty value in column \"J_PH1\" (a number is "
         "needed)."},
        {"GainMulti below 16 bits", 19, "-32769",
         "The tuning database table \"jam\" holds the value -32769 in column \"GainMulti\" (a "
         "whole number "
         "from -32768 to 32767 is needed)."},
        {"C_RC above 32 bits", 6, "2147483648",
         "The tuning database table \"jam\" holds the value 2147483648 in column \"C_RC\" (a whole "
         "number "
         "from -2147483648 to 2147483647 is needed)."},
        {"text in a plain field", 3, "'ten'",
         "The tuning database table \"jam\" holds the value \"ten\" in column \"C_CSW\" (a number "
         "is needed)."},
    };
    for (const Case& c : cases) {
        // Row 999 counts from 1, so field i holds i + 1 unless the case replaces it.
        auto data = build(jamTable + jamRow(999, 1, {{c.column, c.value}}));
        JamRecord j = jamWithAll(-1);
        EXPECT_EQ(errorOf([&] { data.getJamValues(999, j); }), c.expected) << c.legend;
        // Fields before the failing column hold the row's values, the failing one and those
        // after it their old ones.
        const Field JamRecord::*order[] = {
            &JamRecord::E1IC,    &JamRecord::E2IC,    &JamRecord::TXIC,     &JamRecord::C_CSW,
            &JamRecord::C_TVG,   &JamRecord::C_RS,    &JamRecord::C_RC,     &JamRecord::C_DC,
            &JamRecord::C_BL,    &JamRecord::J_PS,    &JamRecord::J_PH1,    &JamRecord::J_PH2,
            &JamRecord::J_E2PH1, &JamRecord::J_E2PH2, &JamRecord::J_RC,     &JamRecord::S_E2G,
            &JamRecord::S_GG,    &JamRecord::S_RG,    &JamRecord::RXpCount, &JamRecord::GainMulti};
        // With the bad value in J_PH1 (10), E1IC to J_PS hold 1 to 10 and J_PH1 to GainMulti keep
        // -1.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(j.*order[i], i < c.column ? i + 1 : -1) << c.legend << " column " << i;
    }
}

TEST_F(TuningDatabase, ConvertedFieldsRoundHalvesToEvenOthersKeepTheStoredValue) {
    struct Case {
        std::string rdenom;
        double expected;
    };
    // Rdenom rounds halves to even (2.5 to 2, 3.5 to 4, -2.5 to -2) and text '7' becomes 7, while
    // Qval 12.5 and NoTest 6.5 come through unrounded.
    for (const Case& c : {Case{"2.5", 2},
                          {"3.5", 4},
                          {"-2.5", -2},
                          {"32767", 32767},
                          {"-32768", -32768},
                          {"'7'", 7}}) {
        auto data = build(rfcontTable +
                          rfcontRow("LF", c.rdenom, "12.5, 6.5, 10, 14, NULL, 1, 2.2, 3, 1.5"));
        RfcontRecord r;
        // 30 kHz maps to the LF row.
        data.getRFCONTvalues(30, r);
        EXPECT_EQ(r.Rdenom, c.expected) << c.rdenom;
        EXPECT_EQ(r.Qval, 12.5);
        EXPECT_EQ(r.NoTest, 6.5);
        EXPECT_FALSE(r.PulEcSig);  // an empty plain field stays empty
        EXPECT_EQ(r.ct, 2.2);
        EXPECT_EQ(r.GM, 1.5);
    }
    // C_RC 2147483646.5 rounds to even 2147483646, J_PH1 -0.5 to 0 and GainMulti 4.5 to 4, while
    // E2IC stays 1400.5.
    auto data = build(
        jamTable + jamRow(100, 1, {{6, "2147483646.5"}, {10, "-0.5"}, {19, "4.5"}, {1, "1400.5"}}));
    JamRecord j;
    data.getJamValues(100, j);
    EXPECT_EQ(j.C_RC, 2147483646);
    EXPECT_EQ(j.J_PH1, 0);
    EXPECT_EQ(j.GainMulti, 4);
    EXPECT_EQ(j.E2IC, 1400.5);  // handed on unrounded; the register load rounds it
}

TEST_F(TuningDatabase, EachFrequencyReadsTheRowOfItsBand) {
    auto data = build(rfcontTable + rfcontRow("LF", "1") + rfcontRow("LMF", "2") +
                      rfcontRow("UMF", "3") + rfcontRow("HF", "4"));
    // Band limits: 20 to 39 LF, 40 to 69 LMF, 70 to 139 UMF, and every other value, including
    // below 20 and negative, HF; Rdenom shows which row was read.
    const std::pair<int, const char*> cases[] = {
        {19, "HF"},  {20, "LF"},   {39, "LF"},  {40, "LMF"}, {69, "LMF"},
        {70, "UMF"}, {139, "UMF"}, {140, "HF"}, {255, "HF"}, {-5, "HF"}};
    const std::map<std::string, double> rdenom{{"LF", 1}, {"LMF", 2}, {"UMF", 3}, {"HF", 4}};
    for (auto [frequency, band] : cases) {
        RfcontRecord r;
        data.getRFCONTvalues(frequency, r);
        EXPECT_EQ(r.FreqBand, band) << frequency;
        EXPECT_EQ(r.Rdenom, rdenom.at(band)) << frequency;
    }
}

TEST_F(TuningDatabase, NoMatchingRowLeavesTheRecordAsItWas) {
    auto data = build(rfcontTable + rfcontRow("LF", "1100") + jamTable + jamRow(999, 1));
    RfcontRecord r;
    data.getRFCONTvalues(30, r);
    data.getRFCONTvalues(200, r);  // no HF row
    // The read that finds no row still rewrites FreqBand; Rdenom 1100 and GM 1.5 stay from the LF
    // read.
    EXPECT_EQ(r.FreqBand, "HF");
    EXPECT_EQ(r.Rdenom, 1100);
    EXPECT_EQ(r.GM, 1.5);

    JamRecord j;
    data.getJamValues(999, j);
    data.getJamValues(106, j);  // no row 106: the self-test values stay
    EXPECT_EQ(j.E1IC, 1);
    EXPECT_EQ(j.GainMulti, 20);
}

TEST_F(TuningDatabase, TheLastOfSeveralMatchingRowsWins) {
    // Procedure 106 has two rows with a 105 row between; the later one, counting from 100, gives
    // E1IC 100 and GainMulti 119, and of the two UMF rows the second's Rdenom 20 wins.
    auto data = build(jamTable + jamRow(106, 1) + jamRow(105, 500) + jamRow(106, 100) +
                      rfcontTable + rfcontRow("UMF", "10") + rfcontRow("UMF", "20"));
    JamRecord j;
    data.getJamValues(106, j);
    EXPECT_EQ(j.E1IC, 100);
    EXPECT_EQ(j.GainMulti, 119);
    RfcontRecord r;
    data.getRFCONTvalues(100, r);
    EXPECT_EQ(r.Rdenom, 20);
}
