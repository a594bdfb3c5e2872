#pragma once
// The tuning database file (tavrinkt.db beside the program), read through SQLCipher.
// The file is opened read-only at the first read and kept open: opening derives the key from
// the password, which takes tens of milliseconds, and the pages read on the window thread.
// A failed read closes it, so the next read tries the file afresh.

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "database/tuning_data.h"

namespace kt::sqlcipher {
class Database;
}

namespace kt {

class SqlCipherTuningData : public TuningData {
  public:
    SqlCipherTuningData(QString path, QString password);
    ~SqlCipherTuningData() override;

    QStringList frequencyList() override;
    void getRFCONTvalues(int frequency, RfcontRecord& record) override;
    void getJamValues(int procedure, JamRecord& record) override;

  private:
    void read(const std::function<void(sqlcipher::Database&)>& query);

    QString path_;
    QString password_;
    std::mutex mutex_;
    std::unique_ptr<sqlcipher::Database> database_;
};

}  // namespace kt
