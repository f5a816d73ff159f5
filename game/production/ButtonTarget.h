#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// Binds the button on its node to bindable methods ("Type.Method") of the
// components on `target`. Our panels live in included part files whose node
// paths are relative to where they are mounted, so a button names its target
// node the same way. Bound when the button first shows, after the listeners
// that the screens add to template copies, so those run first.
class ButtonTarget : public engine::Component {
public:
    engine::NodeRef target;
    std::vector<std::string> methods;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("target", &ButtonTarget::target),
                               engine::json::Field("methods", &ButtonTarget::methods));
    }

    void Start() override;
    void Run();
};
