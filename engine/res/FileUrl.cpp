/*
 * Converts file URLs to local paths and back. ToPath strips the scheme, the query or fragment and
 * the host before it decodes escapes, and returns null at the first part that does not fit.
 * FromPath writes an empty host and escapes special bytes, a form ToPath can read.
 */
#include "engine/res/FileUrl.h"

#include <system_error>

#include "engine/core/AsciiCase.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "file:";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must be present: for "%4", i + 2 equals the size of 2, so nothing past the
        // end is read.
        if (i + 2 >= s.size()) return std::nullopt;
        int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        char c = static_cast<char>(hi * 16 + lo);
        if (c == '\0') return std::nullopt;
        out += c;
        i += 2;
    }
    return out;
}

}  // namespace

bool FileUrl::IsFileUrl(std::string_view url) { return AsciiCase::StartsWith(url, kScheme); }

std::optional<std::filesystem::path> FileUrl::ToPath(std::string_view url) {
    if (!IsFileUrl(url)) return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    // Cut before decoding, so an escaped "%3F" or "%23" stays part of the file name.
    if (auto cut = rest.find_first_of("?#"); cut != std::string_view::npos) rest = rest.substr(0, cut);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto slash = rest.find('/');
        std::string_view host = rest.substr(0, slash);
        // The length check matters, as the prefix test alone would also accept
        // "localhost.example".
        if (!host.empty() && !(host.size() == 9 && AsciiCase::StartsWith(host, "localhost"))) return std::nullopt;
        if (slash == std::string_view::npos) return std::nullopt;
        rest = rest.substr(slash);
    }
    if (!rest.starts_with('/')) return std::nullopt;
    auto decoded = PercentDecode(rest);
    if (!decoded) return std::nullopt;
    // Normalised after decoding, so escaped dots count too: "/a/%2E%2E/b" becomes "/b".
    return std::filesystem::path(*decoded).lexically_normal();
}

std::string FileUrl::FromPath(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path abs = path.is_absolute() ? path : std::filesystem::absolute(path, ec);
    if (ec) abs = path;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    // Unsigned, so bytes above 127 still give kHex indexes of 0 to 15: 0xC3 becomes "%C3".
    for (unsigned char c : abs.lexically_normal().generic_string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
