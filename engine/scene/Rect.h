#pragma once

namespace engine {

// Reference pixels: the canvas is 1080 x 1920, x to the right, y downward.
struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

// A node's placement in its parent: anchors are fractions of the parent's
// rect (0,0 = top left), offsets move the anchored corners in pixels.
// Default: stretched over the whole parent.
struct RectSpec {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    bool operator==(const RectSpec&) const = default;

    // The rect inside `parent`.
    Rect Resolve(const Rect& parent) const {
        float x0 = parent.x + anchorMin.x * parent.width + offsetMin.x;
        float y0 = parent.y + anchorMin.y * parent.height + offsetMin.y;
        float x1 = parent.x + anchorMax.x * parent.width + offsetMax.x;
        float y1 = parent.y + anchorMax.y * parent.height + offsetMax.y;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

}  // namespace engine
