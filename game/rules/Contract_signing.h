#pragma once
#include <tuple>

#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// The contract panel's buttons that sign the publishing-house contract, as a
// buy-out or as a revenue share. A comic signs one such contract: once it
// has one, both buttons change nothing and pay nothing.
class Contract_signing : public engine::Component {
public:
    engine::NodeRef messageContent;  // holds the phone's offer rows

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("messageContent", &Contract_signing::messageContent));
    }

    void Buyout();
    void DivideInto();
    void InitSigningPhysicalComicBookData();

private:
    bool AlreadySigned() const;
};
