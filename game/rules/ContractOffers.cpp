#include "game/rules/ContractOffers.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

void Collect(engine::Node& node, std::vector<engine::NodeRef>& rows) {
    if (node.name() == ContractOffers::kOfferRowName) rows.push_back(node.ref());
    for (const auto& child : node.children()) Collect(*child, rows);
}

}  // namespace

void ContractOffers::DestroyOffers(engine::Node* messageContent) {
    if (!messageContent) {
        engine::Log::Error("ContractOffers: no message list to clear the offers from.");
        return;
    }
    std::vector<engine::NodeRef> rows;
    Collect(*messageContent, rows);
    for (auto& row : rows)
        if (engine::Node* n = row.get(); n && !n->destroyed()) n->Destroy();
}
