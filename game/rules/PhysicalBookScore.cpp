/*
 * Turns ratings into randomised scores: the e-book score is scaled by Alpha and shifted by a small
 * random step, and day scores are drawn in a band around a volume's rating.
 */
#include "game/rules/PhysicalBookScore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/rules/RuleState.h"

PhysicalBookScore::PhysicalBookScore(engine::Rng& rng) : scoreUtility(rng), random(&rng) {}

float PhysicalBookScore::CalculatePhysicalBookRating(double ebookRating) {
    // Written as a negated range test so that NaN is refused too.
    if (!(ebookRating >= 0 && ebookRating <= 100)) throw std::invalid_argument("电子版评分必须在0到100之间。");
    int k = random->Range(-5, 5);
    float x = static_cast<float>(ebookRating * Alpha + k);
    return std::clamp(x, 0.0f, 100.0f);
}

float PhysicalBookScore::ScoreChange(const ComicType& comic) {
    const auto& scores = comic.signingPhysicalComicBook.scores;
    // Ratings start at volume 2, so volume 1 gives -1 and takes the error path.
    long long index = static_cast<long long>(comic.vol) - 2;
    if (index < 0 || index >= static_cast<long long>(scores.size())) {
        engine::Log::Error("PhysicalBookScore: volume " + std::to_string(comic.vol) +
                           " has no physical rating; no sales-day score drawn.");
        return 0.0f;
    }
    return ScoreAround(scores[static_cast<std::size_t>(index)]);
}

float PhysicalBookScore::ScoreAround(float p) {
    // A rating of 72.6 gives the bounds 52 and 82.
    int lo = engine::TruncateToInt(p - 20.0f);
    int hi = engine::TruncateToInt(p + 10.0f);
    return static_cast<float>(scoreUtility.ScoresRandom(lo, hi));
}
