#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

namespace Assets::Script::Rendering {

// An on-screen console: each call adds a row copied from the template. Rows
// only accumulate.
class Render_Debug_Message : public engine::Component {
public:
    engine::NodeRef DebugMessage;  // the row template, with a label
    engine::NodeRef DebugConsole;  // the rows' container

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("DebugMessage", &Render_Debug_Message::DebugMessage),
                               engine::json::Field("DebugConsole", &Render_Debug_Message::DebugConsole));
    }

    void RenderDebugMessage(const std::string& text);
};

}  // namespace Assets::Script::Rendering
