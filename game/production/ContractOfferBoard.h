#pragma once
#include "game/state/PublishingHouseType.h"
#include "game/state/Terrace.h"

// Where the production panel posts its contract offers: the phone's message
// list implements this on the node the panel names as its MessageApp.
class ContractOfferBoard {
public:
    virtual ~ContractOfferBoard() = default;
    virtual void RenderTerraceMessageList(const Terrace& terrace) = 0;
    virtual void RenderPublishingHouseMessageList(
        const Assets::Script::Publishing_house::PublishingHouseType& publishing) = 0;
    // Takes every offer off the board (a restore leaves another game's offers behind).
    virtual void ClearOffers() {}
};
