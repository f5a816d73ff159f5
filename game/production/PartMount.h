#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// Moves its node under `into` when it wakes, keeping its place on the
// screen, so a screen kept in a part file of its own shows and hides with a
// panel of another part.
class PartMount : public engine::Component {
public:
    engine::NodeRef into;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("into", &PartMount::into)); }

    void Awake() override;
};
