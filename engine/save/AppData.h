#pragma once
#include <filesystem>

namespace engine {

// The app's persistent data folder: saves under "save/data", mods under "mod".
class AppData {
public:
    // The folder set by SetRoot, else $XDG_DATA_HOME/comic-career (an absolute
    // XDG_DATA_HOME only), else ~/.local/share/comic-career. Not created here.
    static std::filesystem::path Root();
    // --data-dir and tests. A relative folder is taken from the current
    // directory now; an empty path goes back to the default.
    static void SetRoot(const std::filesystem::path& root);
};

}  // namespace engine
