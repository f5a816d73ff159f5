#pragma once
#include <vector>

#include "engine/core/Random.h"

namespace Assets::Script::Utility {

// Splits a whole into random parts (the sales chart spreads a day over 24 hours).
class PortionsTools {
public:
    explicit PortionsTools(engine::Rng& rng = engine::GlobalRng()) : rng_(&rng) {}

    // `parts` whole numbers adding up to totalValue (for a total of at least
    // 0), in random order. Throws std::invalid_argument for parts <= 0.
    std::vector<int> DistributeValue(int totalValue, int parts);
    // Fisher-Yates, in place.
    void Shuffle(std::vector<int>& list);
    // `parts` floats adding up to totalValue.
    std::vector<float> DistributeValue(float totalValue, int parts);

private:
    engine::Rng* rng_;
};

}  // namespace Assets::Script::Utility
