#pragma once
// A small RAII layer over the SQLCipher C API: one open, keyed database file and its
// prepared statements. Values reach SQL only as bound parameters. Every failure is a
// DatabaseError whose text says in plain words what is wrong.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "database/tuning_data.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kt::sqlcipher {

// One column value of the current row, with the type the file stores.
struct ColumnValue {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    double number = 0;  // Integer and Real
    std::string text;   // Text
};

class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql, const std::string& table);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Parameters are numbered from 1, as ?1, ?2 ... in the SQL text.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, const std::string& value);

    // Moves to the next row; false at the end of the result.
    bool step();

    // Index of a result column by name (case-insensitive); empty when there is none.
    std::optional<int> findColumn(const std::string& name) const;
    // Like findColumn, but a missing column is a DatabaseError naming it and the table.
    int column(const std::string& name) const;
    ColumnValue value(int column) const;
    const std::string& table() const { return table_; }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string table_;  // for messages only
};

class Database {
  public:
    enum class Mode { ReadOnly, Create };

    // Opens the file and checks the password with a first query. A missing file, a wrong
    // password or a damaged file are DatabaseErrors naming the file.
    Database(const QString& path, const QString& password, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A fixed SQL script (the builder's data), statements separated by semicolons.
    void execScript(const std::string& sql);
    // `table` names the table the query reads, so a missing column can be named with it.
    Statement prepare(const std::string& sql, const std::string& table = {});

  private:
    [[noreturn]] void failOpen(const Phrase& message);
    QString path_;
    sqlite3* db_ = nullptr;
};

// Plain-word messages shared by the wrapper and the record loaders.
Phrase missingTableMessage(const std::string& table);
Phrase missingColumnMessage(const std::string& table, const std::string& column);

}  // namespace kt::sqlcipher
