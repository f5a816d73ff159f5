/*
 * Readies an image on waking by clamping its fill and loading its sprite, and hands the sprite on
 * to clones.
 */
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
[[maybe_unused]] const bool kTypes = RegisterWidgetTypes();
}  // namespace

// NaN is caught first because clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::Awake() {
    SetFillAmount(fillAmount);
    // A sprite that is already set wins over the path.
    if (!sprite && !spritePath.empty()) {
        sprite = LoadSprite(spritePath);
        if (!sprite) sprite = PlaceholderSprite();
    }
}

void Image::OnCloned(const Component& source, const CloneMap&) { sprite = static_cast<const Image&>(source).sprite; }

}  // namespace engine
