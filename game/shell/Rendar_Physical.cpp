/*
 * Draws a stamina value as a bar's fill and colour and as a percentage. Start takes the first
 * value from the player record and then watches the "Physical" key for later ones; the notice set
 * up in Awake redraws from the record after a restore. Watcher updates go through the main thread
 * before they touch a widget, and OnDestroy takes the watcher back.
 */
#include "game/shell/Rendar_Physical.h"

#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "game/shell/SceneParts.h"
#include "game/state/GamerData.h"
#include "game/state/RestoreNotice.h"

namespace Assets::Script::Rendering {

engine::Color Rendar_Physical::StaminaColor(float ratio) {
    const double r = ratio;
    // Both bounds are inclusive, but compared as doubles: 70 of 100 is a float just under 0.7 and
    // stays yellow.
    if (r <= 0.2) return engine::Color::Red();
    if (r <= 0.7) return engine::Color::Yellow();
    return engine::Color::Green();
}

float Rendar_Physical::MaxPhysical() { return GamerData::Instance().Game.MaxPhysical; }

// The life token ties the action to this panel, because the action captures this and may run
// later.
void Rendar_Physical::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

void Rendar_Physical::RenderStaminaBar(engine::Image* staminaBar, engine::Text* healthText, float newValue) {
    if (!staminaBar) staminaBar = Physical.get();
    if (!staminaBar) return;
    // With a maximum of 100, a value of 45 fills 0.45 of the bar, in yellow, and the label reads
    // 45.0%.
    const float ratio = newValue / MaxPhysical();
    staminaBar->SetColor(StaminaColor(ratio));
    staminaBar->SetFillAmount(ratio);
    if (healthText) healthText->SetText(engine::NumberText::F1(ratio * 100.0f) + "%");
}

void Rendar_Physical::Awake() {
    game::state::RestoreNotice::Listen(LifeToken(), [this] {
        const auto& stamina = GamerData::Instance().Game.Physical;
        if (stamina) RenderStaminaBar(nullptr, HealthText.get(), stamina->Value());
    });
}

void Rendar_Physical::Start() {
    if (!game::shell::SceneParts::Check("Rendar_Physical", {{"Physical", static_cast<bool>(Physical)},
                                                            {"HealthText", static_cast<bool>(HealthText)}}))
        return;
    // A layout cannot name the image type (its key is the component's).
    Physical->type = engine::Image::Type::Filled;
    auto& gamer = GamerData::Instance();
    // The record may hold no stamina value yet; the bar is then first drawn by a later change or
    // restore.
    if (gamer.Game.Physical) RenderStaminaBar(Physical.get(), HealthText.get(), gamer.Game.Physical->Value());
    StaminaObserver = gamer._observable.WatchAs<float>("Physical", [this](float, float now) {
        ExecuteOnMainThread([this, now] { RenderStaminaBar(Physical.get(), HealthText.get(), now); });
    });
}

void Rendar_Physical::OnDestroy() {
    if (auto* gamer = engine::ExistingInstance<GamerData>(); gamer && StaminaObserver)
        gamer->_observable.Unwatch("Physical", StaminaObserver);
    StaminaObserver.reset();
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Rendar_Physical, "Rendar_Physical")
