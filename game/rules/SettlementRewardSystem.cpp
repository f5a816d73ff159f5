/*
 * Computes e-book profit from subscribers, and fans and points from a score. The profits are kept
 * in statics shared by the whole process: ComputeTotalProfit copies what the last
 * ComputeEBookProfit stored, so that must run first. The fan and point rewards throw on scores
 * outside 0 to 100.
 */
#include "game/rules/SettlementRewardSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/RuleState.h"

float SettlementRewardSystem::eBookProfits = 0.0f;
float SettlementRewardSystem::profitsSum = 0.0f;

namespace {

void RequireScore(float score) {
    // The negated test also refuses NaN.
    if (!(score >= 0.0f && score <= 100.0f)) throw std::invalid_argument("Score must be between 0 and 100.");
}

}  // namespace

float SettlementRewardSystem::ComputeEBookProfit() {
    const ComicType& comic = RuleState::Comic();
    float brokerage = comic.e_Book.terrace.Brokerage;
    // A brokerage of 0.25 and 1000 subscribers give 750.
    float profit = (1.0f - brokerage) * static_cast<float>(comic.e_Book.numberSubscribers);
    if (!std::isfinite(profit)) {
        engine::Log::Error("SettlementRewardSystem: the e-book profit is not a number; using 0.");
        profit = 0.0f;
    }
    eBookProfits = profit;
    return profit;
}

int SettlementRewardSystem::CalculateRewardFans(float score, int viewers) {
    RequireScore(score);
    if (viewers < 0) throw std::invalid_argument("Viewers must be non-negative.");
    // Adding 1 makes zero viewers contribute log(1) = 0 instead of minus infinity.
    double logTerm = std::log(static_cast<double>(viewers) + 1.0) * beta;
    float scoreTerm = score / 100.0f * alpha;
    float v = static_cast<float>(logTerm + scoreTerm);
    return engine::RoundHalfEvenToInt(v);
}

int SettlementRewardSystem::CalculateDynamicMaxPoints(float score) {
    // Grows with the square of the score: 50 gives a quarter of alpha, truncated.
    return engine::TruncateToInt((score / 100.0f) * (score / 100.0f * alpha));
}

int SettlementRewardSystem::CalculateRewardPoints(float score) {
    RequireScore(score);
    return engine::TruncateToInt(std::min(alpha * score, static_cast<float>(CalculateDynamicMaxPoints(score))));
}

float SettlementRewardSystem::ComputeTotalProfit() {
    profitsSum = eBookProfits;
    return profitsSum;
}
