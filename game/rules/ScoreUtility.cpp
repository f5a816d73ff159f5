#include "game/rules/ScoreUtility.h"

#include <limits>

int ScoreUtility::ScoresRandom(int min, int max) {
    if (max < min) return min;
    if (max == std::numeric_limits<int>::max()) {
        // The exclusive end would overflow; the top value is then never drawn,
        // which no caller can tell from a saturated bound anyway.
        return rng_->Range(min, max);
    }
    return rng_->Range(min, max + 1);
}
