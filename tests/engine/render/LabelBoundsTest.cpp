/*
 * Renders labels whose text is too big for their rect and counts the dark pixels that land outside
 * it. Each case becomes a one-label JSON scene on a white canvas, is drawn offscreen at two window
 * sizes, and the finished surface is scanned pixel by pixel. A second count over nearly the whole
 * frame guards against passing merely because nothing was drawn.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/OffscreenPresenter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

// True if any channel is clearly below white; the margin of 5 levels ignores slight rounding.
// Reads 32-bit pixels and does no bounds check, so x and y must lie within the surface.
bool Inked(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return r < 250 || g < 250 || b < 250;
}

// Ink outside the label's rect (in reference pixels), on a white frame.
int InkOutside(SDL_Surface* s, float scale, int x0, int y0, int x1, int y1) {
    // Window pixels are divided by the scale to get reference pixels, and one reference pixel of
    // tolerance is allowed on every side. For x0 100 and x1 500 at scale 1/3, window column 166
    // maps to 498 and is inside, while column 168 maps to 504 and counts as outside.
    int ink = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const float rx = static_cast<float>(x) / scale, ry = static_cast<float>(y) / scale;
            const bool inside = rx >= x0 - 1 && rx < x1 + 1 && ry >= y0 - 1 && ry < y1 + 1;
            if (!inside && Inked(s, x, y)) ++ink;
        }
    return ink;
}

// A platform's card: a long name on one line and a synopsis far too long for
// its three lines. Neither may draw past its rect onto the next card, at the
// reference size or in a small window.
TEST(LabelBounds, TextThatDoesNotFitStaysInsideItsRect) {
    RegisterWidgetTypes();
    ASSERT_TRUE(FontCache::Instance().Available());
    std::string synopsis;
    // Twelve repeats of 17 characters give 204, far more than three lines of a 940 wide rect can
    // hold at font size 30.
    for (int i = 0; i < 12; ++i) synopsis += "用户最多的综合漫画平台，流量巨大，";
    struct Case {
        const char* what;
        std::string text;
        bool wrap;
        const char* alignment;
        int x0, y0, x1, y1;
    };
    const std::vector<Case> cases = {
        {"a long name on one line", "星河漫读国际超级无敌综合漫画阅读平台旗舰版", false, "UpperLeft", 100, 100, 500,
         160},
        {"a long name centred", "星河漫读国际超级无敌综合漫画阅读平台旗舰版", false, "MiddleCenter", 100, 100, 500,
         160},
        {"a synopsis too long for its lines", synopsis, true, "UpperLeft", 60, 300, 1000, 420},
        {"a synopsis right and bottom", synopsis, true, "LowerRight", 60, 300, 1000, 420},
    };
    for (const auto& c : cases) {
        // The text is pasted into the JSON unescaped, so a case must not contain quotes or
        // backslashes.
        const std::string json =
            R"([{"name": "Canvas", "components": [{"type": "Image", "color": "#ffffff"}], "children": [
          {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [)" +
            std::to_string(c.x0) + ", " + std::to_string(c.y0) + R"(], "offsetMax": [)" + std::to_string(c.x1) + ", " +
            std::to_string(c.y1) + R"(]},
           "components": [{"type": "Text", "text": ")" +
            c.text + R"(", "fontSize": 30, "color": "#000000",
                           "alignment": ")" +
            c.alignment + R"(", "wrap": )" + (c.wrap ? "true" : "false") + "}]}]}]";
        auto root = SceneLoader::Build(json, "Test", "test.json");
        ASSERT_TRUE(root) << c.what;
        root->AwakeTree();
        // Both widths divide evenly into 16:9 frames, 1080 x 1920 and 360 x 640. The same tree is
        // presented at each size, so the layout may not depend on an earlier frame.
        for (const int width : {1080, 360}) {
            OffscreenPresenter out(width, width * 16 / 9);
            ASSERT_TRUE(out.Present(*root));
            const float scale = static_cast<float>(width) / 1080.0f;
            EXPECT_EQ(InkOutside(out.surface(), scale, c.x0, c.y0, c.x1, c.y1), 0) << c.what << " at " << width;
            // And the label did draw: ink inside.
            EXPECT_GT(InkOutside(out.surface(), scale, 0, 0, 0, 0), 100) << c.what << " at " << width;
        }
    }
}

}  // namespace
}  // namespace engine::render
