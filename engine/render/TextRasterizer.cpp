/*
 * Turns a label's text and style into one ARGB surface. Rasterize makes coloured runs, LayoutText
 * breaks them into lines of measured pieces, FitLines trims those to the style's box, and the
 * glyphs of each piece are then copied to the x that layout gave it. Throughout, a line's width is
 * the right end of its last piece, and a step that changes the pieces has to restore that.
 * FitLines and the final copy must use the same lineSkip, or the lines kept would not match the
 * height they take.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/render/FontCache.h"

namespace engine::render {

namespace {

// Counts calls of Rasterize, including those that return null.
std::atomic<long long> g_count{0};

// Byte length of the UTF-8 sequence starting with `c` (1 for stray bytes).
std::size_t SeqLen(unsigned char c) {
    // The high bits of the first byte give the length: 0xE4 >> 4 is 0xe, so three bytes. A stray
    // continuation byte counts as 1, so callers always move forward.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xe) return 3;
    if ((c >> 3) == 0x1e) return 4;
    return 1;
}

// Bytes from 0x80 up are not word bytes, so a multi-byte character becomes a unit of its own and a
// line may break beside it.
bool IsWordByte(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n' && c != '\t'; }

// A piece that lays out as a whole: a Latin word with its trailing spaces, one
// wide character, or a line break.
struct Unit {
    std::string text;
    Color color;
    bool newline = false;
};

// "Hi 你好\n" gives "Hi ", "你", "好" and a line break. Units do not cross runs, so each has a single
// colour.
std::vector<Unit> SplitUnits(const std::vector<TextRun>& runs) {
    std::vector<Unit> units;
    for (const auto& run : runs) {
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '\n') {
                units.push_back({"", run.color, true});
                ++i;
                continue;
            }
            std::size_t j = i;
            if (IsWordByte(c)) {
                while (j < s.size() && IsWordByte(static_cast<unsigned char>(s[j]))) ++j;
            } else if (c == ' ' || c == '\t') {
                // Spaces at the start of a run or after a break have no word to trail; the loop
                // below gathers them into a unit of their own.
                j = i;
            } else {
                // The min keeps a sequence cut off at the end of the string within bounds.
                j = std::min(s.size(), i + SeqLen(c));
            }
            while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
            if (j == i) j = i + 1;
            units.push_back({s.substr(i, j - i), run.color, false});
            i = j;
        }
    }
    return units;
}

// Gives 0 for an empty text and also when SDL_ttf cannot measure it.
int Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// `width` is the unit's own width and serves only when a new piece starts; a unit of the same
// colour joins the last piece, which is measured afresh.
void AddToLine(TextLine& line, TTF_Font* font, const Unit& u, int width) {
    if (!line.pieces.empty() && line.pieces.back().color == u.color) {
        LinePiece& p = line.pieces.back();
        p.text += u.text;
        // Re-measure the merged piece: kerning across the join.
        p.width = Measure(font, p.text);
    } else {
        line.pieces.push_back({u.text, u.color, line.width, width});
    }
    line.width = line.pieces.back().x + line.pieces.back().width;
}

// Splits a unit too wide for any line into characters.
std::vector<Unit> Characters(const Unit& u) {
    std::vector<Unit> out;
    for (std::size_t i = 0; i < u.text.size();) {
        std::size_t n = std::min(u.text.size() - i, SeqLen(static_cast<unsigned char>(u.text[i])));
        out.push_back({u.text.substr(i, n), u.color, false});
        i += n;
    }
    return out;
}

}  // namespace

std::vector<TextLine> LayoutText(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth) {
    // There is at least one line, even without a font or text; Rasterize relies on this when it
    // works out the height.
    std::vector<TextLine> lines(1);
    if (!font) return lines;
    std::vector<Unit> units = SplitUnits(runs);
    for (std::size_t k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        if (u.newline) {
            lines.emplace_back();
            continue;
        }
        int w = Measure(font, u.text);
        TextLine& line = lines.back();
        if (wrapWidth > 0 && !line.pieces.empty() && line.width + w > wrapWidth) {
            // Trailing spaces may hang past the edge; only the visible part must fit.
            std::string trimmed = u.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            if (line.width + Measure(font, trimmed) > wrapWidth) {
                lines.emplace_back();
            }
        }
        // Checked after the break above, so a long word starts on a fresh line. A single character
        // is not split however wide it is, or this would repeat forever.
        if (wrapWidth > 0 && lines.back().pieces.empty() && w > wrapWidth && u.text.size() > 1 &&
            SeqLen(static_cast<unsigned char>(u.text[0])) < u.text.size()) {
            // A word longer than a whole line: lay it out letter by letter.
            std::vector<Unit> chars = Characters(u);
            // `u` refers into units and must not be used from here on; the characters were copied
            // out first.
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(k));
            units.insert(units.begin() + static_cast<std::ptrdiff_t>(k), chars.begin(), chars.end());
            // Steps back so the loop's ++k lands on the first character. At k = 0 the unsigned
            // value wraps round and returns to 0.
            --k;
            continue;
        }
        AddToLine(lines.back(), font, u, w);
    }
    return lines;
}

namespace {

const char* const kEllipsis = "…";

// Drops the last character of the line (and a piece left empty).
bool DropLastCharacter(TTF_Font* font, TextLine& line) {
    while (!line.pieces.empty() && line.pieces.back().text.empty()) line.pieces.pop_back();
    // False means nothing is left to drop, which ends the loops in Ellipsize.
    if (line.pieces.empty()) return false;
    LinePiece& p = line.pieces.back();
    // Walks back over continuation bytes (binary 10xxxxxx) to the character's first byte, so no
    // half sequence remains.
    std::size_t at = p.text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(p.text[at]) & 0xC0) == 0x80) --at;
    p.text.erase(at);
    p.width = Measure(font, p.text);
    if (p.text.empty()) line.pieces.pop_back();
    line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
    return true;
}

// With limit 100 and an ellipsis of 12, characters go until the line is at most 88 wide. If the
// ellipsis alone is too wide, the line ends up empty and still gets it, in the fallback colour.
void Ellipsize(TTF_Font* font, TextLine& line, int limit, const Color& fallback) {
    const int ellipsis = Measure(font, kEllipsis);
    while (line.width + ellipsis > limit && DropLastCharacter(font, line)) {}
    // No space right before the ellipsis.
    while (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text.back() == ' ')
        if (!DropLastCharacter(font, line)) break;
    Color color = line.pieces.empty() ? fallback : line.pieces.back().color;
    line.pieces.push_back({kEllipsis, color, line.width, ellipsis});
    line.width += ellipsis;
}

}  // namespace

void FitLines(TTF_Font* font, std::vector<TextLine>& lines, const TextStyle& style, int lineSkip) {
    if (!font || lines.empty()) return;
    bool cut = false;
    if (style.fitHeight > 0) {
        // A line fits while its box stays within the rect, but for the foot
        // of its descent where no ink reaches; the first always shows.
        const int lineHeight = TTF_FontHeight(font);
        // With lineSkip 40, line height 38, size 32 and fitHeight 112, two lines need 78 of the
        // allowed 116 and a third would need 118, so two are kept.
        std::size_t fit = 1;
        while (fit < lines.size() && static_cast<int>(fit) * lineSkip + lineHeight <= style.fitHeight + style.size / 8)
            ++fit;
        if (fit < lines.size()) {
            lines.resize(fit);
            cut = true;
        }
    }
    const int limit = style.wrap && style.wrapWidth > 0 ? style.wrapWidth : style.fitWidth;
    // Without a width limit nothing counts as too long, and a cut last line gets its ellipsis
    // without losing characters.
    const int room = limit > 0 ? limit : std::numeric_limits<int>::max();
    // Wrapped lines fit their width already (but for hanging spaces).
    if (!style.wrap && style.fitWidth > 0)
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].width > room) Ellipsize(font, lines[i], room, style.color);
    // The loop above stops short of the last line, so that line gets one ellipsis even when it is
    // both cut and too long.
    if (cut || (!style.wrap && lines.back().width > room)) Ellipsize(font, lines.back(), room, style.color);
}

SDL_Surface* TextRasterizer::Rasterize(const std::string& text, const TextStyle& style) {
    ++g_count;
    if (text.empty()) return nullptr;
    TTF_Font* font = FontCache::Instance().Get(style.size);
    if (!font) return nullptr;
    std::vector<TextRun> runs =
        style.rich ? ParseRichText(text, style.color) : std::vector<TextRun>{{text, style.color}};
    std::vector<TextLine> lines = LayoutText(font, runs, style.wrap ? style.wrapWidth : 0);
    // At least 1, so a zero or negative spacing cannot stack lines upwards.
    const int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
    FitLines(font, lines, style, lineSkip);
    int width = 1;
    for (const auto& l : lines) width = std::max(width, l.width);
    const int fontHeight = TTF_FontHeight(font);
    // The last line takes the full font height instead of a skip: three lines with skip 40 and
    // font height 38 make 118.
    const int height = std::max(1, lineSkip * static_cast<int>(lines.size() - 1) + fontHeight);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    const int hpart = HorizontalPart(style.align);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        // Lines align within the widest one: in a width of 200, a line of 120 starts at 40 when
        // centred and at 80 when right-aligned.
        int lineX = hpart == 0 ? 0 : hpart == 1 ? (width - line.width) / 2 : width - line.width;
        for (const auto& piece : line.pieces) {
            SDL_Color c{piece.color.R8(), piece.color.G8(), piece.color.B8(), piece.color.A8()};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), c);
            if (!glyphs) continue;
            // When the format already matches, argb is the same surface as glyphs, which is why
            // the frees below compare the two.
            SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? glyphs
                                    : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                // Keep the stronger coverage where neighbouring pieces overlap.
                const int ox = lineX + piece.x, oy = lineSkip * static_cast<int>(li);
                for (int y = 0; y < argb->h; ++y) {
                    int ty = oy + y;
                    // Rendered glyphs may reach beyond the measured size, so rows and columns
                    // outside the surface are skipped.
                    if (ty < 0 || ty >= out->h) continue;
                    auto* src =
                        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + ty * out->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        int tx = ox + x;
                        if (tx < 0 || tx >= out->w) continue;
                        // The top byte is alpha. The pixel with the higher alpha replaces the
                        // other whole, with no blending, so a piece's transparent margin cannot
                        // erase its neighbour.
                        if ((src[x] >> 24) > (dst[tx] >> 24)) dst[tx] = src[x];
                    }
                }
                if (argb != glyphs) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

int TextRasterizer::MeasureWidth(const std::string& text, int size) {
    TTF_Font* font = FontCache::Instance().Get(size);
    return font ? Measure(font, text) : 0;
}

long long TextRasterizer::Count() { return g_count.load(); }
void TextRasterizer::ResetCount() { g_count = 0; }

}  // namespace engine::render
