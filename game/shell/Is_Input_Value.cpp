/*
 * Answers from the field's current text on each call and keeps no state.
 */
#include "game/shell/Is_Input_Value.h"

#include "engine/ui/InputField.h"

namespace Assets::Script::Utility {

bool Is_Input_Value::IsValue(const engine::InputField& input) { return !input.text().empty(); }

}  // namespace Assets::Script::Utility
