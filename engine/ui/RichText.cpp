/*
 * Converts colours to and from hex text and JSON, and cuts labels into coloured runs. FromHex is
 * the one hex parser, used by both the JSON reader and the tag parser. ParseRichText walks the
 * label once with a stack of colours, and StripRichText reuses it and joins the run texts, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Keeps the run list minimal: empty pieces vanish, and a piece in the last run's colour extends
// that run.
void Append(std::vector<TextRun>& runs, std::string_view piece, const Color& color) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(piece);
        return;
    }
    runs.push_back({std::string(piece), color});
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t ch[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "a3" is 10 * 16 + 3 = 163, stored at i / 2.
        ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(ch[0], ch[1], ch[2], ch[3]);
}

}  // namespace engine

void engine::json::Traits<engine::Color>::Read(const Json& j, engine::Color& out, const std::string& path) {
    if (j.is_string()) {
        if (auto c = engine::Color::FromHex(j.get_ref<const std::string&>())) {
            out = *c;
            return;
        }
        detail::Fail(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + detail::Describe(j));
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha stays 1 when the array has three channels.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                detail::Fail(path, "expected colour channels as numbers, got " + detail::Describe(j));
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    detail::Fail(path, "expected a colour, got " + detail::Describe(j));
}

engine::json::Json engine::json::Traits<engine::Color>::Write(const engine::Color& c) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s = "#";
    // Alpha is written even when opaque, so the text has eight digits and FromHex can read it
    // back.
    for (uint8_t b : {c.R8(), c.G8(), c.B8(), c.A8()}) {
        s += hex[b >> 4];
        s += hex[b & 15];
    }
    return s;
}

namespace engine {

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    static constexpr std::string_view kOpen = "<color=";
    static constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    // The base colour sits at the bottom and is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                // FromHex also takes digits without '#', but a tag must have it; otherwise the
                // text stays as written.
                if (auto c = Color::FromHex(value); c && !value.empty() && value.front() == '#') {
                    Append(runs, text.substr(start, i - start), stack.back());
                    stack.push_back(*c);
                    // `end` counts from the tag's '<': for <color=#ff0000> it is 14, so i moves on
                    // 15 characters.
                    i += end + 1;
                    start = i;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            Append(runs, text.substr(start, i - start), stack.back());
            stack.pop_back();
            i += kClose.size();
            start = i;
            continue;
        }
        // Not a usable tag: step past the '<' only, leaving it in the pending text.
        ++i;
    }
    Append(runs, text.substr(start), stack.back());
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& run : ParseRichText(text, Color::White())) out += run.text;
    return out;
}

}  // namespace engine
