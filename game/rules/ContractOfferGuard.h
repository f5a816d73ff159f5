#pragma once

// The contract panel the signing buttons sit in: it knows which comic the
// offer it shows was made to. The phone's contract panel implements it.
class ContractOfferGuard {
public:
    virtual ~ContractOfferGuard() = default;
    // False, and the player told, when that comic is no longer in production.
    virtual bool MaySign() = 0;
};
