/*
 * Keeps the slider's value within its limits and converts it to and from a track position. Both
 * setters go through Constrain, and only SetValue raises the event.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
[[maybe_unused]] const bool kTypes = RegisterWidgetTypes();
}  // namespace

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through clamp unchanged.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

void Slider::SetValue(float v) {
    float next = Constrain(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke("slider value changed", value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: 2.5 between 10 and 0 gives 0.75.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
