#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/shell/SlotLoader.h"

namespace Assets::Script::Rendering {

// The hub's home view: the home picture by the player's sex, and the slot
// load the main menu asked for, behind a 3 s overlay.
class RenderMainInterface : public engine::Component {
public:
    static constexpr double kOverlaySeconds = 3.0;

    engine::ComponentRef<SlotLoader> LoadManger;
    engine::NodeRef LoadAnimation;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("LoadManger", &RenderMainInterface::LoadManger),
                               engine::json::Field("LoadAnimation", &RenderMainInterface::LoadAnimation));
    }

    // The hub lists the home view first, so it starts (and restores a
    // requested slot) before the HUD and the other screens read the state.
    void Awake() override;  // listens for restores
    void Start() override;
    // The home picture of the player's sex (again after a restore).
    void ShowHomePicture();

private:
    engine::Routine LoadGamerData(std::string dataPath);
};

}  // namespace Assets::Script::Rendering
