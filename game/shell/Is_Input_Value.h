#pragma once

namespace engine {
class InputField;
}

namespace Assets::Script::Utility {

// Whether an input field holds any text. Nothing is trimmed: spaces count.
class Is_Input_Value {
public:
    static bool IsValue(const engine::InputField& input);
};

}  // namespace Assets::Script::Utility
