#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// .json/.txt ; .png/.jpg ; .ogg/.wav/.mp3 (extensions in any letter case).
enum class AssetKind { Text, Image, Audio };

struct AssetEntry {
    std::string path;  // "Data/Terrace": relative, "/" separated, no extension
    std::string name;  // "Terrace"
    AssetKind kind = AssetKind::Text;
    std::filesystem::path file;
};

// The index of the shipped assets. The folder is walked once; after that a
// path is only ever looked up in the index, never joined onto the file
// system, so a path read from a save or a mod cannot reach outside it.
// Lookups are exact (letter case included). Hidden files and folders (a
// leading ".") and files of other extensions are not assets.
class Resources {
public:
    // The shared index, built on first use from DefaultRoot().
    static Resources& Instance();
    // Meant for before the first use (tests, --assets-dir). Called later, the
    // next Instance() builds a fresh index; the old one stays alive, so entries
    // handed out before remain valid. An empty path goes back to the default.
    static void SetRoot(const std::filesystem::path& root);
    // The root set by SetRoot, else $CC_ASSETS_DIR, else "assets" next to the
    // executable, else the source tree's assets folder.
    static std::filesystem::path DefaultRoot();

    // An index of any folder (fixtures in tests).
    explicit Resources(std::filesystem::path root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::size_t Count() const { return entries_.size(); }

    const AssetEntry* Find(std::string_view path, AssetKind kind) const;
    // The text asset at `path`; null when absent or unreadable.
    std::optional<std::string> ReadText(std::string_view path) const;
    std::optional<std::vector<unsigned char>> ReadBytes(std::string_view path, AssetKind kind) const;
    // The assets of that kind directly in `folder` ("" for the top), sorted by
    // name byte for byte, so the order is the same from one start to the next.
    std::vector<const AssetEntry*> List(std::string_view folder, AssetKind kind) const;

private:
    using Index = std::map<std::string, std::vector<const AssetEntry*>, std::less<>>;
    void Build();

    std::filesystem::path root_;
    std::vector<AssetEntry> entries_;
    std::array<std::map<std::string, const AssetEntry*, std::less<>>, 3> byPath_;
    std::array<Index, 3> byFolder_;
};

}  // namespace engine
