/*
 * Declares a component whose scene references are bound by name through Fields() and whose state
 * between presses is gameIndex plus one video request object.
 */
#pragma once
#include <cstdint>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/hub/RewardedVideo.h"
#include "game/rules/Physical.h"

namespace Assets::Script::app {

// The phone's mini-game app: one row per game; a confirmed game gives
// stamina at once, or through a rewarded video.
class PlayeGameAPP : public engine::Component {
public:
    // Given to each added row and used again by Selected to find the rows to tint. The three names
    // after it are looked up inside a row, so the template's nodes must carry them.
    static constexpr const char* kRowName = "游戏";
    static constexpr const char* kName = "名字";
    static constexpr const char* kIntroduce = "介绍";
    static constexpr const char* kIcon = "icon";

    engine::NodeRef content;
    engine::NodeRef gameTemplate;
    engine::NodeRef MessageContainers;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = PlayeGameAPP;
        return std::make_tuple(Field("content", &T::content), Field("gameTemplate", &T::gameTemplate),
                               Field("MessageContainers", &T::MessageContainers));
    }

    void Start() override;
    void OnDisable() override;

    void Selected(int index);
    void Confirm();

    // Position in the game table, or -1 while no game is chosen.
    int32_t gameIndex = -1;
    RewardedVideo& video() { return video_; }

private:
    engine::Routine DistributeStaminaBonuses(int index);
    void HandleRewardVerified(const RewardedVideo::RewardInfo& reward);

    ::Physical Physical;
    RewardedVideo video_;
};

}  // namespace Assets::Script::app
