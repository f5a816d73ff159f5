#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// The hub's panels share one stretch of the screen; the one the player opens
// last is drawn over the others and takes the presses. When its node is
// shown, `lift` (its own node when unset) moves up among its siblings to lie
// just under `under`, which stays above every panel (the toasts, the bars,
// the cards).
class RaiseWhenShown : public engine::Component {
public:
    engine::NodeRef lift;
    engine::NodeRef under;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("lift", &RaiseWhenShown::lift),
                               engine::json::Field("under", &RaiseWhenShown::under));
    }

    void OnEnable() override { Raise(); }

    // The panel's button in the hub's bar: a closed panel opens, one that
    // another panel covers comes forward, the one in front closes.
    void Toggle();
    void Raise();
    // A panel that another panel opened after it lies over.
    bool covered() const;

    // Brings `shown` forward when it is a panel, also when it was open already.
    static void Forward(engine::Node& shown);

private:
    engine::Node* lifted() const { return lift.get() ? lift.get() : node(); }
    engine::Node* ceiling() const;
};
