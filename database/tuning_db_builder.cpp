/*
 * Builds an encrypted tuning database under a temporary name, then moves it onto its final path.
 */
#include "database/tuning_db_builder.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "database/sqlcipher.h"

namespace kt {

void buildTuningDatabase(const QString& path, const QString& password, const std::string& sql) {
    // Checked before any file is touched.
    if (password.isEmpty())
        throw DatabaseError(
            phrase("kt::TuningDatabase", "The tuning database needs a password; none is set."));
    const QString partial = path + QStringLiteral(".partial");
    // A leftover partial file is removed first, so the script runs on a new file.
    QFile::remove(partial);
    try {
        // The Database is destroyed at the end of the try block, before the rename.
        sqlcipher::Database db(partial, password, sqlcipher::Database::Mode::Create);
        db.execScript(sql);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    std::error_code error;
    // The error_code overload reports a failure through error instead of throwing.
    std::filesystem::rename(partial.toStdString(), path.toStdString(), error);
    if (error) {
        QFile::remove(partial);
        throw DatabaseError(
            phrase("kt::TuningDatabase", "The tuning database %1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(error.message())));
    }
}

}  // namespace kt
