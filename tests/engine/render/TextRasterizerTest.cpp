/*
 * Checks how labels become pixels: finding a font with Chinese glyphs, breaking text into lines,
 * cutting what does not fit and colouring rich text runs. Some tests compare the lines that
 * LayoutText and FitLines produce, others examine the surface returned by
 * TextRasterizer::Rasterize, which the caller has to free. Box widths are derived from the
 * measured width of one Chinese character, so they follow whichever font is found. The font
 * override and the font cache are shared by the whole process, so a test that sets the override
 * clears it again.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/FontLocator.h"
#include "engine/render/TextRasterizer.h"
#include "support/TempPath.h"

namespace engine::render {
namespace {

struct Coverage {
    int opaque = 0;   // pixels with alpha > 128
    int reddish = 0;  // of those, clearly red
    int dark = 0;     // of those, near black
    // Starts as an empty range: with no opaque pixel, minX stays above maxX.
    int minX = 1 << 30, maxX = -1;
};

// Examines the columns from x0 up to but not including x1; a negative x1 means the full width.
// Positions are counted from the left edge of the surface, not from x0.
Coverage Measure(SDL_Surface* s, int x0 = 0, int x1 = -1) {
    Coverage c;
    if (x1 < 0) x1 = s->w;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x < x1; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // Leaves out the faint pixels at glyph edges, so they enter neither the colour tallies
            // nor the extent. An alpha of exactly 128 is skipped too.
            if (a <= 128) continue;
            ++c.opaque;
            if (r > 200 && g < 60 && b < 60) ++c.reddish;
            if (r < 60 && g < 60 && b < 60) ++c.dark;
            c.minX = std::min(c.minX, x);
            c.maxX = std::max(c.maxX, x);
        }
    }
    return c;
}

TEST(TextRasterizer, FontconfigFindsAChineseFaceThatHasTheGlyphs) {
    FontFace face = FontLocator::QueryFontconfig();
    ASSERT_TRUE(face.Found());
    TTF_Font* font = FontCache::Instance().Get(40);
    ASSERT_NE(font, nullptr);
    for (Uint32 cp : {0x6F2B, 0x753B, 0x91D1, 0x94B1, 0x3002})  // 漫 画 金 钱 。
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp;
}

TEST(TextRasterizer, ChineseLabelDrawsDistinctGlyphsNotBoxes) {
    TextStyle style;
    style.size = 48;
    style.wrap = false;
    SDL_Surface* a = TextRasterizer::Rasterize("漫", style);
    SDL_Surface* b = TextRasterizer::Rasterize("画", style);
    ASSERT_TRUE(a && b);
    Coverage ca = Measure(a), cb = Measure(b);
    // Asks for real ink first, so that a few stray pixels cannot make the comparison below pass.
    EXPECT_GT(ca.opaque, 100);
    EXPECT_GT(cb.opaque, 100);
    // Two missing-glyph boxes would be pixel-for-pixel the same.
    ASSERT_EQ(a->w * a->h, b->w * b->h);
    EXPECT_NE(0, std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h));
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

TEST(TextRasterizer, RichTextDrawsItsColouredRunInThatColour) {
    TextStyle style;
    style.size = 48;
    style.wrap = false;
    style.color = Color::Black();
    SDL_Surface* s = TextRasterizer::Rasterize("<color=#ff0000>红红</color>黑黑", style);
    ASSERT_TRUE(s);
    // Both runs have two full-width characters, so the colour changes in the middle of the
    // surface.
    Coverage left = Measure(s, 0, s->w / 2), right = Measure(s, s->w / 2, s->w);
    // Allows for blended edge pixels: of 1000 opaque ones, more than 900 must be clearly red.
    // Multiplying before dividing keeps the integer result from collapsing to zero.
    EXPECT_GT(left.reddish, left.opaque * 9 / 10);
    EXPECT_EQ(left.dark, 0);
    EXPECT_GT(right.dark, right.opaque * 9 / 10);
    EXPECT_EQ(right.reddish, 0);
    SDL_FreeSurface(s);
}

TEST(TextRasterizer, WrapsAtTheWidthAndAligns) {
    TTF_Font* font = FontCache::Instance().Get(30);
    ASSERT_NE(font, nullptr);
    int charW = 0, h = 0;
    TTF_SizeUTF8(font, "中", &charW, &h);
    // Ten Chinese characters in a box four wide: three lines.
    auto lines = LayoutText(font, {{"一二三四五六七八九十", Color::Black()}}, charW * 4 + 2);
    // Four to a line gives 4 + 4 + 2 characters. The two extra pixels in the width are slack for
    // the fourth character.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& l : lines) EXPECT_LE(l.width, charW * 4 + 2);
    // Latin breaks at spaces and keeps words whole.
    auto words = LayoutText(font, {{"comic career game", Color::Black()}}, charW * 5);
    ASSERT_GE(words.size(), 2u);
    // A search from the end that is limited to position 0 is a prefix test, so it does not matter
    // what follows the word on the line.
    EXPECT_EQ(words[0].pieces[0].text.rfind("comic", 0), 0u);
    // A forced break.
    EXPECT_EQ(LayoutText(font, {{"a\nb", Color::Black()}}, 0).size(), 2u);

    TextStyle style;
    style.size = 30;
    style.wrapWidth = charW * 4 + 2;
    style.align = TextAnchor::UpperRight;
    SDL_Surface* s = TextRasterizer::Rasterize("一二三四五", style);  // second line one character
    ASSERT_TRUE(s);
    int lineSkip = TTF_FontLineSkip(font);
    // One line skip down is where the second line begins, so this cuts away the full first line,
    // which would otherwise set minX.
    SDL_Rect second{0, lineSkip, s->w, s->h - lineSkip};
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, second.w, second.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without blending, the blit copies colour and alpha unchanged, so Measure sees the pixels as
    // they were rasterised.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, &second, part, nullptr);
    Coverage c = Measure(part);
    EXPECT_GT(c.minX, s->w / 2);  // right-aligned: the lone character sits at the right edge
    SDL_FreeSurface(part);
    SDL_FreeSurface(s);
}

TEST(TextRasterizer, MissingOverrideFontIsLoggedAndFallsBack) {
    LogCapture log;
    FontLocator::SetOverride("/no/such/font.ttf");
    FontFace face = FontLocator::Find();
    // The override is static and would outlive this test, so it is cleared here.
    FontLocator::SetOverride({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
    EXPECT_TRUE(face.Found());
}

TEST(TextRasterizer, ABrokenFontFileIsLoggedByNameAndLabelsDrawNothingButGoOn) {
    auto junk = testsupport::ProcessTempPath("not_a_font.ttf");
    { std::ofstream(junk) << "no glyphs here"; }
    // The block above has closed the stream by now, so the text is on disk before the font code
    // opens the file.
    LogCapture log;
    FontLocator::SetOverride(junk);
    // A font opened by an earlier test could still be cached; the reset makes the next lookup go
    // through the override.
    FontCache::Instance().Reset();
    TextStyle style;
    EXPECT_EQ(TextRasterizer::Rasterize("漫画", style), nullptr);
    EXPECT_FALSE(FontCache::Instance().Available());
    EXPECT_TRUE(log.Contains(LogLevel::Error, junk.string()));
    // Both steps are needed to recover: the override is cleared first, then the cache is reset so
    // that it looks for a font again. The same text must then draw.
    FontLocator::SetOverride({});
    FontCache::Instance().Reset();
    std::filesystem::remove(junk);
    SDL_Surface* s = TextRasterizer::Rasterize("漫画", style);
    EXPECT_NE(s, nullptr);
    // SDL accepts a null surface here, so this line also holds when the expectation above fails.
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine::render

namespace engine::render {
namespace {

// Puts the pieces of a line back together, so that a line split by a colour change compares as
// plain text: 一二三四 and 五… become 一二三四五….
std::string Joined(const TextLine& line) {
    std::string s;
    for (const auto& p : line.pieces) s += p.text;
    return s;
}

TEST(TextRasterizer, TextThatDoesNotFitItsBoxIsCutWithAnEllipsis) {
    TTF_Font* font = FontCache::Instance().Get(30);
    ASSERT_NE(font, nullptr);
    int charW = 0, h = 0;
    TTF_SizeUTF8(font, "中", &charW, &h);
    const int skip = TTF_FontLineSkip(font);
    // A width or height of 0 means no limit. With wrap set, the width serves both to break lines
    // and to cut them.
    struct Case {
        const char* what;
        std::string text;
        bool wrap;
        int width, height;
        std::vector<std::string> lines;  // what shows
    };
    // In a box four characters wide the ellipsis takes the place of the fourth: 一二三…. With
    // wrapping and room for two lines, ten characters are laid out as 4 + 4 + 2; the third line is
    // dropped and the second ends as 五六七…. A height of 5 is less than one line, but the first line
    // is kept all the same.
    const std::vector<Case> cases = {
        {"one line that fits", "一二三", false, charW * 4, skip, {"一二三"}},
        {"one line too long", "一二三四五六七八", false, charW * 4, skip, {"一二三…"}},
        {"wrapped, fits", "一二三四五六", true, charW * 4 + 2, skip * 2, {"一二三四", "五六"}},
        {"wrapped, a line too many", "一二三四五六七八九十", true, charW * 4 + 2, skip * 2, {"一二三四", "五六七…"}},
        {"a short box still shows a line", "一二三四五六", true, charW * 4 + 2, 5, {"一二三…"}},
        {"no box: all of it", "一二三四五六七八", false, 0, 0, {"一二三四五六七八"}},
        {"rich text keeps its colours",
         "<color=#ff0000>一二三四</color>五六七八",
         false,
         charW * 6,
         skip,
         {"一二三四五…"}},
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.size = 30;
        style.wrap = c.wrap;
        // A wrapWidth of 0 breaks no lines, so an unwrapped case keeps its text on one line and is
        // limited by fitWidth alone.
        style.wrapWidth = c.wrap ? c.width : 0;
        style.fitWidth = c.width;
        style.fitHeight = c.height;
        auto lines = LayoutText(font, ParseRichText(c.text, Color::Black()), style.wrapWidth);
        // Works in place on lines already laid out, so it has to follow LayoutText. The line skip
        // relates the box height to a number of lines.
        FitLines(font, lines, style, skip);
        std::vector<std::string> shown;
        for (const auto& l : lines) {
            shown.push_back(Joined(l));
            // The case without a box has a width of 0, which must not be taken for a limit.
            if (c.width > 0) {
                EXPECT_LE(l.width, c.width) << c.what;
            }
        }
        EXPECT_EQ(shown, c.lines) << c.what;
    }
    // The rasterised label is no wider than its box.
    TextStyle cut;
    cut.size = 30;
    cut.wrap = false;
    cut.fitWidth = charW * 4;
    cut.fitHeight = skip;
    // Nothing here calls FitLines: Rasterize has to apply the fit from the style. Uncut, the eight
    // characters would be about twice as wide as the box.
    SDL_Surface* s = TextRasterizer::Rasterize("一二三四五六七八", cut);
    ASSERT_TRUE(s);
    EXPECT_LE(s->w, charW * 4);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace engine::render
