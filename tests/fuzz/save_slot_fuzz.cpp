// The slot reader on any file a player may put in the slot folder: it either
// refuses the file or hands back a slot that the game writes and reads again
// as the same slot.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/json/Fields.h"
#include "engine/save/AppData.h"
#include "game/data/LoadData.h"
#include "game/save/SlotReader.h"
#include "game/save/SlotSnapshot.h"
#include "game/time/ChangesInTimer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Assets::Script::Save::SlotReader;
using engine::json::Json;

const std::string kSlot = "save/data/fuzz.qsv";

std::filesystem::path SetUpOnce() {
    fuzz::QuietLogs();
    char pattern[] = "/tmp/save_slot_fuzz.XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) std::abort();
    const std::filesystem::path root = std::filesystem::path(made) / "data";
    std::filesystem::create_directories(root / "save/data");
    engine::AppData::SetRoot(root);
    // The tables and the asset index the reader checks ids and pictures against.
    LoadData().Run();
    return root / kSlot;
}

Json AsObject(const SlotReader::Result& read) {
    Json all = Json::object();
    for (auto& [key, value] : read.snapshot->ToValues()) all[key] = std::move(value);
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = SetUpOnce();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto read = SlotReader::Read(kSlot);
    if (!read) return 0;
    // What was accepted is what a save writes back, and that reads again alike.
    const Json written = AsObject(read);
    const auto again = SlotReader::FromObject(written);
    if (!again || AsObject(again) != written) std::abort();
    // The clock of an accepted slot goes on reading however far it is played.
    const std::string& clock = read.snapshot->World_Timer.Timer;
    if (!ChangesInTimer::ParseClockText(ChangesInTimer::IncrementDateByHours(clock, 1))) std::abort();
    return 0;
}
