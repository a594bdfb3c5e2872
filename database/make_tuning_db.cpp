// make_tuning_db: builds the encrypted tuning database from its SQL text at build time.
//   make_tuning_db <tuning_data.sql> <folder of tavrinkt.ini> <output tavrinkt.db>
// The password is the [database] password of that tavrinkt.ini, the same setting the
// wizard reads, so the file and the program always agree.

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "database/tuning_data.h"
#include "database/tuning_db_builder.h"
#include "link/app_settings.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr,
                     "usage: make_tuning_db <tuning_data.sql> <settings folder> <output.db>\n");
        return 2;
    }
    QFile sql(args[1]);
    if (!sql.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_tuning_db: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString password = kt::AppSettings::load(args[2]).databasePassword;
    try {
        kt::buildTuningDatabase(args[3], password, sql.readAll().toStdString());
    } catch (const kt::DatabaseError& e) {
        std::fprintf(stderr, "make_tuning_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
