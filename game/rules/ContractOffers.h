#pragma once

namespace engine {
class Component;
class Node;
}  // namespace engine

// The contract panel the signing buttons sit in: it knows which comic the
// offer it shows was made to.
class ContractOfferGuard {
public:
    virtual ~ContractOfferGuard() = default;
    // False, and the player told, when that comic is no longer in production.
    virtual bool MaySign() = 0;
};

// The offer rows of the phone's message list, as the signing buttons see them.
class ContractOffers {
public:
    static constexpr const char* kOfferRowName = "消息";

    // Destroys every offer row under messageContent, at any depth, hidden ones
    // and messageContent itself included. A missing container is logged.
    static void DestroyOffers(engine::Node* messageContent);
    // Whether a signing button may sign: the nearest contract panel above it
    // decides (a button in no panel has no offer to check).
    static bool MaySign(const engine::Component& signingButton);
};
