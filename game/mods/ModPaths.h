#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Script::Mod::MusicPacks {

// A mod's files are the player's (or anyone's) to write, so every name and
// path read from them is checked before anything is opened.
class ModPaths {
public:
    // One file or folder name: not empty, not "." or "..", no '/', '\' or NUL.
    static bool IsSingleComponent(std::string_view name);
    // `candidate` with its links resolved, when it lies inside `folder` (also
    // resolved); none when it leads out or the folder itself is missing.
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder,
                                                              const std::filesystem::path& candidate);
    // A path a mod names relative to `folder` ("Pack/logo.png"): none for an
    // absolute path or one that leads out of the folder.
    static std::optional<std::filesystem::path> RelativeInside(const std::filesystem::path& folder,
                                                               const std::string& relative);
    // A text cut to its first `maxChars` characters for a log line.
    static std::string Shorten(const std::string& text, std::size_t maxChars = 200);
};

}  // namespace Assets::Script::Mod::MusicPacks
