/*
 * Walks an asset folder once and answers lookups, reads and folder listings from the resulting
 * index. Build fills and sorts entries_, then points byPath_ and byFolder_ into it; reads go
 * through Find to the stored file path. One shared index sits behind a mutex: SetRoot records a
 * root and marks the index stale, and the next Instance call replaces it. Lookups take no lock,
 * since an index does not change once constructed.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<AssetKind> KindOf(const fs::path& file) {
    const std::string ext = AsciiCase::Extension(file.string());
    if (ext == ".json" || ext == ".txt") return AssetKind::Text;
    if (ext == ".png" || ext == ".jpg") return AssetKind::Image;
    if (ext == ".ogg" || ext == ".wav" || ext == ".mp3") return AssetKind::Audio;
    return std::nullopt;
}

// Indexes the three-element arrays, so the enum values must stay 0 to 2 unless those arrays grow
// too.
std::size_t Slot(AssetKind kind) { return static_cast<std::size_t>(kind); }

// "Data/Terrace" gives "Data"; a path without a slash gives "", the key for the top folder.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

template <class Bytes>
std::optional<Bytes> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reaching the end of the file does not set bad(), so an empty file yields an empty value,
        // while a read error falls through to the log.
        if (!in.bad()) return bytes;
    }
    Log::Error("Failed to read asset file " + file.string() + ": " + std::strerror(errno));
    return std::nullopt;
}

struct Shared {
    std::mutex mutex;
    std::optional<fs::path> configured;
    std::unique_ptr<Resources> current;
    // Indexes replaced by a later SetRoot: kept so nobody's entry dangles.
    std::vector<std::unique_ptr<Resources>> retired;
    // Set by SetRoot and cleared by Instance, so several root changes in a row cost one rebuild.
    bool stale = false;
};

Shared& S() {
    static Shared s;
    return s;
}

// The caller must hold the mutex. It is not recursive, so Instance calls this instead of
// DefaultRoot, which would lock it again.
fs::path DefaultRootLocked(const Shared& s) {
    if (s.configured) return *s.configured;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("CC_ASSETS_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside;
    }
#ifdef CC_SOURCE_DIR
    return fs::path(CC_SOURCE_DIR) / "assets";
#else
    return fs::path("assets");
#endif
}

}  // namespace

Resources& Resources::Instance() {
    Shared& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.current || s.stale) {
        // Moving the pointer leaves the old index at its address, so references from earlier
        // Instance calls keep working, still on the old root.
        if (s.current) s.retired.push_back(std::move(s.current));
        s.current = std::make_unique<Resources>(DefaultRootLocked(s));
        s.stale = false;
    }
    return *s.current;
}

void Resources::SetRoot(const fs::path& root) {
    Shared& s = S();
    std::lock_guard lock(s.mutex);
    if (root.empty()) s.configured.reset();
    else s.configured = root;
    s.stale = true;
}

fs::path Resources::DefaultRoot() {
    Shared& s = S();
    std::lock_guard lock(s.mutex);
    return DefaultRootLocked(s);
}

Resources::Resources(fs::path root) : root_(std::move(root)) { Build(); }

void Resources::Build() {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) {
        Log::Error("Asset folder not found: " + root_.string());
        return;
    }
    fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.filename().string().starts_with('.')) {
            // Without this the walk would still descend into the hidden folder and index its
            // files.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        // An error here skips just this file: the next increment resets ec, so only a failed step
        // ends the walk.
        if (!it->is_regular_file(ec)) continue;
        auto kind = KindOf(file);
        if (!kind) continue;
        fs::path rel = file.lexically_relative(root_);
        // Drops the last extension only: "Data/a.b.png" becomes "Data/a.b".
        rel.replace_extension();
        entries_.push_back({rel.generic_string(), rel.filename().string(), *kind, file});
    }
    if (ec) Log::Warning("Asset index of " + root_.string() + " stopped early: " + ec.message());

    // Sorted by path, so each folder's children come in name order; among
    // files of one path and kind ("a.png", "a.jpg") the first file name wins.
    std::sort(entries_.begin(), entries_.end(), [](const AssetEntry& a, const AssetEntry& b) {
        if (a.path != b.path) return a.path < b.path;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.file < b.file;
    });
    // Both maps keep pointers into entries_, so this must follow the sort, and entries_ must not
    // grow or be reordered afterwards.
    for (const AssetEntry& e : entries_) {
        // emplace keeps the existing entry, so the first in sort order wins. Kinds have separate
        // maps, so "a.png" and "a.json" can share the path "a".
        auto [at, added] = byPath_[Slot(e.kind)].emplace(e.path, &e);
        if (!added) {
            Log::Warning("Two assets share the path " + e.path + ": " + at->second->file.string() + " is used, " +
                         e.file.string() + " is ignored.");
            continue;
        }
        byFolder_[Slot(e.kind)][FolderOf(e.path)].push_back(&e);
    }
}

const AssetEntry* Resources::Find(std::string_view path, AssetKind kind) const {
    // Guards the array against a kind cast from an out-of-range number.
    if (Slot(kind) >= byPath_.size()) return nullptr;
    const auto& index = byPath_[Slot(kind)];
    auto it = index.find(path);
    return it == index.end() ? nullptr : it->second;
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    const AssetEntry* e = Find(path, AssetKind::Text);
    if (!e) return std::nullopt;
    return ReadFile<std::string>(e->file);
}

std::optional<std::vector<unsigned char>> Resources::ReadBytes(std::string_view path, AssetKind kind) const {
    const AssetEntry* e = Find(path, kind);
    if (!e) return std::nullopt;
    return ReadFile<std::vector<unsigned char>>(e->file);
}

// Subfolders are not searched, and an unknown folder gives an empty list. The pointers belong to
// this index and must not outlive it.
std::vector<const AssetEntry*> Resources::List(std::string_view folder, AssetKind kind) const {
    if (Slot(kind) >= byFolder_.size()) return {};
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    const auto& index = byFolder_[Slot(kind)];
    auto it = index.find(folder);
    return it == index.end() ? std::vector<const AssetEntry*>{} : it->second;
}

}  // namespace engine
