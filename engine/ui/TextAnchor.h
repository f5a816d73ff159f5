/*
 * Lays out the nine places a label's lines can take so that the number behind each one splits into
 * a column and a row.
 */
#pragma once
#include <array>

#include "engine/json/Fields.h"

namespace engine {

// Where a label's lines sit inside its rect.
enum class TextAnchor {
    // Both helpers need this order, three columns to a row: LowerCenter is 7, so 7 % 3 gives
    // column 1 and 7 / 3 gives row 2.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left/upper, 1 centre/middle, 2 right/lower.
inline int HorizontalPart(TextAnchor a) { return static_cast<int>(a) % 3; }
inline int VerticalPart(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace engine

template <>
struct engine::json::EnumNames<engine::TextAnchor> {
    static constexpr std::array names{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
};
