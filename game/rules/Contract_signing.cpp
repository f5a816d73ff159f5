/*
 * Signs the publishing-house contract of the current comic in one of two ways. Both buttons pass
 * the same two checks, wipe the old terms, write their own from the publishing house stored in the
 * comic, clear the offer rows and set the signed flag. That flag is what stops a second press at
 * the check.
 */
#include "game/rules/Contract_signing.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/RewardDistribution.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(Contract_signing)

bool Contract_signing::AlreadySigned() const {
    const ComicType& comic = RuleState::Comic();
    if (!comic.agency.isSigningPhysicalBookAgency) return false;
    engine::Log::Warning("Contract_signing: \"" + comic.name + "\" already has a publishing-house contract.");
    return true;
}

// Leaves publishingHouse as it is, because both buttons read their terms from it right after this
// reset.
void Contract_signing::InitSigningPhysicalComicBookData() {
    auto& terms = RuleState::Comic().signingPhysicalComicBook;
    terms.bookSalesValue = 0;
    terms.bookDivideInto = 0;
    terms.bookBuyout = 0;
    terms.bookPrice = 0;
    terms.scores = {};
}

void Contract_signing::Buyout() {
    if (!ContractOffers::MaySign(*this) || AlreadySigned()) return;
    InitSigningPhysicalComicBookData();
    ComicType& comic = RuleState::Comic();
    comic.signingPhysicalComicBook.bookBuyout =
        static_cast<float>(comic.signingPhysicalComicBook.publishingHouse.buyout);
    ContractOffers::DestroyOffers(messageContent.get());
    // Money changes hands at signing only for the buyout; DivideInto just records the starting
    // share.
    SettlementSystem::RewardDistribution().DistributionMoney(comic.signingPhysicalComicBook.bookBuyout);
    comic.agency.isSigningPhysicalBookAgency = true;
}

void Contract_signing::DivideInto() {
    if (!ContractOffers::MaySign(*this) || AlreadySigned()) return;
    InitSigningPhysicalComicBookData();
    ComicType& comic = RuleState::Comic();
    comic.signingPhysicalComicBook.bookDivideInto = comic.signingPhysicalComicBook.publishingHouse.startingDivide;
    ContractOffers::DestroyOffers(messageContent.get());
    comic.agency.isSigningPhysicalBookAgency = true;
}

ENGINE_BUTTON_METHOD(Contract_signing, Buyout);
ENGINE_BUTTON_METHOD(Contract_signing, DivideInto);
