/*
 * Compares and lowers text byte by byte through LowerChar, independent of the locale.
 */
#include "engine/core/AsciiCase.h"

#include <filesystem>

namespace engine {

namespace {

char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string AsciiCase::Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = LowerChar(c);
    return lower;
}

bool AsciiCase::Equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar(a[i]) != LowerChar(b[i])) return false;
    return true;
}

// The size test comes first, so a text shorter than the prefix is simply no match.
bool AsciiCase::StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Equal(text.substr(0, prefix.size()), prefix);
}

// "Song.MP3" gives ".mp3"; a name that is only ".mp3" gives "", as std::filesystem sees no
// extension there.
std::string AsciiCase::Extension(std::string_view fileName) {
    return Lower(std::filesystem::path(std::string(fileName)).extension().string());
}

}  // namespace engine
