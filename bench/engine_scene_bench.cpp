// Scene layer speed on a 2,000-node tree: a lookup by name, a full update
// pass (one frame of the loop, headless), and a template copy of a 50-node
// card. The update pass should stay under 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/App.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"

namespace {

struct Counter : engine::Component {
    int frames = 0;
    void Update() override { ++frames; }
};

struct CardView : engine::Component {
    engine::NodeRef icon;
    engine::NodeRef title;
    int price = 0;
    std::string caption;
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("icon", &CardView::icon), Field("title", &CardView::title),
                               Field("price", &CardView::price), Field("caption", &CardView::caption));
    }
};

}  // namespace

ENGINE_REGISTER_COMPONENT_AS(Counter, "BenchCounter")
ENGINE_REGISTER_COMPONENT_AS(CardView, "BenchCardView")

namespace {

// 40 panels of 49 nodes each plus the panels themselves: 2,000 nodes, every
// one with a component that updates; the last node is "Needle".
void BuildTree(engine::Node& root) {
    int made = 0;
    for (int p = 0; p < 40; ++p) {
        engine::Node& panel = root.AddChild("Panel" + std::to_string(p));
        panel.AddComponent<Counter>();
        ++made;
        for (int r = 0; r < 7; ++r) {
            engine::Node& row = panel.AddChild("Row" + std::to_string(r));
            row.AddComponent<Counter>();
            ++made;
            for (int c = 0; c < 6; ++c) {
                bool last = made == 1999;
                engine::Node& cell = row.AddChild(last ? "Needle" : "Cell" + std::to_string(c));
                cell.AddComponent<Counter>();
                ++made;
            }
        }
    }
}

// A card of 50 nodes: the card, 7 rows of 7 parts, a CardView on the card
// bound to two of its parts.
engine::Node& BuildCard(engine::Node& parent) {
    engine::Node& card = parent.AddChild("Card");
    for (int r = 0; r < 7; ++r) {
        engine::Node& row = card.AddChild("Row" + std::to_string(r));
        for (int c = 0; c < 6; ++c) row.AddChild("Part" + std::to_string(c)).AddComponent<Counter>();
    }
    auto& view = card.AddComponent<CardView>();
    view.icon = card.FindPath("Row0/Part0");
    view.title = card.FindPath("Row1/Part1");
    view.price = 30;
    view.caption = "新作";
    card.SetActive(false);
    return card;
}

struct World {
    engine::ManualClock clock;
    World() {
        engine::InstallClock(&clock);
        engine::SceneManager::Reset();
        BuildTree(engine::SceneManager::Root());
    }
    ~World() {
        engine::SceneManager::Reset();
        engine::InstallClock(nullptr);
    }
};

void BM_FindByName(benchmark::State& state) {
    World w;
    engine::Node& root = engine::SceneManager::Root();
    for (auto _ : state) benchmark::DoNotOptimize(root.Find("Needle"));
    if (!root.Find("Needle")) state.SkipWithError("no needle");
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

void BM_UpdatePass(benchmark::State& state) {
    World w;
    engine::App app;
    app.Frame();  // Start everything first
    int64_t t = 0;
    for (auto _ : state) {
        t += 16;
        w.clock.Set(t);
        app.Frame();
    }
}
BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);

void BM_TemplateCopy50(benchmark::State& state) {
    World w;
    engine::Node& list = engine::SceneManager::Root().AddChild("List");
    engine::Node& card = BuildCard(list);
    for (auto _ : state) {
        engine::Node* copy = engine::Instantiate(card, list);
        state.PauseTiming();
        copy->Destroy();
        engine::Node::FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateCopy50)->Unit(benchmark::kMicrosecond);

}  // namespace
