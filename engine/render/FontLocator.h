#pragma once
#include <filesystem>
#include <string>

namespace engine::render {

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // face inside a collection (.ttc)
    bool Found() const { return !file.empty(); }
};

// Finds the font the game writes its Chinese texts with: the override when
// one is set (settings or the COMIC_CAREER_FONT variable), else what
// fontconfig picks for simplified Chinese. Nothing found: an empty face and
// one logged error, and labels draw as placeholders.
class FontLocator {
public:
    static FontFace Find();
    // An explicit font file (empty: back to the automatic choice).
    static void SetOverride(std::filesystem::path file);
    // The automatic choice only, ignoring any override.
    static FontFace QueryFontconfig();
};

}  // namespace engine::render
