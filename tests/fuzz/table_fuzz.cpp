// The start-up table pass over one input: the text stands in for every table
// and for a music pack, in a temp folder of its own, and the pass reads them
// all as it reads the shipped ones (parse, records, row checks).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/Resources.h"
#include "game/data/LoadData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char* const kTables[] = {"TypePairing",   "ScalePairing",    "MappingTables",   "Terrace",
                               "Media",         "ReviewComments",  "AudienceReviews", "LittleAssistant",
                               "IncreaseValue", "PublishingHouse", "PlayGame",        "Forbidden words"};

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cc-table-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(std::filesystem::path(pattern) / "Data");
        std::filesystem::create_directories(std::filesystem::path(pattern) / "Music packs");
        return std::filesystem::path(pattern);
    }();
    return root;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::AsText(data, size);
    for (const char* table : kTables) Write(Root() / "Data" / (std::string(table) + ".json"), text);
    Write(Root() / "Music packs" / "pack.json", text);

    engine::Resources store(Root());
    LoadData::Holders holders;
    LoadData loader(store, holders.targets());
    loader.Run();
    return 0;
}
