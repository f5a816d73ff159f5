#include "game/save/LoadManger.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "game/rules/ComicProduction.h"
#include "game/rules/RuleState.h"
#include "game/save/SaveData.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotReader.h"
#include "game/shell/ScreenToast.h"
#include "game/state/RestoreNotice.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"

namespace Assets::Script::Save {

LoadManger::LoadManger() : timerManager(&TimerManager::Instance()) {}

void LoadManger::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

std::optional<std::string> LoadManger::TakeLoadRequest() {
    auto& request = SaveData::Instance();
    if (!request.IsLoadSave) return std::nullopt;
    request.IsLoadSave = false;
    return request.DataPath;
}

void LoadManger::LoadSubassembly(const std::string& dataPath) {
    if (LoadSaveData(dataPath)) LoadComicPanel();
}

std::string LoadManger::LoadFailedText(const std::string& dataPath) {
    std::string text = kLoadFailed;
    text.replace(text.find("{0}"), 3, SlotNames::NameOf(dataPath));
    return text;
}

void LoadManger::Toast(const std::string& message) {
    game::shell::ScreenToast::Show(Toasts.get(), message, "LoadManger");
}

bool LoadManger::LoadSaveData(const std::string& dataPath) {
    auto read = SlotReader::Read(dataPath);
    if (!read) {
        engine::Log::Error("LoadManger: the slot \"" + dataPath + "\" is refused: " + read.problem + ".");
        Toast(LoadFailedText(dataPath));
        return false;
    }
    StopRunningGame();
    read.snapshot->Install();
    // Each screen that shows the state draws itself from the restored one.
    game::state::RestoreNotice::Announce();
    // The offers on the phone were made to the comic left behind.
    if (RenderComicPanellization) RenderComicPanellization->ClearOffers();
    return true;
}

void LoadManger::StopRunningGame() {
    // Nothing of the old game may tick into the restored one: not its comic's
    // production, nor its player's recovery or its audit.
    game::rules::ComicProduction::RemoveAll(*timerManager);
    for (const char* name : game::time::kPlayTimers) {
        if (!timerManager->IsTimerExist(name)) continue;
        timerManager->StopTimer(name);
        timerManager->UnregisterTimer(name);
    }
    // Nor may a screen run anything for it (the audit, the sale).
    game::state::RestoreNotice::Announce(game::state::RestoreNotice::Moment::BeforeInstall);
}

void LoadManger::LoadComicPanel() {
    const ComicType& comic = RuleState::Comic();
    const bool inProduction = !comic.name.empty();
    engine::NodeRef none = ComicPanel.size() > 0 ? ComicPanel[0] : engine::NodeRef();
    engine::NodeRef production = ComicPanel.size() > 1 ? ComicPanel[1] : engine::NodeRef();
    engine::NodeQuery::Show(none, !inProduction);
    engine::NodeQuery::Show(production, inProduction);
    engine::NodeQuery::Show(AbandonPit, inProduction);
    ::RenderComicPanellization* panel = RenderComicPanellization.get();
    if (inProduction && !panel) {
        engine::Log::Error("LoadManger: the production panel is missing; the restored comic is not shown.");
    } else if (panel) {
        panel->ShowRestored();
        // Its production goes on from its stage, and runs only while the clock does.
        if (inProduction)
            ExecuteOnMainThread([this] {
                if (RenderComicPanellization) RenderComicPanellization->ResumeRestored();
            });
    }
}

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::LoadManger, "LoadManger")
