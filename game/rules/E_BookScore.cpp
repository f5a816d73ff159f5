/*
 * Rates the current comic and keeps its e-book score inside a window. The audit adds weighted
 * parts and luck, holds the sum within 0..100 and derives the window from it, stored both in
 * statics and in the comic. The serial's drift then moves the score by random steps and holds it
 * in that window. Because the statics serve every instance, UpdateE_BookScore has to reload them
 * when another comic becomes current without an audit.
 */
#include "game/rules/E_BookScore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/RuleState.h"

double E_BookScore::minScore = 0;
double E_BookScore::maxScore = 100;
// Both bounds stay 0 until an audit or UpdateE_BookScore fills them; a drift before that returns
// 0.
double E_BookScore::maxScoreUpperLimit = 0;
double E_BookScore::minScoreUpperLimit = 0;

E_BookScore::E_BookScore(engine::Rng& rng) : scoreUtility(rng), rng_(&rng) {}

// With attributes at 100 and pairing values at 1 the parts before luck reach 50 + 10 + 15 + 10 +
// 10 = 95. Besides returning the score, the call replaces the comic's score window.
double E_BookScore::ScoreScoringCalculations() {
    ComicType& comic = RuleState::Comic();
    double attribute = PlayerAttributeCalculations();
    double knowledge = CalculateComicScore();
    double theme = CalculateCollocation(comic.theme, comic.typePairing.themesValues, comic.typePairing.themes, 15);
    double manifestation = CalculateCollocation(comic.manifestations, comic.typePairing.styleMatchValues,
                                                comic.typePairing.styleMatchIds, 10);
    double platform = ComputingPlatformCollocation();
    double luck = rng_->Range(0, 6);
    double s = attribute + knowledge + theme + manifestation + platform + luck;
    // A table with pairing values above 1 or attributes above 100 would push
    // the score out of the range the rating and settlement rules demand.
    if (std::isnan(s)) {
        // Handled apart from the range check, because every comparison with NaN is false and the
        // clamp below would be skipped.
        engine::Log::Error("E_BookScore: the audit score is not a number; using 0.");
        s = minScore;
    } else if (s < minScore || s > maxScore) {
        engine::Log::Warning("E_BookScore: audit score " + engine::NumberText::Double(s) + " held within 0..100.");
        s = std::clamp(s, minScore, maxScore);
    }
    GenerateThrottlingScore(s);
    return s;
}

// The plain average of the first four attributes, scaled to at most 50 for values up to 100: 80,
// 60, 40 and 20 average 50 and give 25.
double E_BookScore::PlayerAttributeCalculations() {
    const auto& attributes = RuleState::Player().Attributes;
    std::vector<double> nums;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < attributes.size()) {
            nums.push_back(attributes[i].value);
        } else {
            engine::Log::Error("E_BookScore: the player has no attribute " + std::to_string(i) + "; counting it as 0.");
            // The filler keeps the list four long; a shorter one would make CalculateScore throw.
            nums.push_back(0);
        }
    }
    return CalculateScore(nums, {0.25, 0.25, 0.25, 0.25}, 50);
}

// Grades the points per unit of worldInput against the scale's cost multiplier. The division drops
// the fraction: 50 points over 20 give 2, which with a multiplier of 2 misses 3 but reaches 2, so
// the result is 5.
int E_BookScore::CalculateComicScore() {
    const ComicType& comic = RuleState::Comic();
    int q = 0;
    // A zero worldInput leaves the quotient at 0 instead of dividing by zero.
    if (comic.worldInput != 0) {
        // INT_MIN / -1 is the one quotient that does not fit.
        q = (comic.KnowledgePoints == std::numeric_limits<int>::min() && comic.worldInput == -1)
                ? std::numeric_limits<int>::max()
                : comic.KnowledgePoints / comic.worldInput;
    }
    double c = comic.scalePairing.costMultiplier;
    if (q >= 1.5 * c) return 10;
    if (q >= c) return 5;
    if (q >= 0.5 * c) return 2;
    return 0;
}

// ids and pairingValues run in parallel, and the first matching id counts. With a percentage of
// 15, a match value of 0.8 gives 12, while an id that is not listed gets the middle value 7.5.
double E_BookScore::CalculateCollocation(const MappingTable& mappingTable, const std::vector<double>& pairingValues,
                                         const std::vector<int>& ids, int percentage) {
    auto it = std::find(ids.begin(), ids.end(), mappingTable.id);
    if (it == ids.end()) return percentage * 0.5;
    auto i = static_cast<std::size_t>(it - ids.begin());
    if (i >= pairingValues.size()) {
        engine::Log::Error("E_BookScore: pairing id " + std::to_string(mappingTable.id) +
                           " has no match value; counting it as unmatched.");
        return percentage * 0.5;
    }
    return pairingValues[i] * percentage;
}

bool E_BookScore::IsCollocation(int mappingTable, const std::vector<int>& data) {
    return std::find(data.begin(), data.end(), mappingTable) != data.end();
}

// Type and theme count separately, so the result is 0, 5 or 10.
double E_BookScore::ComputingPlatformCollocation() {
    const ComicType& comic = RuleState::Comic();
    const Terrace& terrace = comic.e_Book.terrace;
    double part = 0;
    if (IsCollocation(comic.type.id, terrace.FavoriteType)) part += 5;
    if (IsCollocation(comic.theme.id, terrace.FavoriteThemes)) part += 5;
    return part;
}

double E_BookScore::CalculateScore(const std::vector<double>& nums, const std::vector<double>& weights,
                                   double overallImpact) {
    if (nums.size() != weights.size()) throw std::invalid_argument("属性值列表和权重列表长度必须一致.");
    double weightSum = 0;
    for (double w : weights) weightSum += w;
    // An exact comparison: four times 0.25 is exactly 1 in binary, but ten times 0.1 adds up to
    // slightly less and would throw.
    if (weightSum != 1.0) throw std::invalid_argument("所有权重之和必须等于1.");
    double sum = 0;
    for (std::size_t i = 0; i < nums.size(); ++i) sum += nums[i] * weights[i];
    return sum / 100 * overallImpact;
}

// The window reaches 20 below and 10 above the score, cut to 0..100: a score of 50 gives 30..60,
// 10 gives 0..20 and 95 gives 75..100.
void E_BookScore::GenerateThrottlingScore(double score) {
    if (std::isnan(score)) {
        engine::Log::Error("E_BookScore: no score window for a score that is not a number; using 0.");
        score = minScore;
    }
    double lo = static_cast<float>(score - 20);
    double hi = static_cast<float>(score + 10);
    minScoreUpperLimit = lo < minScore ? minScore : lo;
    maxScoreUpperLimit = hi > maxScore ? maxScore : hi;
    ComicType& comic = RuleState::Comic();
    // The copy in the comic is what UpdateE_BookScore reads back later.
    comic.minScoreUpperLimit = minScoreUpperLimit;
    comic.maxScoreUpperLimit = maxScoreUpperLimit;
}

// Returns the drifted score without storing it. The window's top is also the chance of a rise: a
// top of 60 means 60 percent.
float E_BookScore::IncreaseAndDecrease() {
    int a = CalculateComicScore();
    double u = rng_->NextDouble();
    float p = static_cast<float>(maxScoreUpperLimit) / 100.0f;
    // Integer division sets the limits: a grade of 10 passes 1 and 3 for a rise and 0 and 0 for a
    // fall, while a grade of 0 passes -3 and 0 for a fall.
    int d = u < p ? scoreUtility.ScoresRandom(1, a / 3) : scoreUtility.ScoresRandom((a - 10) / 3, 0);
    float v = RuleState::Comic().e_Book.score + static_cast<float>(d);
    if (minScoreUpperLimit <= v && v <= maxScoreUpperLimit) return v;
    if (v <= minScoreUpperLimit) return static_cast<float>(minScoreUpperLimit);
    return static_cast<float>(maxScoreUpperLimit);
}

void E_BookScore::UpdateE_BookScore() {
    const ComicType& comic = RuleState::Comic();
    maxScoreUpperLimit = comic.maxScoreUpperLimit;
    minScoreUpperLimit = comic.minScoreUpperLimit;
}

// AdjustForTotalSum has to run last, as it brings the rows back to totalSum. For 60 each row
// starts at 20 / 20 = 1, the gap is 57, and each gains 19 to end at 20.
std::array<double, 3> E_BookScore::GenerateScores(double totalSum, int maxDifference) {
    double r = std::fmod(totalSum, 3.0);
    double b = totalSum / 3;
    std::array<double, 3> s{(b + (r >= 1 ? 1 : 0)) / 20, (b + (r >= 2 ? 1 : 0)) / 20, (b + (r != 0 ? 1 : 0)) / 20};
    AdjustScores(s, maxDifference);
    AdjustForTotalSum(s, totalSum);
    return s;
}

void E_BookScore::AdjustScores(std::array<double, 3>& scores, double maxDifference) {
    static constexpr std::pair<int, int> kPairs[] = {{0, 1}, {1, 2}, {0, 2}};
    for (auto [i, j] : kPairs) {
        if (std::abs(scores[i] - scores[j]) > maxDifference) {
            scores[i] -= std::abs(scores[i] - scores[j]) - maxDifference;
            scores[j] += std::abs(scores[i] - scores[j]) - maxDifference;
        }
    }
}

// Adding the same amount to each row leaves the differences between them as they were.
void E_BookScore::AdjustForTotalSum(std::array<double, 3>& scores, double totalSum) {
    // Spread the gap evenly. No extra whole point on top of it: that made the
    // rows add up to one more than the score (17, 58, 77 ...).
    double d = totalSum - (scores[0] + scores[1] + scores[2]);
    for (double& s : scores) s += d / 3;
}
