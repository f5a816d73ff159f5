/*
 * Picks a tone with odds set by the ratio of score to maximum, then draws a text from that tone's
 * list, or returns a fixed fallback while the list is unset or empty.
 */
#include "game/rules/ReviewGenerator.h"

#include <limits>
#include "engine/core/Log.h"

void ReviewGenerator::InitReviewGenerator(const std::vector<Comments>* negative, const std::vector<Comments>* neutral,
                                          const std::vector<Comments>* positive) {
    negativeReviews = negative;
    neutralReviews = neutral;
    positiveReviews = positive;
}

std::string ReviewGenerator::GenerateReview(float currentScore, float maxScore) {
    float r = currentScore / maxScore;
    double pNegative, pNeutral;
    // A score of 45 out of 100 gives 0.45, the middle band; the positive odds are the remainder,
    // here 0.2.
    if (r < 0.3) {
        pNegative = 0.7;
        pNeutral = 0.2;
    } else if (r < 0.7) {
        pNegative = 0.2;
        pNeutral = 0.6;
    } else {
        pNegative = 0.1;
        pNeutral = 0.2;
    }
    float u = static_cast<float>(random->NextDouble());
    if (u < pNegative) {
        engine::Log::Info("生成了差评");
        return GetRandomReview(negativeReviews);
    }
    // The same draw is tested against the running total: in the middle band 0.5 is past 0.2 but
    // below 0.8, so neutral.
    if (u < pNegative + pNeutral) {
        engine::Log::Info("生成了中评评");
        return GetRandomReview(neutralReviews);
    }
    engine::Log::Info("生成了好评");
    return GetRandomReview(positiveReviews);
}

std::string ReviewGenerator::GetRandomReview(const std::vector<Comments>* reviews) {
    if (reviews == nullptr || reviews->empty()) return "No reviews available.";
    // Range takes int bounds, hence the cap.
    int count = reviews->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
                    ? std::numeric_limits<int>::max()
                    : static_cast<int>(reviews->size());
    return (*reviews)[static_cast<std::size_t>(random->Range(0, count))].text;
}
