#pragma once
// One comic's whole road through the test hub, played by the driver: the
// new-comic form, its outline and knowledge points, the platform audit and
// rating, both contracts signed on the phone, a physical volume rated and
// sold, the end and the settlement, back at the new-comic form.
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
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/shell/GameTimer.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

namespace comicroad {

inline std::optional<std::string> ReadHub() {
    std::ifstream in(std::string(CC_SOURCE_DIR) + "/tests/fixtures/scenes/RoadHub.json", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void NewGame() {
    testsupport::StartNewGame(80, 100, "阿青", 2000);
    KnowledgePointManager::PersistentKnowledgePointInput = 0;
    E_BookScore::maxScoreUpperLimit = 0;
    E_BookScore::minScoreUpperLimit = 0;
}

// The road's panels and screens draw from a scripted source while it lives.
struct ScriptedDice {
    engine::ScriptedRng rng;
    ScriptedDice() { game::shell::ScreenRandom::Use(&rng); }
    ~ScriptedDice() { game::shell::ScreenRandom::Use(nullptr); }
    ScriptedDice(const ScriptedDice&) = delete;
    ScriptedDice& operator=(const ScriptedDice&) = delete;
};

// A new game in the test hub; null when the hub did not load.
inline std::unique_ptr<engine::testing::Driver> NewGameInTheHub() {
    // The driver starts from an empty world: tables and state come after it.
    auto driver = std::make_unique<engine::testing::Driver>();
    LoadData loader;
    loader.Run();
    NewGame();
    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/RoadHub") return ReadHub();
        return engine::Resources::Instance().ReadText(path);
    });
    if (!driver->load("RoadHub")) return nullptr;
    return driver;
}

class Road {
public:
    // `knowledge`: the knowledge-point option pressed (a long career soon
    // cannot afford the dearer ones).
    explicit Road(engine::testing::Driver& d, const char* knowledge = "Option2") : d_(d), knowledge_(knowledge) {}

    // The screen that did not come up, or null when the road was played to its end.
    const char* Play() {
        for (int list = 0; list < 4; ++list)
            if (!Pick(kLists[list], list == 3 ? 1 : 0)) return "the new-comic form";
        if (!d_.click("CoverButton") || !d_.click("TileTemplate") || !d_.type("NameInput", "星海漫游") ||
            !d_.click("StartButton") || !StartClock())
            return "the production panel";
        if (!Until([&] { return d_.shown("KnowledgeInput"); }, 120000)) return "the knowledge-point panel";
        d_.find("Slider")->GetComponent<engine::Slider>()->SetValue(3);
        if (!d_.click(knowledge_) || !d_.click("ConfirmButton") || !d_.click("平台0") || !d_.click("SubmitButton"))
            return "the platform picker";
        if (!Until([&] { return d_.shown("Rating"); }, 12000) || !d_.click("ContinueButton")) return "the rating";
        if (!Sign("SignButton")) return "the platform offer";
        if (!Sign("DivideButton")) return "the house offer";
        if (!d_.click("PhoneButton") || !d_.click("PhysicalAuditButton")) return "the physical audit";
        if (!Until([&] { return d_.shown("Rating"); }, 12000) || !d_.click("ContinueButton"))
            return "the volume rating";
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
    // The clock button toggles. A finished comic stops the clock but leaves
    // the button as running: then it takes two presses, as it does a player.
    bool StartClock() {
        engine::Node* n = d_.find("ClockButton");
        auto* clock = n ? n->GetComponent<GameTimer>() : nullptr;
        if (!clock) return false;
        if (clock->IsStartTimer() && !d_.click("ClockButton")) return false;
        return d_.click("ClockButton");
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
    const char* knowledge_;
};

}  // namespace comicroad
