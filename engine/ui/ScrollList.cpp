#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollList::Overflow() const {
    Node* c = content.get();
    if (!c || !node()) return 0;
    Rect view = node()->WorldRect();
    Rect r = c->WorldRect();
    float extent = vertical ? r.height - view.height : r.width - view.width;
    return std::max(0.0f, extent);
}

void ScrollList::SetScrollPosition(float pixels) {
    if (std::isnan(pixels)) return;
    position_ = std::clamp(pixels, 0.0f, Overflow());
    Apply();
}

float ScrollList::normalizedPosition() const {
    float o = Overflow();
    return o > 0 ? position_ / o : 0;
}

void ScrollList::SetNormalizedPosition(float t) { SetScrollPosition(t * Overflow()); }

void ScrollList::Apply() {
    Node* c = content.get();
    if (!c) return;
    // Move the content by the change since the last apply, so whatever offset
    // the layout gave it stays its resting place.
    float delta = position_ - appliedShift_;
    if (delta == 0) return;
    RectSpec placed = c->rect();
    if (vertical) {
        placed.offsetMin.y -= delta;
        placed.offsetMax.y -= delta;
    } else {
        placed.offsetMin.x -= delta;
        placed.offsetMax.x -= delta;
    }
    c->SetRect(placed);
    appliedShift_ = position_;
}

void ScrollList::OnCloned(const Component& source, const CloneMap&) {
    const auto& o = static_cast<const ScrollList&>(source);
    position_ = o.position_;
    appliedShift_ = o.appliedShift_;
}

void ScrollList::Update() {
    // Content may shrink (rows removed): keep the position inside it.
    float o = Overflow();
    if (position_ > o) SetScrollPosition(o);
}

}  // namespace engine
