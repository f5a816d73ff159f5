// The whole road of one comic, headless on the manual clock: a new comic,
// its outline and knowledge points, the platform audit and rating, the serial
// up to its second volume with both contracts signed on the phone, a physical
// volume rated and sold over its four days, the end and the settlement.
// Reports the wall time of one road and the in-game hours it plays per
// second of wall time; the goal is the whole road under one second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/data/LoadData.h"
#include "game/production/RenderComicPanellization.h"
#include "game/production/RoadScreens.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

namespace {

std::optional<std::string> ReadHub() {
    std::ifstream in(std::string(CC_SOURCE_DIR) + "/tests/fixtures/scenes/RoadHub.json", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void NewGame() {
    testsupport::StartNewGame(80, 100, "阿青", 2000);
    KnowledgePointManager::PersistentKnowledgePointInput = 0;
    E_BookScore::maxScoreUpperLimit = 0;
    E_BookScore::minScoreUpperLimit = 0;
}

class Road {
public:
    explicit Road(engine::testing::Driver& d) : d_(d) {}

    // The screen that did not come up, or null when the road was played to its end.
    const char* Play() {
        for (int list = 0; list < 4; ++list)
            if (!Pick(kLists[list], list == 3 ? 1 : 0)) return "the new-comic form";
        if (!d_.click("CoverButton") || !d_.click("TileTemplate") || !d_.type("NameInput", "星海漫游") ||
            !d_.click("StartButton") || !d_.click("ClockButton"))
            return "the production panel";
        if (!Until([&] { return d_.shown("KnowledgeInput"); }, 120000)) return "the knowledge-point panel";
        d_.find("Slider")->GetComponent<engine::Slider>()->SetValue(3);
        if (!d_.click("Option2") || !d_.click("ConfirmButton") || !d_.click("平台0") || !d_.click("SubmitButton"))
            return "the platform picker";
        if (!Until([&] { return d_.shown("Rating"); }, 12000) || !d_.click("ContinueButton")) return "the rating";
        if (!Sign("SignButton")) return "the platform offer";
        if (!Sign("DivideButton")) return "the house offer";
        if (!d_.click("PhoneButton") || !d_.click("PhysicalAuditButton")) return "the physical audit";
        if (!Until([&] { return d_.shown("Rating"); }, 12000) || !d_.click("ContinueButton")) return "the volume rating";
        if (!Until([&] { return !d_.shown("SalesChart"); }, 60000)) return "the sales chart";
        if (!d_.click("EndButton") || !d_.click("NextButton")) return "the summary";
        d_.advance(2500);
        if (!d_.click("NextButton")) return "the e-book settlement";
        d_.advance(2500);
        if (!d_.click("SettleButton") || !d_.shown("NewComicForm")) return "the reward screen";
        return nullptr;
    }

private:
    static constexpr const char* kLists[] = {"TypeButton", "ThemeButton", "ManifestationsButton", "ScaleButton"};

    bool Pick(const char* list, std::size_t n) {
        if (!d_.click(list)) return false;
        engine::Node* content = d_.find("OptionList")->FindPath("Content");
        if (!content || content->childCount() <= n) return false;
        content->child(n)->GetComponent<engine::Button>()->Click();
        d_.frame();
        return d_.click("SureButton");
    }
    bool Until(const std::function<bool()>& done, int64_t limitMs) {
        for (int64_t t = 0; t < limitMs && !done(); t += 300) d_.advance(300);
        return done();
    }
    // Waits for an offer, opens it and signs it with the given button.
    bool Sign(const char* button) {
        if (!Until([&] { return d_.find("消息") != nullptr; }, 600000)) return false;
        return d_.click("PhoneButton") && d_.click("消息") && d_.click("DetailsButton") && d_.click(button) &&
               d_.click("CloseButton");
    }

    engine::testing::Driver& d_;
};

void BM_RoadOfOneComic(benchmark::State& state) {
    engine::ScriptedRng rng;
    RenderComicPanellization::UseRandomSource(&rng);
    RoadScreens::UseRandomSource(&rng);
    double hours = 0;
    int64_t gameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The driver starts from an empty world: tables and state come after it.
        auto driver = std::make_unique<engine::testing::Driver>();
        LoadData loader;
        loader.Run();
        NewGame();
        engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/RoadHub") return ReadHub();
            return engine::Resources::Instance().ReadText(path);
        });
        if (!driver->load("RoadHub")) {
            state.SkipWithError("the test hub did not load");
            break;
        }
        state.ResumeTiming();
        Road road(*driver);
        if (const char* failed = road.Play()) {
            state.SkipWithError((std::string(failed) + " did not come up").c_str());
            break;
        }
        gameMs += driver->now();
        hours += static_cast<double>(driver->now()) / 300.0;
        state.PauseTiming();
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        driver.reset();
        for (const char* name : {"Process", "ComicNumber", "ComicData", "AutomaticRecovery", "Timer"})
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        state.ResumeTiming();
    }
    state.counters["game_hours"] = benchmark::Counter(hours / static_cast<double>(state.iterations()));
    state.counters["game_hours_per_s"] = benchmark::Counter(hours, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(static_cast<double>(gameMs) / 1000.0 / static_cast<double>(state.iterations()));
    RenderComicPanellization::UseRandomSource(nullptr);
    RoadScreens::UseRandomSource(nullptr);
}
BENCHMARK(BM_RoadOfOneComic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
