#pragma once
// Builds an encrypted tuning database file from an SQL script (the installation data in
// tuning_data.sql, or the small databases of the tests).

#include <QString>
#include <string>

namespace kt {

// Writes `path` from `sql`, encrypted with `password`. The file is built beside its final
// name and then moved over it, so a failed build leaves no half-written database.
// Throws DatabaseError.
void buildTuningDatabase(const QString& path, const QString& password, const std::string& sql);

}  // namespace kt
