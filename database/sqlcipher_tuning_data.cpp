/*
 * Reads the tuning data from the SQLCipher file for the pages. Each public method runs its query
 * through read, which lets one caller in at a time, opens the file on first use and drops it after
 * a DatabaseError. Row values pass through convert, guided by each table's column list, which
 * checks a value against its Conversion and turns a bad one into a DatabaseError naming the table,
 * the column and the value. copyRows writes the converted values into the caller's record.
 */
#include "database/sqlcipher_tuning_data.h"

#include <span>

#include "database/sqlcipher.h"
#include "link/numbers.h"

namespace kt {

namespace {

using sqlcipher::ColumnValue;
using sqlcipher::Database;
using sqlcipher::Statement;

// How a column value becomes a record field.
enum class Conversion {
    // Null gives an empty Field, and a number or a text that reads as one is kept as a double, so
    // a text that is not a number still fails.
    AsReturned,  // the number as stored; an empty value stays empty
    // An empty value fails here, unlike AsReturned.
    Number,      // a number is required
    Whole16,     // whole number, halves to even, -32768..32767
    Whole32,     // whole number, halves to even, -2147483648..2147483647
};

// One entry of a table's column list: the result column's name, the Record member it fills and how
// its value is checked.
template <typename Record>
struct Column {
    const char* name;
    Field Record::*field;
    Conversion conversion;
};

// Copied in this order, so a failing column leaves the ones before it with their new values.
constexpr Column<RfcontRecord> rfcontColumns[] = {
    {"Rdenom", &RfcontRecord::Rdenom, Conversion::Whole16},
    {"Qval", &RfcontRecord::Qval, Conversion::Number},
    {"NoTest", &RfcontRecord::NoTest, Conversion::AsReturned},
    {"LoCWSig", &RfcontRecord::LoCWSig, Conversion::AsReturned},
    {"HiCWSig", &RfcontRecord::HiCWSig, Conversion::AsReturned},
    {"PulEcSig", &RfcontRecord::PulEcSig, Conversion::AsReturned},
    {"GIGC", &RfcontRecord::GIGC, Conversion::AsReturned},
    {"ct", &RfcontRecord::ct, Conversion::AsReturned},
    {"RXPC", &RfcontRecord::RXPC, Conversion::AsReturned},
    {"GM", &RfcontRecord::GM, Conversion::AsReturned},
};

// Only C_RC, J_PH1 and GainMulti are range-checked; every other jam column keeps its stored
// number.
constexpr Column<JamRecord> jamColumns[] = {
    {"E1IC", &JamRecord::E1IC, Conversion::AsReturned},
    {"E2IC", &JamRecord::E2IC, Conversion::AsReturned},
    {"TXIC", &JamRecord::TXIC, Conversion::AsReturned},
    {"C_CSW", &JamRecord::C_CSW, Conversion::AsReturned},
    {"C_TVG", &JamRecord::C_TVG, Conversion::AsReturned},
    {"C_RS", &JamRecord::C_RS, Conversion::AsReturned},
    {"C_RC", &JamRecord::C_RC, Conversion::Whole32},
    {"C_DC", &JamRecord::C_DC, Conversion::AsReturned},
    {"C_BL", &JamRecord::C_BL, Conversion::AsReturned},
    {"J_PS", &JamRecord::J_PS, Conversion::AsReturned},
    {"J_PH1", &JamRecord::J_PH1, Conversion::Whole16},
    {"J_PH2", &JamRecord::J_PH2, Conversion::AsReturned},
    {"J_E2PH1", &JamRecord::J_E2PH1, Conversion::AsReturned},
    {"J_E2PH2", &JamRecord::J_E2PH2, Conversion::AsReturned},
    {"J_RC", &JamRecord::J_RC, Conversion::AsReturned},
    {"S_E2G", &JamRecord::S_E2G, Conversion::AsReturned},
    {"S_GG", &JamRecord::S_GG, Conversion::AsReturned},
    {"S_RG", &JamRecord::S_RG, Conversion::AsReturned},
    {"RXpCount", &JamRecord::RXpCount, Conversion::AsReturned},
    {"GainMulti", &JamRecord::GainMulti, Conversion::Whole16},
};

// Never returns, so the switch cases in convert and textOf that end in a call to it need no break
// or return.
[[noreturn]] void badValue(const Statement& row, const char* column, const Phrase& found,
                           const Phrase& needed) {
    throw DatabaseError(
        phrase("kt::TuningDatabase",
               "The tuning database table \"%1\" holds %2 in column \"%3\" (%4).")
            .arg(QString::fromStdString(row.table()), found, QString::fromLatin1(column), needed));
}

// Words for the value inside an error message; Integer and Real both reach the default and show
// the number through formatGeneral.
Phrase describe(const ColumnValue& v) {
    switch (v.kind) {
        case ColumnValue::Kind::Null:
            return phrase("kt::TuningDatabase", "an empty value");
        case ColumnValue::Kind::Text:
            return phrase("kt::TuningDatabase", "the value \"%1\"").arg(QString::fromStdString(v.text));
        case ColumnValue::Kind::Blob:
            return phrase("kt::TuningDatabase", "a binary value");
        default:
            return phrase("kt::TuningDatabase", "the value %1").arg(formatGeneral(v.number));
    }
}

// A stored number, or a text that reads as one; empty for anything else.
std::optional<double> numberOf(const ColumnValue& v) {
    switch (v.kind) {
        case ColumnValue::Kind::Integer:
        case ColumnValue::Kind::Real:
            return v.number;
        case ColumnValue::Kind::Text:
            return parseNumber(QString::fromStdString(v.text));
        default:
            return std::nullopt;
    }
}

// Looks the column up by name on every call, so a result without it is a DatabaseError naming the
// column and the table. For Whole16, a stored 40000 is out of range and goes to badValue, while a
// whole result is still handed back as a double.
Field convert(const Statement& row, const char* column, Conversion conversion) {
    const ColumnValue v = row.value(row.column(column));
    // Only AsReturned lets an empty value through; Number and the whole-number conversions carry
    // on and fail on it below.
    if (v.kind == ColumnValue::Kind::Null && conversion == Conversion::AsReturned)
        return std::nullopt;
    const std::optional<double> number = numberOf(v);
    if (!number) badValue(row, column, describe(v), phrase("kt::TuningDatabase", "a number is needed"));
    switch (conversion) {
        case Conversion::Whole16:
            if (auto whole = toWholeIn(*number, -32768, 32767)) return static_cast<double>(*whole);
            badValue(row, column, describe(v),
                     phrase("kt::TuningDatabase", "a whole number from -32768 to 32767 is needed"));
        case Conversion::Whole32:
            if (auto whole = toWholeIn(*number, -2147483648LL, 2147483647LL))
                return static_cast<double>(*whole);
            badValue(row, column, describe(v),
                     phrase("kt::TuningDatabase", "a whole number from -2147483648 to 2147483647 is needed"));
        default:
            return number;
    }
}

// Every row in the order returned; a later row overwrites an earlier one, no row changes nothing.
template <typename Record>
void copyRows(Statement& query, std::span<const Column<Record>> columns, Record& record) {
    // Every row rewrites every listed field, so with several rows the last one wins, and with none
    // the record keeps its old values.
    while (query.step()) {
        for (const auto& c : columns) record.*(c.field) = convert(query, c.name, c.conversion);
    }
}

// Text for the frequency list: Null becomes an empty string, a number is formatted with
// formatGeneral, and a blob is an error.
QString textOf(const Statement& row, int column) {
    const ColumnValue v = row.value(column);
    switch (v.kind) {
        case ColumnValue::Kind::Null:
            return QString();
        case ColumnValue::Kind::Text:
            return QString::fromStdString(v.text);
        case ColumnValue::Kind::Blob:
            badValue(row, "frequency", describe(v), phrase("kt::TuningDatabase", "a number or a text is needed"));
        default:
            return formatGeneral(v.number);
    }
}

}  // namespace

SqlCipherTuningData::SqlCipherTuningData(QString path, QString password)
    : path_(std::move(path)), password_(std::move(password)) {}

SqlCipherTuningData::~SqlCipherTuningData() = default;

void SqlCipherTuningData::read(const std::function<void(Database&)>& query) {
    // One lock covers the opening and the whole query, so two callers never use the Database at
    // the same time.
    std::lock_guard lock(mutex_);
    try {
        // Opened on first use and kept for later reads; the reset below makes the next call open
        // the file again.
        if (!database_)
            database_ = std::make_unique<Database>(path_, password_, Database::Mode::ReadOnly);
        query(*database_);
    } catch (const DatabaseError&) {
        database_.reset();
        throw;
    }
}

QStringList SqlCipherTuningData::frequencyList() {
    QStringList list;
    // If read throws, nothing is returned and the rows already appended are lost with the local
    // list.
    read([&](Database& db) {
        Statement query = db.prepare("SELECT frequency FROM freq ORDER BY frequency ASC", "freq");
        while (query.step()) list.append(textOf(query, 0));
    });
    return list;
}

void SqlCipherTuningData::getRFCONTvalues(int frequency, RfcontRecord& record) {
    // Set outside read, so the band name stays even when the query fails; frequency 50, for
    // example, gives "LMF".
    record.FreqBand = bandName(frequency);
    read([&](Database& db) {
        // The band reaches the query only as the bound parameter ?1.
        Statement query = db.prepare("SELECT * FROM RFCONT WHERE FreqBand = ?1", "RFCONT");
        query.bind(1, record.FreqBand);
        copyRows<RfcontRecord>(query, rfcontColumns, record);
    });
}

void SqlCipherTuningData::getJamValues(int procedure, JamRecord& record) {
    read([&](Database& db) {
        Statement query = db.prepare("SELECT * FROM jam WHERE procedure = ?1", "jam");
        // The int goes through the int64_t overload of bind.
        query.bind(1, procedure);
        copyRows<JamRecord>(query, jamColumns, record);
    });
}

}  // namespace kt
