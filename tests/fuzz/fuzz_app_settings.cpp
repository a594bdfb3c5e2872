// tavrinkt.ini and its port map: any file content gives usable settings.

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "link/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/tavrinkt.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    const kt::AppSettings settings = kt::AppSettings::load(dir.path());
    const kt::PortMap map(settings.portDevices);
    for (int com = 0; com <= 17; ++com) {
        (void)map.device(com);
        (void)map.describe(com);
    }
    if (settings.mappingFolder.isEmpty()) __builtin_trap();
    return 0;
}
