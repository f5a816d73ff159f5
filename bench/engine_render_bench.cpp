// A busy screen at 1080 x 1920 on the software renderer: 200 labels, 50
// images and the three charts. Reports the median time of a frame drawn in
// full and how many labels a second frame of unchanged labels rasterises (it
// should be none); what a frame costs when nothing changed (the check alone,
// nothing drawn); and a frame with one label changing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/render/OffscreenPresenter.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Node.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"

namespace {

using engine::Node;

Node& Place(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& n = parent.AddChild(name);
    engine::RectSpec r;
    r.anchorMin = r.anchorMax = {0, 0};
    r.offsetMin = {x, y};
    r.offsetMax = {x + w, y + h};
    n.SetRect(r);
    return n;
}

std::unique_ptr<Node> BusyScreen() {
    auto root = Node::NewRoot("Busy");
    root->AddComponent<engine::Image>().color = {0.95f, 0.95f, 0.95f, 1};
    const char* words[] = {"金钱：", "知识点：", "体力", "第1卷", "<color=#ff0000>1200</color>元", "构思中", "订阅数"};
    for (int i = 0; i < 200; ++i) {
        Node& n = Place(*root, "Label" + std::to_string(i), static_cast<float>((i % 4) * 270),
                        static_cast<float>((i / 4) * 38), 260, 36);
        auto& t = n.AddComponent<engine::Text>();
        t.fontSize = 26;
        t.SetText(std::string(words[i % 7]) + std::to_string(i * 37));
    }
    std::vector<engine::Sprite> sprites;
    for (int i = 0; i < 5; ++i)
        sprites.push_back(engine::SolidSprite(128, 128, 0x3366ff80u + static_cast<uint32_t>(i) * 0x10200000u));
    for (int i = 0; i < 50; ++i) {
        Node& n = Place(*root, "Image" + std::to_string(i), static_cast<float>((i % 10) * 108),
                        1000 + static_cast<float>(i / 10) * 108, 100, 100);
        auto& img = n.AddComponent<engine::Image>();
        img.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        if (i % 3 == 0) {
            img.type = engine::Image::Type::Filled;
            img.fillMethod = i % 2 ? engine::Image::FillMethod::Radial360 : engine::Image::FillMethod::Horizontal;
            img.SetFillAmount(0.6f);
        }
    }
    Place(*root, "Ring", 40, 1560, 320, 320).AddComponent<engine::RingChart>().SetValue(66);
    auto& bars = Place(*root, "Bars", 380, 1540, 680, 360).AddComponent<engine::BarChart>();
    bars.SetCategories({"第1天", "第2天", "第3天", "第4天", "第5天"});
    bars.SetSeries(0, "销量", {180, 120, 90, 150, 60});
    bars.SetSeries(1, "评分", {72.2, 65, 50, 80, 40});
    auto& radar = Place(*root, "Radar", 600, 1000, 460, 460).AddComponent<engine::RadarChart>();
    radar.SetIndicators({{"画技", 100}, {"故事", 100}, {"分镜", 100}, {"想象力", 100}, {"速度", 100}});
    for (int i = 0; i < 5; ++i) radar.SetValue("attribute", i, 30.0 + 12 * i);
    return root;
}

void BM_BusyScreenFrame(benchmark::State& state) {
    auto root = BusyScreen();
    engine::render::OffscreenPresenter out(1080, 1920);
    out.Present(*root);  // first frame rasterises every label
    const long long before = engine::render::TextRasterizer::Count();
    out.scene()->Invalidate();
    out.Present(*root);
    const long long secondFrame = engine::render::TextRasterizer::Count() - before;
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        out.scene()->Invalidate();  // drawn in full, as every frame used to be
        out.Present(*root);
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_frame_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["labels_rasterised_on_unchanged_frame"] = static_cast<double>(secondFrame);
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Nothing changed: the frame only finds that out and draws nothing.
void BM_BusyScreenUnchangedFrame(benchmark::State& state) {
    auto root = BusyScreen();
    engine::render::OffscreenPresenter out(1080, 1920);
    out.Present(*root);
    int64_t drawn = 0;
    for (auto _ : state) drawn += out.Present(*root) ? 1 : 0;
    state.counters["frames_drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_BusyScreenUnchangedFrame)->Unit(benchmark::kMillisecond);

// One label changing every frame (a count-up): one rasterisation a frame.
void BM_BusyScreenOneLabelChanging(benchmark::State& state) {
    auto root = BusyScreen();
    engine::render::OffscreenPresenter out(1080, 1920);
    auto* money = root->Find("Label0")->GetComponent<engine::Text>();
    int i = 0;
    out.Present(*root);
    for (auto _ : state) {
        money->SetText(std::to_string(++i));
        out.Present(*root);
    }
}
BENCHMARK(BM_BusyScreenOneLabelChanging)->Unit(benchmark::kMillisecond);

}  // namespace
