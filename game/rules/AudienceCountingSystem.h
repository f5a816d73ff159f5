#pragma once
#include "engine/core/Random.h"

// Viewers, subscribers and fans of a comic running as a serial. Inputs come
// from the player's fans and the current comic's e-book publication.
class AudienceCountingSystem {
public:
    static constexpr int kMaxGainPerTick = 500000;

    explicit AudienceCountingSystem(engine::Rng& rng = engine::GlobalRng()) : random(&rng) {}

    int InitBasicAudience(float score, float character);
    int AddAudienceCounting(float character, float score);
    float ComputeInfluenceFactor(float character, float score);
    int ResubscriptionReat(float score, int addNumber);
    int PowderTransferRate(float score, int addNumber);
    int ResubscriptionInit(float score);

    int DecreaseAudienceCounting(float score, float character);
    float ComputeReductionFactor(float character, float score);
    float ComputeGrowthFactor(float score);
    float AudienceCountingScore(float score, bool isIncrease);
    float AudienceCountingScoreMapping(float score, bool isChanges);
    int IncreaseDecreasePreferences(float character, float score);

    // A count (viewers, subscribers, fans) plus a gain, held at the 32-bit
    // limits instead of wrapping.
    static int AddSaturated(int count, int gain);

private:
    engine::Rng* random;
};
