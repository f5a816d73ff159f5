#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/ComicProduction.h"
#include "game/rules/Physical.h"

class TimerManager;

namespace Assets::Script::Rendering {

// The HUD's work/rest switch. Rest pauses the outline ("Process") and starts
// automatic recovery; work drops the recovery and resumes the outline unless
// the comic is already being published. Work status and the serial timers
// are left alone.
class Render_Toggle_stamina : public engine::Component {
public:
    static constexpr const char* kPublishingStage = game::rules::ComicProduction::kStagePublish;

    std::vector<engine::ComponentRef<engine::Image>> images;  // [0] working face, [1] resting face
    engine::ComponentRef<engine::Text> startText;             // the production panel's stage label

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("images", &Render_Toggle_stamina::images),
                               engine::json::Field("startText", &Render_Toggle_stamina::startText));
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RenderToggleStamina();
    // Back on the work face without touching a timer: a restored game has
    // no recovery running.
    void ShowWorking();
    int ToggleIndex() const { return toggleIndex; }

private:
    void ShowFace(std::size_t shown, std::size_t hidden);

    TimerManager* gameTimer = nullptr;
    ::Physical physical;
    int toggleIndex = 0;
    bool ready_ = false;
};

}  // namespace Assets::Script::Rendering
