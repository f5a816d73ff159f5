/*
 * Computes how many viewers a serial starts with and how many it gains or loses, from its score,
 * the platform's character and the player's fans. InitBasicAudience gives the base that later
 * gains and losses are scaled from, and the share functions turn viewers into subscribers and
 * fans. Fans and the current comic's book are read from RuleState at the time of the call, so
 * results depend on when it is made.
 */
#include "game/rules/AudienceCountingSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "game/rules/RuleState.h"

namespace {

float Square(float v) { return v * v; }

// Share of a count, truncated; saturates rather than overflowing.
int ShareOf(float score, double count) {
    // A score of 50 on a count of 251 gives 125.5, cut to 125.
    return engine::TruncateToInt(static_cast<float>(score / 100.0f * static_cast<float>(count)));
}

}  // namespace

// The score moves the base between a low and a high end set by character. For character 5 these
// are 50 and 50000: a score of 35 gives 50 times 5, or 250, and a score of 100 gives 50000 times
// 5, or 250000.
int AudienceCountingSystem::InitBasicAudience(float score, float character) {
    float g = Square((score - 35.0f) / 65.0f);
    float x = character / 10.0f;
    int hi = engine::TruncateToInt(x * 100000.0f);
    int lo = engine::TruncateToInt(x * 100.0f);
    float spread = static_cast<float>(static_cast<long long>(hi) - lo);
    long long base = engine::TruncateToInt(g * spread + static_cast<float>(lo));
    // Multiplied as long long, then cut back through double, so a large product saturates instead
    // of wrapping.
    long long audience = base * engine::TruncateToInt(character);
    return engine::TruncateToInt(static_cast<double>(audience));
}

// Multiplies two S-shaped curves, each running from 0 to 1 with its middle at character 0.5 or
// score 50. At both middles the result is 0.5 times 0.5, or 0.25.
float AudienceCountingSystem::ComputeInfluenceFactor(float character, float score) {
    float e1 = (character - 0.5f) * -4.0f;
    float e2 = (score / 100.0f - 0.5f) * -4.0f;
    float t1 = static_cast<float>(std::exp(static_cast<double>(e1)));
    float t2 = static_cast<float>(std::exp(static_cast<double>(e2)));
    return (1.0f / (t1 + 1.0f)) * (1.0f / (t2 + 1.0f));
}

int AudienceCountingSystem::AddAudienceCounting(float character, float score) {
    float f = ComputeInfluenceFactor(character, score);
    float v = static_cast<float>(RuleState::Player().Fans) * 0.01f +
              f * static_cast<float>(RuleState::Comic().e_Book.basicAudience);
    // With 10000 fans, a factor of 0.25 and a base of 200000, v is 100 plus 50000, and the gain is
    // 501. The cap holds only the upper side.
    return std::min(engine::TruncateToInt(v) / 100, kMaxGainPerTick);
}

int AudienceCountingSystem::ResubscriptionReat(float score, int addNumber) { return ShareOf(score, addNumber); }

int AudienceCountingSystem::PowderTransferRate(float score, int addNumber) { return ShareOf(score, addNumber); }

int AudienceCountingSystem::ResubscriptionInit(float score) {
    // Takes the share of all viewers so far, not of one tick's gain.
    return ShareOf(score, RuleState::Comic().e_Book.numberViewers);
}

int AudienceCountingSystem::DecreaseAudienceCounting(float score, float character) {
    // Mind the argument order: this method takes score first, the factor takes character first,
    // and both are floats, so a swap compiles.
    float factor = ComputeReductionFactor(character, score);
    int v = engine::TruncateToInt(factor * static_cast<float>(RuleState::Comic().e_Book.basicAudience));
    return std::min(v, kMaxGainPerTick);
}

float AudienceCountingSystem::ComputeReductionFactor(float character, float score) {
    // Both at 0 give a product of 1 and a factor of 0; character 0.5 with score 50 gives about
    // 0.865.
    double product =
        std::exp(static_cast<double>(-2.0f * character)) * std::exp(static_cast<double>(-2.0f * score / 100.0f));
    return static_cast<float>(std::max(0.0, 1.0 - product));
}

// A score of 35 gives 0 and a score of 100 gives 1.
float AudienceCountingSystem::ComputeGrowthFactor(float score) { return Square((score - 35.0f) / 65.0f); }

float AudienceCountingSystem::AudienceCountingScore(float score, bool isIncrease) {
    float g = ComputeGrowthFactor(score);
    return isIncrease ? g : 1.0f - g;
}

float AudienceCountingSystem::AudienceCountingScoreMapping(float score, bool isChanges) {
    float s = score / 100.0f;
    return isChanges ? s : 1.0f - s;
}

int AudienceCountingSystem::IncreaseDecreasePreferences(float character, float score) {
    double u = random->NextDouble();
    float p = std::clamp(score / 100.0f, 0.0f, 1.0f);
    if (p < u) return AddAudienceCounting(character, score);
    // Kept as the game has it: the decline is handed the player's fans where
    // it takes the platform's character. Nothing calls this yet.
    return DecreaseAudienceCounting(score, static_cast<float>(RuleState::Player().Fans));
}

int AudienceCountingSystem::AddSaturated(int count, int gain) {
    // Summed in 64 bits first: 2147483000 plus 500000 is then held at 2147483647.
    long long sum = static_cast<long long>(count) + gain;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
