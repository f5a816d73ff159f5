#pragma once
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/ScoreUtility.h"

struct MappingTable;

// E-book score rules: the audit score, the comic's score window, the drift of
// the serial's score and the three star rows. Every instance shares the one
// window of the current comic.
class E_BookScore {
public:
    static double minScore;
    static double maxScore;
    static double maxScoreUpperLimit;
    static double minScoreUpperLimit;

    explicit E_BookScore(engine::Rng& rng = engine::GlobalRng());

    double ScoreScoringCalculations();
    double PlayerAttributeCalculations();
    int CalculateComicScore();
    double CalculateCollocation(const MappingTable& mappingTable, const std::vector<double>& pairingValues,
                                const std::vector<int>& ids, int percentage);
    bool IsCollocation(int mappingTable, const std::vector<int>& data);
    double ComputingPlatformCollocation();
    double CalculateScore(const std::vector<double>& nums, const std::vector<double>& weights, double overallImpact);
    void GenerateThrottlingScore(double score);
    float IncreaseAndDecrease();
    void UpdateE_BookScore();
    std::array<double, 3> GenerateScores(double totalSum, int maxDifference);
    void AdjustScores(std::array<double, 3>& scores, double maxDifference);
    void AdjustForTotalSum(std::array<double, 3>& scores, double totalSum);

    ScoreUtility scoreUtility;

private:
    engine::Rng* rng_;
};
