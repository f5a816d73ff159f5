/*
 * Turns a screen size into one scale factor, or 1 when any size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (referenceWidth <= 0 || referenceHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float lw = std::log2(screenWidth / referenceWidth);
    float lh = std::log2(screenHeight / referenceHeight);
    // A width ratio of 2 and a height ratio of 0.5 at match 0.5 average to exponent 0, so the
    // scale is 1.
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine
