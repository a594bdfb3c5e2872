#pragma once
// The tuning database file (tavrinkt.db beside the program), read through SQLCipher.
// Every call opens the file read-only, reads, and closes it again.

#include <QString>

#include "database/tuning_data.h"

namespace kt {

class SqlCipherTuningData : public TuningData {
  public:
    SqlCipherTuningData(QString path, QString password)
        : path_(std::move(path)), password_(std::move(password)) {}

    QStringList frequencyList() override;
    void getRFCONTvalues(int frequency, RfcontRecord& record) override;
    void getJamValues(int procedure, JamRecord& record) override;

  private:
    QString path_;
    QString password_;
};

}  // namespace kt
