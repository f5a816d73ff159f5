// The production panel's serial on the manual clock, headless: the hub's
// production screens with the game clock, the chapter and audience timers,
// stamina rests and contract offers. Reported as in-game hours a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/data/LoadData.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/E_BookScore.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

namespace {

// Takes the place of the phone's message app: being both a Component and a ContractOfferBoard, it
// can be named in the scene text and still receive offers. Platform offers and publishing house
// offers go into the same count, and nothing is drawn.
class BenchBoard : public engine::Component, public ContractOfferBoard {
public:
    void RenderTerraceMessageList(const Terrace&) override { ++offers; }
    void RenderPublishingHouseMessageList(const Assets::Script::Publishing_house::PublishingHouseType&) override {
        ++offers;
    }
    int offers = 0;
};

const char* kScene = R"([{"name": "Canvas", "components": [{"type": "CanvasScaler"}], "children": [
  {"name": "TopBar", "children": [
    {"name": "StaminaBack", "children": [{"name": "StaminaBar", "components": [{"type": "Image"}]}]},
    {"name": "HealthText", "components": [{"type": "Text"}]}]},
  {"name": "Clock", "components": [{"type": "Button"}, {"type": "GameTimer", "Time_Text": "Canvas/ClockText"}]},
  {"name": "ClockText", "components": [{"type": "Text"}]},
  {"name": "ProductionArea", "include": "parts/ProductionPanel"},
  {"name": "PhoneArea", "children": [{"name": "MessageApp", "components": [{"type": "BenchBoard"}]}]}]}])";

constexpr int kHourMs = 300;

void ProductionSerial(benchmark::State& state) {
    // The benchmark library may call this function several times while it settles the iteration
    // count; the static makes the registration happen once per process. It must come before the
    // scene loads, because kScene names the type as a string.
    static const bool registered = engine::ComponentRegistry::Add<BenchBoard>("BenchBoard");
    (void)registered;
    engine::testing::Driver driver;
    // Only the bench's own scene comes from kScene; every other path goes to the resource store.
    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/ProductionBench") return std::string(kScene);
        return engine::Resources::Instance().ReadText(path);
    });
    engine::SystemRng rng;
    game::shell::ScreenRandom::Use(&rng);
    if (!driver.load("ProductionBench")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    LoadData loader;
    loader.Run();

    testsupport::StartNewGame(60);
    using namespace Assets::Script;
    auto& gamer = GamerData::Instance();

    const auto& json = JsonData::Instance();
    auto comic = std::make_shared<ComicType>();
    comic->name = "测速";
    // These rows exist only once loader.Run() has filled the tables. A table that is too short
    // makes at() throw here instead of letting the serial run on a bad row.
    comic->type = json.TypesMappingTables.at(0);
    comic->theme = json.ThemeMappingTables.at(0);
    comic->scale = json.ScaleMappingTables.at(1);
    comic->scalePairing = json.ScalePairs.at(1);
    comic->word = 1;
    comic->vol = 1;
    comic->Progress = 100;
    comic->worldInput = 3;  // chosen already: the investment panel does not stop the serial
    comic->comicStart = ComicStart::Published;
    comic->e_Book.terrace = json.Terraces.at(0);
    comic->e_Book.score = 60;
    comic->agency.isE_bookAgency = true;
    // Each limit is written twice, to E_BookScore's static and to the comic, so the two agree from
    // the start. The score of 60 set above lies between 40 and 80.
    comic->maxScoreUpperLimit = E_BookScore::maxScoreUpperLimit = 80;
    comic->minScoreUpperLimit = E_BookScore::minScoreUpperLimit = 40;
    ComicData::Instance().currentComic = comic;
    gamer.Game.characterStatus = CharacterStatus::Job;

    auto* panel = engine::SceneManager::FindComponent<RenderComicPanellization>();
    if (!panel) {
        state.SkipWithError("no production panel in the scene");
        return;
    }
    panel->RenderComicPanel();
    TimerManager::Instance().StartAllTimers();

    const int hoursPerStep = 24;
    int64_t hours = 0;
    for (auto _ : state) {
        // One iteration is an in-game day: 24 hours x 300 ms = 7,200 ms on the driver's clock, run
        // as fast as the code allows.
        driver.advance(static_cast<int64_t>(hoursPerStep) * kHourMs);
        hours += hoursPerStep;
    }
    // kIsRate divides the total by the measured time, which UseRealTime makes wall time: 100
    // iterations in 2 s give 2,400 / 2 = 1,200 hours a second.
    state.counters["in_game_hours_per_s"] = benchmark::Counter(static_cast<double>(hours), benchmark::Counter::kIsRate);
    // Volume and chapter packed into one figure, not a count: it starts at 101, and volume 3
    // chapter 12 reads 312. The local pointer still sees the progress because ComicData was given
    // the same object.
    state.counters["chapters"] = static_cast<double>(comic->vol * 100 + comic->word);

    TimerManager::Instance().StopAllTimers();
    // TimerManager outlives this call, so timers left registered would carry over into the next
    // one. Each name is checked first, since a run need not have created all four.
    for (const char* name : {"ComicNumber", "ComicData", "AutomaticRecovery", "Timer"})
        if (TimerManager::Instance().IsTimerExist(name)) TimerManager::Instance().UnregisterTimer(name);
    game::shell::ScreenRandom::Use(nullptr);
}
BENCHMARK(ProductionSerial)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
