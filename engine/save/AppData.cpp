/*
 * Works out where the app's data lives: an override kept in one mutex-guarded State wins,
 * otherwise the environment decides anew on each call to Root.
 */
#include "engine/save/AppData.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "comic-career";

struct State {
    std::mutex mutex;
    std::optional<fs::path> root;
};

State& S() {
    static State s;
    return s;
}

fs::path HomeFolder() {
    // An empty HOME counts as unset. The user database comes next, then the current directory,
    // then ".".
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return fs::path(pw->pw_dir);
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

}  // namespace

fs::path AppData::Root() {
    {
        std::lock_guard lock(S().mutex);
        if (S().root) return *S().root;
    }
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kAppFolder;
    return HomeFolder() / ".local" / "share" / kAppFolder;
}

void AppData::SetRoot(const fs::path& root) {
    std::lock_guard lock(S().mutex);
    if (root.empty()) {
        S().root.reset();
        return;
    }
    std::error_code ec;
    fs::path abs = fs::absolute(root, ec);
    // Normalising works on the text alone: from /home/u, "a/../b" becomes /home/u/b without a look
    // at the disk. If absolute fails, the path is kept as given.
    S().root = (ec ? root : abs).lexically_normal();
}

}  // namespace engine
