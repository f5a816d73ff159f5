#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Tween.h"

// The little-assistant card's entry moves: the portrait rises and fades in,
// the level badge flies in from the right, the name frame rises and fades in.
// Sits on the animated node, remembering where it rests, so a restart
// begins from the same place however often it plays.
class EntryMotion : public engine::Component {
public:
    static constexpr float kSeconds = 0.45f;

    // Starts the move that goes with the clip (unknown clips move nothing).
    static void Play(engine::Node& node, const std::string& clip);

private:
    void Run(const std::string& clip);

    bool rested_ = false;
    engine::RectSpec rest_;
    engine::Tween::Handle tween_ = 0;
};
