// tavrinkt.ini and its port map: any file content gives usable settings.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "link/app_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kt::AppSettings settings = kt::AppSettings::parse(content);
    for (const auto& [com, device] : settings.portDevices) {
        if (com < 1 || com > 16 || device.isEmpty()) __builtin_trap();
    }
    const kt::PortMap map(settings.portDevices);
    for (int com = 0; com <= 17; ++com) {
        (void)map.device(com);
        (void)map.describe(com);
    }
    if (settings.mappingFolder.isEmpty()) __builtin_trap();
    return 0;
}
