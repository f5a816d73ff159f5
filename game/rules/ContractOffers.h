#pragma once

namespace engine {
class Component;
class Node;
}  // namespace engine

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
