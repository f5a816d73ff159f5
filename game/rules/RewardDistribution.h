#pragma once
#include <memory>
#include <vector>

struct ComicType;

namespace SettlementSystem {

// Pays a settlement's money, fans and knowledge points into the player state.
class RewardDistribution {
public:
    void DistributionMoney(float value);
    void DistributionFans(int value);
    void DistributionKnowledgePoints(int value);

    // Pays the three amounts for this comic unless it was paid before in
    // this process; returns whether it paid. A comic is settled once.
    bool PaySettlement(const std::shared_ptr<ComicType>& comic, float money, int fans, int knowledgePoints);
    static bool IsSettled(const std::shared_ptr<ComicType>& comic);

private:
    static std::vector<std::weak_ptr<ComicType>>& Settled();
};

}  // namespace SettlementSystem
