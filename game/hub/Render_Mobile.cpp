/*
 * Keeps the phone's clock label and day-part icon in step with the world timer and switches the
 * phone between shown and hidden. Start draws the current time and then watches "Timer"; later
 * changes reach ShowTime through that watch until OnDestroy removes it.
 */
#include "game/hub/Render_Mobile.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "engine/ui/Button.h"
#include "game/shell/GameTimer.h"
#include "game/shell/RaiseWhenShown.h"
#include "game/state/World_Timer.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Render_Mobile, "Render_Mobile")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Render_Mobile, OnOpen, "Render_Mobile.OnOpen");

namespace Assets::Script::Rendering {

std::string Render_Mobile::TimeOfDay(const std::string& clockText) {
    const auto dash = clockText.rfind('-');
    return dash == std::string::npos ? clockText : clockText.substr(dash + 1);
}

void Render_Mobile::Start() {
    // A held handle means the watch exists, so a second Start does not add another one.
    if (callback) return;
    // Drawn once now, so a phone opened while the clock stands shows the time.
    if (const auto& clock = World_Timer::Instance().Timer) ShowTime(TimeOfDay(clock->Value()));
    callback = World_Timer::Instance()._observable.WatchAs<std::string>(
        "Timer", [this](const std::string&, const std::string& now) { ShowTime(TimeOfDay(now)); }, LifeToken());
}

void Render_Mobile::OnDestroy() {
    if (!callback) return;
    // Asks only for an existing timer, so tearing down the phone does not depend on one still
    // being there.
    if (auto* clock = engine::ExistingInstance<World_Timer>()) clock->_observable.Unwatch("Timer", callback);
    callback.reset();
}

void Render_Mobile::ShowTime(const std::string& timeOfDay) {
    if (engine::Image* icon = hours.get()) {
        // A time without an icon is logged here, and the label below is still updated.
        try {
            icon->SetSprite(GameTimer::IsHours(timeOfDay));
        } catch (const std::exception& e) {
            engine::Log::Error("Render_Mobile: no day-part icon for \"" + timeOfDay + "\": " + e.what());
        }
    }
    if (engine::Text* label = Timer.get()) label->SetText(timeOfDay);
}

void Render_Mobile::OnOpen() {
    // Open beneath a panel opened after it, it comes forward instead.
    if (auto* panel = node() ? node()->GetComponent<RaiseWhenShown>() : nullptr; panel && isOpen && panel->covered()) {
        panel->Raise();
        return;
    }
    // The flag is flipped first, and the enable and disable handlers then set it to the same
    // value.
    isOpen = !isOpen;
    if (node()) node()->SetActive(isOpen);
}

void Render_Mobile::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

}  // namespace Assets::Script::Rendering
