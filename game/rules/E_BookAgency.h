#pragma once
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// The contract panel's button that signs the platform contract.
class E_BookAgency : public engine::Component {
public:
    engine::NodeRef messageContent;  // holds the phone's offer rows

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("messageContent", &E_BookAgency::messageContent));
    }

    void IsE_BookAgency();
};
