/*
 * Builds one list row per entry of the game table and turns a confirmed choice into stamina. A
 * row's listener passes its table index to Selected, which keeps it in gameIndex; Confirm hands
 * that index to the DistributeStaminaBonuses routine and clears it. The routine pays at once for a
 * game without an ad. Otherwise it requests a video, waits, plays it, and leaves the payment to
 * HandleRewardVerified.
 */
#include "game/hub/PlayeGameAPP.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/HubMessages.h"
#include "game/hub/HubTints.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenToast.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::app::PlayeGameAPP, "PlayeGameAPP")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::app::PlayeGameAPP, Confirm, "PlayeGameAPP.Confirm");

namespace Assets::Script::app {

void PlayeGameAPP::Start() {
    engine::Node* templ = gameTemplate.get();
    engine::Node* list = content.get();
    if (!templ || !list) {
        engine::Log::Error("PlayeGameAPP: the game row template or the row container is missing.");
        return;
    }
    const auto& games = JsonData::Instance().PlayerGamerDatas;
    // The row listeners hold this token beside the raw this pointer, so a press that comes after
    // the component is gone does nothing instead of reaching a dead object.
    auto life = LifeToken();
    const game::shell::RowList rowList(templ, list);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const PlayerGameData& game = games[i];
        engine::Node* row = rowList.Add(kRowName);
        if (!row) continue;
        if (auto* name = engine::NodeQuery::Named<engine::Text>(*row, kName)) name->SetText(game.text);
        if (auto* introduce = engine::NodeQuery::Named<engine::Text>(*row, kIntroduce))
            introduce->SetText(game.illustrate);
        engine::Log::Info("PlayeGameAPP: icon " + game.icon);
        game::shell::ScreenPicture::Show(engine::NodeQuery::Named<engine::Image>(*row, kIcon), game.icon);
        auto* button = game::shell::ScreenButton::Find(*row, "PlayeGameAPP: the game row");
        if (!button) continue;
        // Copied into the listener because i keeps changing as the loop runs. It is the position
        // in PlayerGamerDatas that the routine later looks up.
        const int index = static_cast<int>(i);
        button->AddListener([this, life, index] {
            if (!life.expired()) Selected(index);
        });
    }
}

void PlayeGameAPP::OnDisable() {
    // The wait before the video ends with the app: that request is over.
    video_.Abandon();
}

void PlayeGameAPP::Selected(int index) {
    engine::Node* list = content.get();
    if (!list) return;
    const int rows = game::shell::RowList::Highlight(*list, kRowName, index, game::hub::HubTints::kChosenGame);
    engine::Log::Info("PlayeGameAPP: " + std::to_string(rows) + " game rows; row " + std::to_string(index) +
                      " tinted (0, 98, 255, 255)");
    // Highlight's result serves as the row count, so the range test has to follow it. With 3 rows,
    // 0 to 2 pass; 3 is logged and gameIndex keeps its earlier value.
    if (index < 0 || index >= rows) {
        engine::Log::Error("PlayeGameAPP: game " + std::to_string(index) + " is not in the list.");
        return;
    }
    gameIndex = index;
}

void PlayeGameAPP::Confirm() {
    if (gameIndex == -1) return;
    if (video_.Pending()) {
        engine::Log::Info("PlayeGameAPP: a video is still running; the press is ignored.");
        return;
    }
    // The index goes in by value, so clearing gameIndex on the next line does not disturb the
    // routine. Another confirm then needs a new row choice, as -1 stands for no choice.
    StartRoutine(DistributeStaminaBonuses(gameIndex));
    gameIndex = -1;
}

engine::Routine PlayeGameAPP::DistributeStaminaBonuses(int index) {
    const auto& games = JsonData::Instance().PlayerGamerDatas;
    if (index < 0 || static_cast<std::size_t>(index) >= games.size()) {
        engine::Log::Error("PlayeGameAPP: game " + std::to_string(index) + " is not in the game table.");
        co_return;
    }
    const PlayerGameData game = games[static_cast<std::size_t>(index)];
    const auto& money = World::World_Data::Instance().Money;
    if (!money) {
        engine::Log::Error("PlayeGameAPP: there is no money yet.");
        co_return;
    }
    // The price is only a test: playing takes no money.
    if (money->Value() - static_cast<float>(game.buy) < 0) {
        // With 80 money and a buy of 100 the difference is -20, so the toast names the missing 20.
        // Having exactly 100 gives 0 and passes.
        game::shell::ScreenToast::Show(
            MessageContainers, game::hub::HubMessages::MoneyShort(static_cast<float>(game.buy) - money->Value()));
        co_return;
    }
    if (!game.isAd) {
        Physical.AddPhysical(game.Reply);
        game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::Gained("体力", game.Reply));
        co_return;
    }
    auto life = LifeToken();
    // Nothing is paid here: the amount reaches the player through the callback, which may run long
    // after this routine has ended and so checks the life token first.
    const bool asked = video_.Request("体力", game.Reply, RewardedVideo::kPlayGamePlacement,
                                      [this, life](const RewardedVideo::RewardInfo& reward) {
                                          if (!life.expired()) HandleRewardVerified(reward);
                                      });
    if (!asked) co_return;
    co_await engine::Wait(1.0);
    if (!video_.Play()) game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::kAdFailed);
}

void PlayeGameAPP::HandleRewardVerified(const RewardedVideo::RewardInfo& reward) {
    // An unverified reward ends silently; a verified one is paid and announced with the name and
    // amount that the reward itself carries.
    if (!reward.RewardVerify) return;
    video_.rewardDistribution.Assignment(reward.Amount, reward.Name);
    game::shell::ScreenToast::Show(MessageContainers, game::hub::HubMessages::Gained(reward.Name, reward.Amount));
}

}  // namespace Assets::Script::app
