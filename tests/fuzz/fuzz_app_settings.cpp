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
    // The names of the COM numbers the file maps, and of two it cannot (the others do not
    // depend on the file). No adapters: the machine's own would only slow each run.
    const kt::PortMap map(settings.portDevices, [] { return kt::AdapterList{}; });
    for (const auto& [com, device] : settings.portDevices) {
        if (map.device(com) != device || !map.describe(com).contains(device)) __builtin_trap();
    }
    for (int com : {0, 17}) (void)map.describe(com);
    if (settings.mappingFolder.isEmpty()) __builtin_trap();
    return 0;
}
