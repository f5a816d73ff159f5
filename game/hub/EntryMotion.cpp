/*
 * Slides a node from an offset to its resting place, fading it in for some clips. Play finds or
 * adds the component on the node, and Run looks up the clip and starts the tween.
 */
#include "game/hub/EntryMotion.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(EntryMotion)

namespace {

struct Move {
    const char* clip;
    float dx, dy;  // where the move starts, from the resting place
    bool fade;
};

constexpr Move kMoves[] = {
    {"小助理出现", 0, 80, true},
    {"等级飞入", 420, 0, false},
    {"小助理名字框出现", 0, 60, true},
};

}  // namespace

void EntryMotion::Play(engine::Node& node, const std::string& clip) {
    auto* motion = node.GetComponent<EntryMotion>();
    if (!motion) motion = &node.AddComponent<EntryMotion>();
    motion->Run(clip);
}

void EntryMotion::Run(const std::string& clip) {
    engine::Node* self = node();
    if (!self) return;
    // Taken once only: a restart halfway through the level badge's move would otherwise take a
    // place 210 to the side as the resting place.
    if (!rested_) {
        rest_ = self->rect();
        rested_ = true;
    }
    const Move* move = nullptr;
    for (const Move& m : kMoves)
        if (clip == m.clip) move = &m;
    if (!move) return;
    engine::Tween::Kill(tween_);
    const engine::RectSpec rest = rest_;
    const Move m = *move;
    // Both offsets shift by the same amount, so the size stays. With dx 420, t = 0 gives 420, t =
    // 0.5 gives 210 and t = 1 the resting place.
    auto apply = [self, rest, m](float t) {
        engine::RectSpec placed = rest;
        const float left = 1.0f - t;
        placed.offsetMin.x += m.dx * left;
        placed.offsetMax.x += m.dx * left;
        placed.offsetMin.y += m.dy * left;
        placed.offsetMax.y += m.dy * left;
        self->SetRect(placed);
        if (!m.fade) return;
        if (auto* image = self->GetComponent<engine::Image>()) image->color.a = t;
        for (engine::Text* label : engine::NodeQuery::InOrder<engine::Text>(*self, engine::FindMode::IncludeHidden))
            label->color.a = t;
    };
    apply(0);
    tween_ = engine::Tween::Float(*this, 0, 1, kSeconds, apply);
}
