#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File URLs ("file:///abs/path/song.mp3") for loading the player's own files
// (mod images, songs). Only local files: any other scheme or a remote host is
// refused.
class FileUrl {
public:
    // The local absolute path a URL names: "file:///a/b%20c.mp3" and
    // "file://localhost/a/b" are local; a query or fragment is dropped, "%XX"
    // escapes are decoded and dot segments resolved. Null for another scheme,
    // a remote host, a relative path, a bad escape or an encoded NUL.
    static std::optional<std::filesystem::path> ToPath(std::string_view url);
    // The URL of a local path (made absolute first); every byte outside
    // letters, digits, "-._~" and "/" is escaped, so ToPath gives it back.
    static std::string FromPath(const std::filesystem::path& path);
    static bool IsFileUrl(std::string_view url);
};

}  // namespace engine
