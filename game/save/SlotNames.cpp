/*
 * Decides whether a typed text can name a slot and converts between such a name and its file path.
 * Check runs Valid first, which decodes the UTF-8 and tests the characters, and only then compares
 * with the listed names; Message turns the verdict into the text to show. PathOf and NameOf undo
 * each other for a valid name.
 */
#include "game/save/SlotNames.h"

#include <cstdint>
#include <optional>

#include "engine/core/AsciiCase.h"
#include "engine/json/Fields.h"
#include "game/save/SlotKeys.h"

namespace Assets::Script::Save {

namespace {

// Code points of a well-formed UTF-8 text; null for anything else.
std::optional<std::vector<char32_t>> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 further bytes.
        // C3 A9 gives 3 here, then 3 << 6 | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cont >> 6) != 0x2) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, values past Unicode's end and surrogates. C0 AF would decode to
        // 0x2F, a slash, but two bytes must give at least 0x80.
        if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool Forbidden(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;
    for (char f : std::string_view("/\\:*?\"<>|"))
        if (c == static_cast<char32_t>(f)) return true;
    return false;
}

}  // namespace

bool SlotNames::Valid(std::string_view name) {
    if (name.size() > kMaxBytes) return false;
    auto chars = Decode(name);
    // An empty text decodes to an empty list, not null, so it is refused here, before front() and
    // back() are used below.
    if (!chars || chars->empty() || chars->size() > kMaxLength) return false;
    for (char32_t c : *chars)
        if (Forbidden(c)) return false;
    if (chars->front() == U'.' || chars->front() == U' ' || chars->back() == U' ' || chars->back() == U'.')
        return false;
    return true;
}

SlotNames::Verdict SlotNames::Check(std::string_view name, const std::vector<std::string>& listedNames) {
    if (!Valid(name)) return Verdict::Refused;
    for (const auto& listed : listedNames)
        if (engine::AsciiCase::Equal(listed, name)) return Verdict::Duplicate;
    return Verdict::Fine;
}

const char* SlotNames::Message(Verdict verdict) {
    switch (verdict) {
        case Verdict::Refused: return kEnterName;
        case Verdict::Duplicate: return kDuplicate;
        case Verdict::Fine: break;
    }
    return "";
}

std::string SlotNames::PathOf(std::string_view name) {
    return std::string(SlotKeys::kFolder) + "/" + std::string(name) + SlotKeys::kExtension;
}

std::string SlotNames::NameOf(std::string_view relPath) {
    std::string_view file = relPath.substr(relPath.rfind('/') == std::string_view::npos ? 0 : relPath.rfind('/') + 1);
    std::string_view ext = SlotKeys::kExtension;
    // A file called just ".qsv" keeps its name, so the result is not empty.
    if (file.size() > ext.size() && file.ends_with(ext)) file.remove_suffix(ext.size());
    return std::string(file);
}

}  // namespace Assets::Script::Save
