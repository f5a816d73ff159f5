#pragma once
#include "engine/core/Random.h"
#include "game/state/PublishingHouseType.h"

// Chooses the publishing house that makes an offer for a comic's score.
class PublicshingHouseCreate {
public:
    explicit PublicshingHouseCreate(engine::Rng& rng = engine::GlobalRng()) : rng_(&rng) {}

    // The house of the highest capability when any house can take the score
    // (ties drawn at random); an empty record, with an error line, otherwise.
    Assets::Script::Publishing_house::PublishingHouseType PublishingHouseMapping(float score);
    Assets::Script::Publishing_house::PublishingHouseType CreatePublishingHouse(float score);

private:
    engine::Rng* rng_;
};
