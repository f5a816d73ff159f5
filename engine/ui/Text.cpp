#include "engine/ui/Text.h"

#include "engine/ui/WidgetTypes.h"

namespace engine {

namespace {
// Any program that uses a label also gets every widget type for its layouts.
[[maybe_unused]] const bool kTypes = RegisterWidgetTypes();
}  // namespace

void Text::SetText(std::string text) { text_ = std::move(text); }

}  // namespace engine
