#pragma once
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A horizontal slider between minValue and maxValue. Setting the value clamps
// it (and rounds it with wholeNumbers) and raises onValueChanged when it changed.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color fillColor{0.3f, 0.6f, 1.0f, 1};
    Color backgroundColor{0.85f, 0.85f, 0.85f, 1};
    Color handleColor = Color::White();

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the track.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Where the layout's starting value lands (clamped, without an event).
    void Awake() override { SetValueWithoutNotify(value_); }

    float value_ = 0;  // declared as the layout field "value"

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("minValue", &Slider::minValue), json::Field("maxValue", &Slider::maxValue),
            json::Field("wholeNumbers", &Slider::wholeNumbers), json::Field("value", &Slider::value_),
            json::Field("interactable", &Slider::interactable), json::Field("fillColor", &Slider::fillColor),
            json::Field("backgroundColor", &Slider::backgroundColor), json::Field("handleColor", &Slider::handleColor));
    }

private:
    float Constrain(float v) const;
};

}  // namespace engine
