#pragma once
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A ring showing one value out of `max`, filled clockwise from the top, with
// the value written in the middle when showLabel is set.
class RingChart : public Component {
public:
    float max = 100;
    float innerRatio = 0.75f;  // hole radius / ring radius
    Color ringColor{0.27f, 0.62f, 1.0f, 1};
    Color backgroundColor{0.88f, 0.88f, 0.88f, 1};
    Color labelColor{0.2f, 0.2f, 0.2f, 1};
    bool showLabel = true;
    int labelSize = 40;

    // Stored as given: Value() returns exactly what was set.
    void SetValue(float v) { value_ = v; }
    float Value() const { return value_; }
    // The share of the ring drawn, 0..1.
    float Share() const;

    float value_ = 0;  // declared as the layout field "value"

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("value", &RingChart::value_), json::Field("max", &RingChart::max),
            json::Field("innerRatio", &RingChart::innerRatio), json::Field("ringColor", &RingChart::ringColor),
            json::Field("backgroundColor", &RingChart::backgroundColor),
            json::Field("labelColor", &RingChart::labelColor), json::Field("showLabel", &RingChart::showLabel),
            json::Field("labelSize", &RingChart::labelSize));
    }
};

}  // namespace engine
