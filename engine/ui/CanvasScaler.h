#pragma once
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {

// How the reference canvas maps onto the screen: the scale blends the width
// ratio and the height ratio (match 0 = width only, 1 = height only, 0.5 =
// their geometric mean), as a portrait game wants on odd screens.
class CanvasScaler : public Component {
public:
    float referenceWidth = kReferenceWidth;
    float referenceHeight = kReferenceHeight;
    float matchWidthOrHeight = 0.5f;

    Vec2 referenceResolution() const { return {referenceWidth, referenceHeight}; }
    void SetReferenceResolution(Vec2 r) {
        referenceWidth = r.x;
        referenceHeight = r.y;
    }

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("referenceWidth", &CanvasScaler::referenceWidth),
                               json::Field("referenceHeight", &CanvasScaler::referenceHeight),
                               json::Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight));
    }

    float ScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
