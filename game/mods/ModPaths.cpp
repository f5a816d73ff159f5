#include "game/mods/ModPaths.h"

#include <algorithm>
#include <system_error>

#include "engine/ui/Utf8.h"

namespace Assets::Script::Mod::MusicPacks {

namespace fs = std::filesystem;

bool ModPaths::IsSingleComponent(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) ==
                                                                std::string_view::npos;
}

std::optional<fs::path> ModPaths::ResolveInside(const fs::path& folder, const fs::path& candidate) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    auto [r, c] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (r != root.end()) return std::nullopt;
    return resolved;
}

std::optional<fs::path> ModPaths::RelativeInside(const fs::path& folder, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory() || relative.front() == '\\')
        return std::nullopt;
    return ResolveInside(folder, folder / rel);
}

std::string ModPaths::Shorten(const std::string& text, std::size_t maxChars) {
    if (engine::utf8::Length(text) <= maxChars) return text;
    return engine::utf8::Prefix(text, maxChars) + "…(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Assets::Script::Mod::MusicPacks
