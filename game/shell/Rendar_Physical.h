#pragma once
#include <functional>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Observable.h"

namespace Assets::Script::Rendering {

// The HUD's stamina bar: fill, colour by share of the maximum, and the
// percentage label; follows "Physical" on the main thread.
class Rendar_Physical : public engine::Component {
public:
    engine::ComponentRef<engine::Image> Physical;
    engine::ComponentRef<engine::Text> HealthText;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("Physical", &Rendar_Physical::Physical),
                               engine::json::Field("HealthText", &Rendar_Physical::HealthText));
    }

    void Awake() override;  // listens for restores
    void Start() override;
    void OnDestroy() override;

    // Draws a stamina value; an absent bar falls back to this panel's own.
    void RenderStaminaBar(engine::Image* staminaBar, engine::Text* healthText, float newValue);
    void ExecuteOnMainThread(std::function<void()> action);

    // Red up to a fifth of the maximum, yellow up to 70 %, green above. The
    // float share is widened before the test, so 20 of 100 is just above 0.2.
    static engine::Color StaminaColor(float ratio);
    static float MaxPhysical();

private:
    Observable::Handle StaminaObserver;
};

}  // namespace Assets::Script::Rendering
