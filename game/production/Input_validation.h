#pragma once
#include <string_view>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEvent.h"

// Length guard on a text input: an edit that ends longer than `length`
// UTF-16 units leaves the input empty.
class Input_validation : public engine::Component {
public:
    engine::ComponentRef<engine::InputField> InputField;
    int length = 0;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("InputField", &Input_validation::InputField),
                               engine::json::Field("length", &Input_validation::length));
    }

    void Start() override;
    void OnDestroy() override;

    static std::size_t Utf16Length(std::string_view text);

private:
    engine::ComponentRef<engine::InputField> bound_;
    engine::ListenerHandle handle_ = 0;
};
