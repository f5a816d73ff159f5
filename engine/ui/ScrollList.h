#pragma once
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// A clipped viewport over a taller (or wider) content node. The scroll
// position is the content's offset in pixels from its resting place, from 0
// (top) to the overflow; the content's rect is moved to match, and drawing
// is clipped to the list's rect.
class ScrollList : public Component {
public:
    NodeRef content;
    bool vertical = true;
    bool horizontal = false;
    float wheelStep = 120;  // pixels a wheel notch scrolls

    float scrollPosition() const { return position_; }
    void SetScrollPosition(float pixels);
    void ScrollBy(float pixels) { SetScrollPosition(position_ + pixels); }
    // 0 at the top (start), 1 at the bottom (end).
    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    // How far the content reaches past the viewport.
    float Overflow() const;

    void Update() override;
    // A copy's content was copied where the original had scrolled it.
    void OnCloned(const Component& source, const CloneMap& map) override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("content", &ScrollList::content), json::Field("vertical", &ScrollList::vertical),
            json::Field("horizontal", &ScrollList::horizontal), json::Field("wheelStep", &ScrollList::wheelStep));
    }

private:
    void Apply();
    float position_ = 0;
    float appliedShift_ = 0;
};

}  // namespace engine
