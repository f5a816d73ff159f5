// The store settings reader: any text either reads or is refused, never a
// crash; a refused text leaves the settings as they were.
#include "FuzzSupport.h"
#include "platform/StoreSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    platform::StoreSettings settings;
    settings.zento.gameId = "00000";
    if (!platform::StoreSettings::ReadText(fuzz::AsText(data, size), settings) && settings.zento.gameId != "00000")
        __builtin_trap();
    return 0;
}
