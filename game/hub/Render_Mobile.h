#pragma once
#include <functional>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Observable.h"

namespace Assets::Script::Rendering {

// The in-game phone's shell: opens and closes, and shows the time of day
// with its day-part icon from the clock.
class Render_Mobile : public engine::Component {
public:
    engine::ComponentRef<engine::Text> Timer;
    engine::ComponentRef<engine::Image> hours;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("Timer", &Render_Mobile::Timer), Field("hours", &Render_Mobile::hours));
    }

    void Start() override;
    void OnDestroy() override;
    // Other buttons open and close the phone too (the production panel's
    // phone button, the message app's back button), so the flag follows
    // whether the phone is shown and one press always does what it says.
    void OnEnable() override { isOpen = true; }
    void OnDisable() override { isOpen = false; }

    // The phone button: shows a hidden phone, hides a shown one.
    void OnOpen();
    void ExecuteOnMainThread(std::function<void()> action);

    // "2024-03-05-14:00" -> "14:00": the last part after "-".
    static std::string TimeOfDay(const std::string& clockText);

    bool isOpen = false;
    bool watching() const { return static_cast<bool>(callback); }

private:
    void ShowTime(const std::string& timeOfDay);

    Observable::Handle callback;
};

}  // namespace Assets::Script::Rendering
