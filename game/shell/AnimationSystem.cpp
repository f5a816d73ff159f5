/*
 * Animates a number on a label by giving a float tween a callback that rewrites the text at each
 * step.
 */
#include "game/shell/AnimationSystem.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace Assets::Script::Utility {

void AnimationSystem::AnimationNumericRuns(engine::Text& text, float endValue, float startValue, float duration,
                                           const std::string& format) {
    // The callback holds a checked reference, so a step without a living label writes nothing.
    engine::ComponentRef<engine::Text> label(text);
    engine::Tween::Float(text, startValue, endValue, duration, [label, format](float value) {
        if (label) label->SetText(engine::NumberText::Float(value) + format);
    });
}

}  // namespace Assets::Script::Utility
