#pragma once
// A comic with a publishing-house contract and one rated volume (vol 2), ready for the sale queue.
#include <memory>

#include "game/state/ComicType.h"

namespace testsupport {

inline std::shared_ptr<ComicType> SignedVolume(int costMultiplier, float rating, float buyout = 0) {
    auto comic = std::make_shared<ComicType>();
    comic->name = "样书";
    comic->vol = 2;
    comic->scalePairing.costMultiplier = costMultiplier;
    comic->agency.isSigningPhysicalBookAgency = true;
    auto& terms = comic->signingPhysicalComicBook;
    terms.publishingHouse.issuanceCapability = 0.5f;
    terms.publishingHouse.startingDivide = 0.1f;
    terms.publishingHouse.maxDivide = 0.3f;
    terms.bookDivideInto = 0.1f;
    terms.bookBuyout = buyout;
    terms.scores = {rating};
    return comic;
}

}  // namespace testsupport
