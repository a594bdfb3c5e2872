// comms.ini and banks.ini may have been edited by hand: the readers must take any content.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "link/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* name : {"/comms.ini", "/banks.ini"}) {
        QFile file(dir.path() + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(content);
    }
    QString error;
    if (auto port = kt::ReadCommsFile(dir.path(), &error)) {
        if (*port < 1 || *port > 16) __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap();  // a refusal always says why
    }
    error.clear();
    if (!kt::ReadBanksFile(dir.path(), &error) && error.isEmpty()) __builtin_trap();
    return 0;
}
