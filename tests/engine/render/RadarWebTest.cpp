#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/OffscreenPresenter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

// Where the attribute radar stands: on character creation and on the player
// card (reference pixels, from the top left).
struct Placement {
    const char* screen;
    int x, y, w, h, labelSize;
};
constexpr Placement kPlacements[] = {{"character creation", 190, 300, 700, 620, 30},
                                     {"player card", 210, 860, 660, 560, 32}};

// The radar at that place, its web in white on black and no series, so every
// lit pixel near the outer ring is the ring.
std::unique_ptr<Node> AttributeRadar(const Placement& at) {
    RegisterWidgetTypes();
    const std::string json =
        R"([{"name": "Root", "children": [{"name": "Radar", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [)" +
        std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "offsetMax": [)" + std::to_string(at.x + at.w) +
        ", " + std::to_string(at.y + at.h) +
        R"(]}, "components": [{"type": "RadarChart", "indicatorNames": ["画技", "故事", "分镜", "想象力", "速度"],
                         "indicatorMax": 100, "webColor": "#ffffffff", "labelSize": )" +
        std::to_string(at.labelSize) + "}]}]}]";
    auto root = SceneLoader::Build(json, "Test", "test.json");
    if (root) root->AwakeTree();
    return root;
}

bool Lit(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return r > 60 && g > 60 && b > 60;
}

// Window pixels, one a step along the line's longer extent, whose slice
// across the line (the pixel on the line and one either side) is dark.
int Gaps(SDL_Surface* s, float x0, float y0, float x1, float y1) {
    const bool wide = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const float from = wide ? std::min(x0, x1) : std::min(y0, y1), to = wide ? std::max(x0, x1) : std::max(y0, y1);
    int gaps = 0;
    for (int m = static_cast<int>(from) + 3; m <= static_cast<int>(to) - 3; ++m) {
        const float t = ((static_cast<float>(m) + 0.5f) - (wide ? x0 : y0)) / ((wide ? x1 : y1) - (wide ? x0 : y0));
        const int across = static_cast<int>(std::floor(wide ? y0 + (y1 - y0) * t : x0 + (x1 - x0) * t));
        bool lit = false;
        for (int d = -1; d <= 1 && !lit; ++d) lit = wide ? Lit(s, m, across + d) : Lit(s, across + d, m);
        gaps += !lit;
    }
    return gaps;
}

// Each side of the outer ring is one unbroken stroke at every window size,
// also where a reference pixel is less than a window pixel.
TEST(RadarWeb, TheOuterRingHasNoGapAtAnyWindowSize) {
    const struct { int w, h; } windows[] = {{1080, 1920}, {540, 960}, {360, 640}};
    for (const auto& at : kPlacements) {
        for (const auto& window : windows) {
            auto root = AttributeRadar(at);
            ASSERT_TRUE(root);
            OffscreenPresenter out(window.w, window.h);
            ASSERT_TRUE(out.ok());
            out.Present(*root);
            SDL_Surface* s = out.surface();
            const float scale = static_cast<float>(window.w) / 1080.0f;
            // As the chart lays itself out: the labels' room off the smaller half side.
            const float cx = at.x + at.w / 2.0f, cy = at.y + at.h / 2.0f;
            const float r = std::min(at.w, at.h) / 2.0f - static_cast<float>(at.labelSize) * 2.2f;
            for (int side = 0; side < 5; ++side) {
                SCOPED_TRACE(testing::Message()
                             << at.screen << ", " << window.w << "x" << window.h << ", side " << side);
                float x0, y0, x1, y1;
                PolygonPoint(cx, cy, r, side, 5, x0, y0);
                PolygonPoint(cx, cy, r, (side + 1) % 5, 5, x1, y1);
                EXPECT_EQ(Gaps(s, x0 * scale, y0 * scale, x1 * scale, y1 * scale), 0);
            }
        }
    }
}

}  // namespace
}  // namespace engine::render
