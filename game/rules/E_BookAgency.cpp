/*
 * Signs the platform contract: when the panel allows it, the current comic's flag is set and the
 * phone's offer rows go, otherwise nothing changes.
 */
#include "game/rules/E_BookAgency.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(E_BookAgency)

void E_BookAgency::IsE_BookAgency() {
    if (!ContractOffers::MaySign(*this)) return;
    RuleState::Comic().agency.isE_bookAgency = true;
    ContractOffers::DestroyOffers(messageContent.get());
}

ENGINE_BUTTON_METHOD(E_BookAgency, IsE_BookAgency);
