#pragma once
#include <string>
#include <vector>

#include "engine/core/Random.h"

#include "game/state/Comments.h"

// Picks one reader review: its tone by how the score stands against the best
// score, then one text of that tone.
class ReviewGenerator {
public:
    explicit ReviewGenerator(engine::Rng& rng = engine::GlobalRng()) : random(&rng) {}

    // Keeps the three lists by reference; they must outlive the generator.
    void InitReviewGenerator(const std::vector<Comments>* negativeReviews, const std::vector<Comments>* neutralReviews,
                             const std::vector<Comments>* positiveReviews);
    std::string GenerateReview(float currentScore, float maxScore);
    std::string GetRandomReview(const std::vector<Comments>* reviews);

    const std::vector<Comments>* negativeReviews = nullptr;
    const std::vector<Comments>* neutralReviews = nullptr;
    const std::vector<Comments>* positiveReviews = nullptr;

private:
    engine::Rng* random;
};
