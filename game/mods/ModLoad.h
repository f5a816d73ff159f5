#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/mods/ModOption.h"

namespace Assets::Script::Mod::MusicPacks {

// Reads the mod folder: the "*.mod" descriptions directly in it, each on its
// own, so one broken file costs only its own mod.
class ModLoad {
public:
    static constexpr std::size_t kMaxDescriptionBytes = 64 * 1024;
    // One reading takes the first descriptions (by file name) and the first
    // song names up to these counts; the rest are logged and left out.
    static constexpr std::size_t kMaxDescriptions = 256;
    static constexpr std::size_t kMaxSongNames = 512;  // counted once for each music-pack kind
    static constexpr std::size_t kMaxKinds = 8;

    // The description files directly in the folder, by file name.
    std::vector<std::string> GetModOptionPath(const std::string& fathPath);
    // Every description that reads, within the counts above; the others are
    // logged with their file.
    std::vector<ModOption> LoadModOption(const std::string& path);
    // The "key: value; key: [a, b]" form of a description.
    ModOption ParseModFile(const std::string& fileContent);

    // One description's text (a byte-order mark says its encoding, else
    // UTF-8); none, logged with `fileName`, for a text that is not JSON,
    // holds null, has a value of the wrong type or a name that is not a
    // plain folder name.
    static std::optional<ModOption> ReadModOption(const std::string& text, const std::string& fileName);
    // Cuts a description read as the reading's next one to the counts above,
    // logged with `file`; `songs` counts the songs the reading took so far.
    static void TrimToCounts(ModOption& option, std::size_t& songs, const std::string& file);
    // The text as UTF-8, its byte-order mark dropped.
    static std::string ToUtf8(const std::string& bytes);
};

}  // namespace Assets::Script::Mod::MusicPacks
