#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RadarChart.h"
#include "game/rules/AttributeTools.h"
#include "game/rules/ButtonBindings.h"
#include "game/state/AttributeType.h"

namespace Assets::Script::Gamer {

// Character creation: sex and portrait from one row of sex buttons, the five
// attributes on a radar chart with a re-roll, and the name, after which the
// hub is loaded.
class CrerateGamer : public engine::Component {
public:
    static constexpr engine::Color kSelected{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color kNotSelected = engine::Color::White();
    static constexpr const char* kNextScene = "GameMain";

    std::vector<engine::ComponentRef<engine::Button>> SelectSexs;
    engine::ComponentRef<engine::InputField> Name;
    engine::ComponentRef<engine::Button> Reset;
    engine::ComponentRef<engine::RadarChart> Radar;
    ::Assets::Script::Attribute::AttributeTools AttributeTools;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("SelectSexs", &CrerateGamer::SelectSexs), Field("Name", &CrerateGamer::Name),
                               Field("Reset", &CrerateGamer::Reset), Field("Radar", &CrerateGamer::Radar));
    }

    void Start() override;
    void OnDestroy() override;

    void SelectSex();
    void RenderRadar(const std::vector<AttributeType>& attributes);
    void ResetAttribute();
    void IsNameNull();

    // A click on the sex button at position p.
    void OnSexClicked(std::size_t p);

private:
    void ApplySex(std::size_t p);

    ButtonBindings bindings_;
};

}  // namespace Assets::Script::Gamer
