#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/FontCache.h"
#include "engine/render/OffscreenPresenter.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

Uint8 Red(SDL_Surface* s, int x, int y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return r;
}

// A black label on white at 1080 x 1920 reference pixels, framed into a
// 360 x 640 target (a third): it must look like the same label rasterised at
// a third of its size and copied pixel for pixel, not like a shrunk big one.
TEST(ScaledText, ALabelInASmallFrameKeepsItsStrokes) {
    RegisterWidgetTypes();
    ASSERT_TRUE(FontCache::Instance().Available());
    auto root = SceneLoader::Build(R"([
      {"name": "Canvas", "components": [{"type": "Image", "color": "#ffffff"}], "children": [
        {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [90, 90], "offsetMax": [990, 240]},
         "components": [{"type": "Text", "text": "签约电子书平台", "fontSize": 39, "color": "#000000", "wrap": false}]}
      ]}])",
                                   "Test", "test.json");
    ASSERT_TRUE(root);
    root->AwakeTree();
    OffscreenPresenter small(360, 640);
    ASSERT_TRUE(small.Present(*root));

    TextStyle direct;
    direct.size = 13;
    direct.color = Color::Black();
    direct.wrap = false;
    SDL_Surface* want = TextRasterizer::Rasterize("签约电子书平台", direct);
    ASSERT_TRUE(want);
    // Compare, over the label's own pixels, black-on-white with the coverage
    // of the direct rasterisation.
    long long diff = 0, ink = 0;
    for (int y = 0; y < want->h; ++y) {
        for (int x = 0; x < want->w; ++x) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(want->pixels) + y * want->pitch);
            const int alpha = static_cast<int>(row[x] >> 24);
            const int expected = 255 - alpha;
            diff += std::abs(static_cast<int>(Red(small.surface(), 30 + x, 30 + y)) - expected);
            ink += alpha;
        }
    }
    SDL_FreeSurface(want);
    ASSERT_GT(ink, 0);
    // Blending rounds a level here and there; a shrunk label is off by far more.
    EXPECT_LT(static_cast<double>(diff) / static_cast<double>(ink), 0.02);
}

}  // namespace
}  // namespace engine::render
