#pragma once

namespace engine {
class Node;
}

// The phone's call for attention: the red dot, the ring and the shake. An
// offer starts it; it stops once no offer row waits in the message list.
class PhoneAlert {
public:
    // Whether a live offer row is under the message list (rows already
    // destroyed this frame do not count).
    static bool OffersWaiting(engine::Node* messageApp);
    // Rings, shakes and shows the dot.
    static void Raise(engine::Node* phone, engine::Node* redDot);
    // Stops the ring and the shake and hides the dot when no offer waits in
    // the message list (without a list nothing is known, nothing changes).
    static void QuietWhenNoOffers(engine::Node* phone, engine::Node* redDot, engine::Node* messageApp);
};
