#pragma once
#include "engine/core/Random.h"

// Whole random numbers within inclusive bounds, for the score rules.
class ScoreUtility {
public:
    explicit ScoreUtility(engine::Rng& rng = engine::GlobalRng()) : rng_(&rng) {}

    // Uniform from min to max, both included; an empty range (max below min)
    // gives min.
    int ScoresRandom(int min, int max);

private:
    engine::Rng* rng_;
};
