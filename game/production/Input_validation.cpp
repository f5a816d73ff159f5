/*
 * Empties a text input when an edit ends with too many UTF-16 units. Start attaches the check and
 * OnDestroy takes it off again.
 */
#include "game/production/Input_validation.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Input_validation)

std::size_t Input_validation::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t step = 1;
        if (lead >= 0xF0 && lead <= 0xF7) {
            // A four-byte character counts as two units, other characters as one: "漫画A" is 7 bytes
            // and 3 units. A stray byte counts as one, so the loop always moves on.
            step = 4;
            units += 2;  // beyond the basic plane: a surrogate pair
        } else {
            if (lead >= 0xE0 && lead <= 0xEF) step = 3;
            else if (lead >= 0xC0 && lead <= 0xDF) step = 2;
            units += 1;
        }
        i += step;
    }
    return units;
}

void Input_validation::Start() {
    if (!InputField) {
        engine::Log::Error("Input_validation: the text input is missing.");
        return;
    }
    bound_ = InputField;
    handle_ = InputField->onEndEdit.AddListener([this](const std::string& text) {
        if (!bound_) return;
        // A text of exactly `length` units stays; a negative `length` turns the limit off.
        if (length >= 0 && Utf16Length(text) > static_cast<std::size_t>(length)) bound_->SetText("");
    });
}

void Input_validation::OnDestroy() {
    if (bound_) bound_->onEndEdit.RemoveListener(handle_);
    bound_.reset();
}
