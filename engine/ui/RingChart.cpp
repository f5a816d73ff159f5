/*
 * Computes the filled share, giving 0 for NaN or a non-positive maximum.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/RingChart.h"

namespace engine {

float RingChart::Share() const {
    if (!(max > 0) || std::isnan(value_)) return 0;
    return std::clamp(value_ / max, 0.0f, 1.0f);
}

}  // namespace engine
