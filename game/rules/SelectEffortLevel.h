#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "game/rules/ButtonBindings.h"

// The two effort-level buttons: selects[0] leisurely, selects[1] assiduous.
// The level in force is tinted, from the hub's start on.
class SelectEffortLevel : public engine::Component {
public:
    static constexpr engine::Color kHighlight{9.0f / 255.0f, 1.0f, 207.0f / 255.0f, 1.0f};

    std::vector<engine::ComponentRef<engine::Button>> selects;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("selects", &SelectEffortLevel::selects));
    }

    void Awake() override;  // listens for restores
    void Start() override;
    void OnDestroy() override;

    void SelectLetItRot();
    void SelectFortItRot();
    // Marks the level in force (a restore may bring another).
    void ShowRestored();

private:
    void Choose(std::size_t highlighted);

    ButtonBindings bindings_;
};
