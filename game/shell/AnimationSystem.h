#pragma once
#include <string>

namespace engine {
class Text;
}

namespace Assets::Script::Utility {

// Number roll-ups on labels (the settlement count-ups).
class AnimationSystem {
public:
    // Counts the label from startValue to endValue over `duration` seconds,
    // writing each value's default float text followed by `format` (a plain
    // suffix). The last update writes endValue. The roll-up ends with the
    // label; nothing else stops it, so two on one label run side by side.
    void AnimationNumericRuns(engine::Text& text, float endValue, float startValue, float duration,
                              const std::string& format);
};

}  // namespace Assets::Script::Utility
