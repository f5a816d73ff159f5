/*
 * Clears the phone's offer rows and finds out, by walking up the scene tree, whether a button may
 * sign.
 */
#include "game/rules/ContractOffers.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "game/rules/ContractOfferGuard.h"

void ContractOffers::DestroyOffers(engine::Node* messageContent) {
    if (!messageContent) {
        engine::Log::Error("ContractOffers: no message list to clear the offers from.");
        return;
    }
    for (engine::Node* row :
         engine::NodeQuery::NodesNamed(*messageContent, kOfferRowName, engine::FindMode::IncludeHidden))
        row->Destroy();
}

bool ContractOffers::MaySign(const engine::Component& signingButton) {
    // The walk starts at the button's own node and ends at the first guard; one higher up is not
    // asked.
    for (const engine::Node* n = signingButton.node(); n; n = n->parent())
        if (auto* guard = n->GetComponent<ContractOfferGuard>()) return guard->MaySign();
    return true;
}
