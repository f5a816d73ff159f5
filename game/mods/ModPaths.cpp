/*
 * Judges names by their text and paths by where they lead. RelativeInside first refuses rooted
 * paths, then gives the joined path to ResolveInside, which leaves the decision to PathInside.
 */
#include "game/mods/ModPaths.h"

#include "engine/res/PathInside.h"
#include "engine/ui/Utf8.h"

namespace Assets::Script::Mod::MusicPacks {

namespace fs = std::filesystem;

bool ModPaths::IsSingleComponent(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> ModPaths::ResolveInside(const fs::path& folder, const fs::path& candidate) {
    return engine::PathInside::Resolve(folder, candidate, engine::PathInside::Root::MustExist);
}

std::optional<fs::path> ModPaths::RelativeInside(const fs::path& folder, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const fs::path rel(relative);
    // A leading backslash is tested by hand because POSIX paths treat it as an ordinary character.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory() || relative.front() == '\\')
        return std::nullopt;
    return ResolveInside(folder, folder / rel);
}

std::string ModPaths::Shorten(const std::string& text, std::size_t maxChars) {
    // The limit counts characters, while the note added below gives the full size in bytes.
    if (engine::utf8::Length(text) <= maxChars) return text;
    return engine::utf8::Prefix(text, maxChars) + "…(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Assets::Script::Mod::MusicPacks
