/*
 * Splits a total into random shares with the generator given at construction. The int version
 * hands out units one by one and then calls Shuffle; the float version cuts slices off what is
 * left and gives the remainder to the last place.
 */
#include "game/state/PortionsTools.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Assets::Script::Utility {

namespace {
const char* const kNoParts = "Number of parts must be greater than zero.";
}

std::vector<int> PortionsTools::DistributeValue(int totalValue, int parts) {
    if (parts <= 0) throw std::invalid_argument(kNoParts);
    std::vector<int> result(static_cast<std::size_t>(parts), 0);
    engine::Rng& rng = *rng_;
    engine::Log::Info("Total Value: " + std::to_string(totalValue) + ", Parts: " + std::to_string(parts));
    if (totalValue == 0) {
        engine::Log::Info("Total value is 0, returning all zeros.");
        return result;
    }
    // One draw per unit, so the cost grows with totalValue; the sum is exact because each draw
    // adds one to one slot.
    for (int unit = 0; unit < totalValue; ++unit) result[static_cast<std::size_t>(rng.Range(0, parts))] += 1;
    Shuffle(result);
    std::string joined;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i) joined += ", ";
        joined += std::to_string(result[i]);
    }
    engine::Log::Info("最终结果: " + joined);
    return result;
}

void PortionsTools::Shuffle(std::vector<int>& list) {
    engine::Rng& rng = *rng_;
    std::size_t n = list.size();
    while (n > 1) {
        // k may be the last open index itself, so an element can stay where it is.
        auto k = static_cast<std::size_t>(rng.Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

std::vector<float> PortionsTools::DistributeValue(float totalValue, int parts) {
    if (parts <= 0) throw std::invalid_argument(kNoParts);
    std::vector<float> result;
    result.reserve(static_cast<std::size_t>(parts));
    for (int r = parts - 1; r > 0; --r) {
        // With 10 over 3 parts the first draw is bounded by 10 - 2 + 1 = 9; if it gives 4, the
        // second is bounded by 6 - 1 + 1 = 6.
        float v = rng_->RangeF(0.0f, totalValue - static_cast<float>(r) + 1.0f);
        result.push_back(v);
        totalValue -= v;
    }
    result.push_back(totalValue);
    return result;
}

}  // namespace Assets::Script::Utility
