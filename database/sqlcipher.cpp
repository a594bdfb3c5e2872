/*
 * Wraps the SQLCipher engine, loaded from its shared library on first use, behind a Database that
 * opens and unlocks a file and a Statement that prepares, binds, steps and reads one query. Every
 * engine call goes through one table of function pointers that is resolved once and kept for the
 * rest of the run. Every failure becomes a DatabaseError carrying a translatable phrase, and the
 * engine's wording for missing tables and columns is rewritten into the program's own messages. A
 * Statement keeps the raw handle of the Database that prepared it, so that Database has to outlive
 * it.
 */
#include "database/sqlcipher.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <string_view>

namespace kt::sqlcipher {

namespace {

// [[noreturn]] lets step and column end on a raise without a return statement.
[[noreturn]] void raise(const Phrase& message) {
    throw DatabaseError(message);
}

QString quoted(const std::string& name) {
    return u'"' + QString::fromStdString(name) + u'"';
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

Phrase wrongPasswordMessage(const QString& path) {
    return phrase("kt::TuningDatabase",
                  "The tuning database %1 cannot be read: wrong password or damaged file. Check "
                  "the password in the [database] section of tavrinkt.ini.")
        .arg(nativePath(path));
}

// The engine's own wording for a missing table or column, turned into our message.
std::optional<Phrase> describePrepareError(std::string_view error, const std::string& table) {
    // Whatever follows the prefix in the engine's message is taken as the name, so the prefixes
    // must match its wording exactly.
    constexpr std::string_view noTable = "no such table: ";
    constexpr std::string_view noColumn = "no such column: ";
    if (error.starts_with(noTable))
        return missingTableMessage(std::string(error.substr(noTable.size())));
    if (error.starts_with(noColumn))
        return missingColumnMessage(table, std::string(error.substr(noColumn.size())));
    return std::nullopt;
}

// The engine is loaded the first time a database is opened rather than with the program:
// most of a run never reads the database, and the engine with its crypto library adds
// milliseconds and megabytes to every start when it is linked in.
#define KT_SQLITE_FUNCTIONS(X) X(bind_int64) X(bind_text) X(close) X(column_bytes) X(column_count) X(column_double) X(column_int64) X(column_name) X(column_text) X(column_type) X(errmsg) X(exec) X(finalize) X(free) X(key) X(open_v2) X(prepare_v2) X(step)

// One pointer per listed function, each typed from the header's own declaration and null until it
// is resolved.
struct Engine {
#define KT_ENGINE_MEMBER(name) decltype(&::sqlite3_##name) name = nullptr;
    KT_SQLITE_FUNCTIONS(KT_ENGINE_MEMBER)
#undef KT_ENGINE_MEMBER
};

Engine loadEngine() {
    QLibrary library(QStringLiteral("sqlcipher"), 0);
    if (!library.load())
        raise(phrase("kt::TuningDatabase",
                     "The tuning database engine SQLCipher cannot be loaded: %1")
                  .arg(library.errorString()));
    Engine engine;
    // Every symbol is resolved before the check, so one missing function fails the whole load; a
    // plain SQLite build without sqlite3_key ends up here.
    bool complete = true;
#define KT_ENGINE_RESOLVE(name)                                                              \
    engine.name = reinterpret_cast<decltype(engine.name)>(library.resolve("sqlite3_" #name)); \
    complete = complete && engine.name;
    KT_SQLITE_FUNCTIONS(KT_ENGINE_RESOLVE)
#undef KT_ENGINE_RESOLVE
    if (!complete)
        raise(phrase("kt::TuningDatabase",
                     "The tuning database engine %1 is not SQLCipher: it cannot read the "
                     "encrypted file.")
                  .arg(library.fileName()));
    return engine;  // the library stays loaded for the rest of the run
}

// A function-local static is initialised once, even across threads; if loadEngine throws, it stays
// uninitialised and the next call tries the load again.
const Engine& engine() {
    static const Engine loaded = loadEngine();
    return loaded;
}

}  // namespace

Phrase missingTableMessage(const std::string& table) {
    return phrase("kt::TuningDatabase", "The tuning database has no table %1.").arg(quoted(table));
}

Phrase missingColumnMessage(const std::string& table, const std::string& column) {
    // With no table known, the message names the column alone.
    if (table.empty())
        return phrase("kt::TuningDatabase", "The tuning database has no column %1.")
            .arg(quoted(column));
    return phrase("kt::TuningDatabase", "The tuning database table %1 has no column %2.")
        .arg(quoted(table), quoted(column));
}

Statement::Statement(sqlite3* db, const std::string& sql, const std::string& table)
    : db_(db), table_(table) {
    // The SQL length is passed explicitly, so the engine reads exactly sql.size() bytes.
    if (engine().prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) ==
        SQLITE_OK)
        return;
    const std::string error = engine().errmsg(db_);
    // A constructor that throws gets no destructor call, so any partial statement is finalized and
    // nulled here before raising.
    engine().finalize(stmt_);
    stmt_ = nullptr;
    if (auto message = describePrepareError(error, table_)) raise(*message);
    raise(phrase("kt::TuningDatabase", "The tuning database cannot answer a query: %1.")
              .arg(QString::fromStdString(error)));
}

Statement::~Statement() {
    // finalize accepts null, so destroying a moved-from Statement has no effect.
    engine().finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), table_(std::move(other.table_)) {}

Statement& Statement::bind(int index, std::int64_t value) {
    if (engine().bind_int64(stmt_, index, value) != SQLITE_OK)
        raise(QStringLiteral("The tuning database query cannot take its value: %1.")
                  .arg(engine().errmsg(db_)));
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes the engine copy the text, so `value` may go away once bind returns.
    if (engine().bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        raise(QStringLiteral("The tuning database query cannot take its value: %1.")
                  .arg(engine().errmsg(db_)));
    return *this;
}

// True while a row is ready, false once the query is done; every other code throws, and NOTADB and
// CORRUPT are worded as a damaged file.
bool Statement::step() {
    const int rc = engine().step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        raise(phrase("kt::TuningDatabase", "The tuning database is damaged (%1).")
                  .arg(engine().errmsg(db_)));
    raise(phrase("kt::TuningDatabase", "The tuning database cannot be read: %1.")
              .arg(engine().errmsg(db_)));
}

std::optional<int> Statement::findColumn(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    // Names are compared case-insensitively, so asking for "Q" finds a column named "q".
    for (int i = 0, n = engine().column_count(stmt_); i < n; ++i) {
        if (QString::fromUtf8(engine().column_name(stmt_, i)).compare(wanted, Qt::CaseInsensitive) ==
            0)
            return i;
    }
    return std::nullopt;
}

int Statement::column(const std::string& name) const {
    if (auto index = findColumn(name)) return *index;
    raise(missingColumnMessage(table_, name));
}

ColumnValue Statement::value(int column) const {
    ColumnValue v;
    switch (engine().column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            v.kind = ColumnValue::Kind::Integer;
            // Integers are stored as doubles too, so values beyond 2^53 lose precision.
            v.number = static_cast<double>(engine().column_int64(stmt_, column));
            break;
        case SQLITE_FLOAT:
            v.kind = ColumnValue::Kind::Real;
            v.number = engine().column_double(stmt_, column);
            break;
        case SQLITE_TEXT: {
            v.kind = ColumnValue::Kind::Text;
            const auto* text = reinterpret_cast<const char*>(engine().column_text(stmt_, column));
            // column_bytes is read after column_text, the order the engine requires for the length
            // to match the text returned.
            v.text.assign(text, static_cast<std::size_t>(engine().column_bytes(stmt_, column)));
            break;
        }
        case SQLITE_BLOB:
            v.kind = ColumnValue::Kind::Blob;
            break;
        // NULL and any other type leave v as it was constructed.
        default:
            break;
    }
    return v;
}

Database::Database(const QString& path, const QString& password, Mode mode) : path_(path) {
    // A read-only open checks for the file first, so a missing file gets its own message instead
    // of the engine's open error.
    if (mode == Mode::ReadOnly && !QFileInfo(path).isFile())
        raise(phrase("kt::TuningDatabase", "The tuning database was not found: %1")
                  .arg(nativePath(path)));
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // open_v2 can hand back a handle even when it fails, which is why failOpen closes db_.
    if (engine().open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK)
        failOpen(phrase("kt::TuningDatabase", "The tuning database %1 cannot be opened (%2).")
                     .arg(nativePath(path_), QString::fromUtf8(engine().errmsg(db_))));
    // An empty password is refused before keying.
    if (password.isEmpty())
        failOpen(phrase("kt::TuningDatabase",
                        "The tuning database %1 cannot be opened: no password is set in the "
                        "[database] section of tavrinkt.ini.")
                     .arg(nativePath(path_)));
    const QByteArray key = password.toUtf8();
    if (engine().key(db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        failOpen(phrase("kt::TuningDatabase",
                        "The tuning database %1 cannot take its password (%2).")
                     .arg(nativePath(path_), QString::fromUtf8(engine().errmsg(db_))));
    // Opening and keying succeed even with a wrong password: only a first read tells.
    const int rc =
        engine().exec(db_, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    // NOTADB on this first read is how a wrong key or a file that is not a database shows itself.
    if (rc == SQLITE_NOTADB) {
        engine().close(std::exchange(db_, nullptr));
        raise(wrongPasswordMessage(path_));
    }
    if (rc != SQLITE_OK)
        failOpen(phrase("kt::TuningDatabase", "The tuning database %1 cannot be read (%2).")
                     .arg(nativePath(path_), QString::fromUtf8(engine().errmsg(db_))));
}

Database::~Database() {
    engine().close(db_);
}

void Database::failOpen(const Phrase& message) {
    // The destructor does not run for a constructor that throws.
    engine().close(std::exchange(db_, nullptr));
    raise(message);
}

void Database::execScript(const std::string& sql) {
    char* error = nullptr;
    // exec runs the statements of the script in order and stops at the first one that fails. Its
    // error text is allocated by the engine and released with free, and errmsg stands in when no
    // text is given.
    if (engine().exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
    const QString text = QString::fromUtf8(error ? error : engine().errmsg(db_));
    engine().free(error);
    raise(phrase("kt::TuningDatabase", "The tuning data cannot be written to %1: %2")
              .arg(nativePath(path_), text));
}

Statement Database::prepare(const std::string& sql, const std::string& table) {
    return Statement(db_, sql, table);
}

}  // namespace kt::sqlcipher
