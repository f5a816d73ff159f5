#pragma once
#include "engine/core/Random.h"
#include "game/rules/ScoreUtility.h"

struct ComicType;

// Rates a physical volume from the e-book score and draws the score of each
// sales day of a volume.
class PhysicalBookScore {
public:
    static constexpr double Alpha = 0.8;

    explicit PhysicalBookScore(engine::Rng& rng = engine::GlobalRng());

    float CalculatePhysicalBookRating(double ebookRating);
    // The score of one sales day of the comic's current volume; 0 with an
    // error line when that volume has no rating.
    float ScoreChange(const ComicType& comic);
    // The score of one sales day of a volume with this rating: a whole number
    // from rating - 20 to rating + 10.
    float ScoreAround(float rating);

    ScoreUtility scoreUtility;

private:
    engine::Rng* random;
};
