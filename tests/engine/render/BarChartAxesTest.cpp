#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/OffscreenPresenter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

// Sales in the thousands and a score out of 100, as the sales chart shows them.
std::unique_ptr<Node> SalesDays(bool secondAxis) {
    RegisterWidgetTypes();
    const std::string json = std::string(R"([{"name": "Root", "children": [
        {"name": "Days", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 400], "offsetMax": [1080, 1400]},
         "components": [{"type": "BarChart", "categories": ["第1天", "第2天", "第3天", "第4天", "第5天"],
                         "seriesNames": ["销量", "评分"], "secondAxis": )") +
                             (secondAxis ? "true" : "false") + "}]}]}]";
    auto root = SceneLoader::Build(json, "Test", "test.json");
    if (!root) return nullptr;
    root->AwakeTree();
    auto* bars = root->Find("Days")->GetComponent<BarChart>();
    bars->SetValue(0, 0, 7229);
    bars->SetValue(0, 1, 6315);
    bars->SetValue(1, 0, 72.2);
    bars->SetValue(1, 1, 60);
    return root;
}

bool Near(const Color& c, Uint8 r, Uint8 g, Uint8 b) {
    auto close = [](float want, Uint8 got) { return std::abs(static_cast<int>(want * 255.0f + 0.5f) - got) <= 6; };
    return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

// The tallest column of pixels in the series colour inside a rect.
int TallestColumn(SDL_Surface* s, const Color& color, int x0, int y0, int w, int h) {
    int tallest = 0;
    for (int x = x0; x < x0 + w; ++x) {
        int run = 0;
        for (int y = y0; y < y0 + h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (Near(color, r, g, b)) ++run;
        }
        tallest = std::max(tallest, run);
    }
    return tallest;
}

int CountIn(SDL_Surface* s, const Color& color, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            if (Near(color, r, g, b)) ++n;
        }
    return n;
}

TEST(BarChartAxes, TheSecondSeriesGetsAScaleOfItsOwn) {
    for (bool second : {false, true}) {
        auto root = SalesDays(second);
        ASSERT_TRUE(root);
        const auto* bars = root->Find("Days")->GetComponent<BarChart>();
        EXPECT_EQ(bars->AxisMax(), 8000) << second;
        EXPECT_EQ(bars->SecondAxisMax(), second ? 80 : 8000);
        EXPECT_EQ(bars->AxisMaxFor(0), 8000);
        EXPECT_EQ(bars->AxisMaxFor(1), second ? 80 : 8000);
    }
    // A second axis over nothing still has a height; other series stay on the left.
    BarChart empty;
    empty.secondAxis = true;
    EXPECT_EQ(empty.SecondAxisMax(), 1);
    empty.SetSeries(2, "三", {30});
    EXPECT_EQ(empty.AxisMax(), 30);
    EXPECT_EQ(empty.SecondAxisMax(), 1);
}

TEST(BarChartAxes, TheScoreBarsReachAVisibleHeightOnTheRightAxis) {
    // The plot spans y 456..1344 (legend above, day labels below) and ends at
    // x 990 with a second axis; the search stops short of that axis line.
    int shared = 0, own = 0, sales = 0, rightLabelsShared = 0, rightLabelsOwn = 0;
    for (bool second : {false, true}) {
        auto root = SalesDays(second);
        ASSERT_TRUE(root);
        const auto* bars = root->Find("Days")->GetComponent<BarChart>();
        OffscreenPresenter out;
        ASSERT_TRUE(out.ok());
        out.Present(*root);
        SDL_Surface* s = out.surface();
        const int score = TallestColumn(s, bars->series[1].color, 90, 460, 890, 890);
        (second ? own : shared) = score;
        if (second) sales = TallestColumn(s, bars->series[0].color, 90, 460, 890, 890);
        (second ? rightLabelsOwn : rightLabelsShared) = CountIn(s, bars->series[1].color, 995, 430, 85, 940);
    }
    // On the sales' scale a score of 72.2 is a sliver; on its own it nearly fills the plot.
    EXPECT_LT(shared, 15);
    EXPECT_GT(own, 888 * 72.2 / 80 - 10);
    EXPECT_LT(own, 888 * 72.2 / 80 + 10);
    EXPECT_GT(sales, 888 * 7229 / 8000 - 10);
    // The right axis carries its numbers, in the score's colour, only when it is there.
    EXPECT_EQ(rightLabelsShared, 0);
    EXPECT_GT(rightLabelsOwn, 100);
}

}  // namespace
}  // namespace engine::render
