/*
 * Steps through UTF-8 by code point without rejecting malformed text; Length and Prefix both rest
 * on Offset, so they agree on where each one ends.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    // Offset counts from the start of the substring, so i is added back to get a position in s.
    for (std::size_t i = 0; i < s.size(); i = Offset(s.substr(i), 1) + i) ++n;
    return n;
}

std::size_t Offset(std::string_view s, std::size_t index) {
    std::size_t i = 0;
    while (index > 0 && i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xE4 announces three bytes. If only one continuation
        // byte follows, those two count as one code point.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        std::size_t j = i + 1;
        // Only real continuation bytes belong to the sequence.
        while (j < s.size() && j < i + len && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
        i = j;
        --index;
    }
    return i;
}

std::string Prefix(std::string_view s, std::size_t count) { return std::string(s.substr(0, Offset(s, count))); }

}  // namespace engine::utf8
