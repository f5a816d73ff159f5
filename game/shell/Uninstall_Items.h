#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

namespace Assets::Script::Utility {

// A button that clears a list container.
class Uninstall_Items : public engine::Component {
public:
    engine::NodeRef ContentHolder;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("ContentHolder", &Uninstall_Items::ContentHolder));
    }

    // Destroys every child of ContentHolder, last to first.
    void UninstallItems();
};

}  // namespace Assets::Script::Utility
