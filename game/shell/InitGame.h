#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/state/GameType.h"

namespace Assets::Script::World {

// The new-game scene: a fresh player, clock, money and knowledge, a 3 s
// loader, then character creation. Comics and the sale queue carry over.
class InitGame : public engine::Component {
public:
    static constexpr double kLoaderSeconds = 3.0;
    static constexpr const char* kNextScene = "CreateGamer";

    engine::NodeRef LoaderAnimation;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("LoaderAnimation", &InitGame::LoaderAnimation));
    }

    void Start() override;

    static void InitGameData();
    // The new player record; its stamina comes with InitGameData.
    static GameType InitGamer();

private:
    engine::Routine InitGameDataTiemr();
};

}  // namespace Assets::Script::World
