#pragma once

// Settlement arithmetic: the e-book profit, the fan reward and the
// knowledge-point reward of a finished comic.
class SettlementRewardSystem {
public:
    // Shared by the two settlement screens: the profit screen computes it,
    // the reward screen reads it.
    static float eBookProfits;
    static float profitsSum;

    const float alpha = 0.6f;
    const float beta = 0.3f;

    float ComputeEBookProfit();
    int CalculateRewardFans(float score, int viewers);
    int CalculateRewardPoints(float score);
    int CalculateDynamicMaxPoints(float score);
    float ComputeTotalProfit();
    float GetEBookProfits() const { return eBookProfits; }
    float GetProfitsSum() const { return profitsSum; }
};
