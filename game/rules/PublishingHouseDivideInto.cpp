/*
 * Computes a weighted factor from the ratings, the sales so far and the house's terms, and uses it
 * to move from the starting share towards the maximum.
 */
#include "game/rules/PublishingHouseDivideInto.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/rules/RuleState.h"

float PublishingHouseDivideInto::CalculateDivide(const ComicType& comic) {
    return ShareWithRatingTerm(comic, 0.0f, 1.0f);
}

float PublishingHouseDivideInto::ShareWithRatingTerm(const ComicType& comic, float lead, float weight) {
    const auto& terms = comic.signingPhysicalComicBook;
    const auto& h = terms.publishingHouse;
    // std::clamp needs ordered bounds, and a house's maximum could be below its starting share.
    float lo = std::min(h.startingDivide, h.maxDivide);
    float hi = std::max(h.startingDivide, h.maxDivide);
    if (terms.scores.empty()) {
        engine::Log::Error("PublishingHouseDivideInto: no volume rated yet; the share stays at the starting share.");
        return h.startingDivide;
    }
    float sum = 0.0f;
    for (float s : terms.scores) sum += s;
    float m = sum / static_cast<float>(terms.scores.size());
    float rating = lead + weight * m;
    float t = w1 * rating + w2 * terms.bookSalesValue;
    t = t + w3 * h.maxDivide;
    t = t + w4 * h.startingDivide;
    t = t + w5 * h.issuanceCapability;
    // With shares 0.1 and 0.3, a factor of 0.5 gives 0.2; a factor of 2 gives 0.5, held to 0.3.
    float share = h.startingDivide + (h.maxDivide - h.startingDivide) * t;
    // Tested before the clamp, which would pass NaN through.
    if (std::isnan(share)) {
        engine::Log::Error("PublishingHouseDivideInto: the share is not a number; using the starting share.");
        return h.startingDivide;
    }
    return std::clamp(share, lo, hi);
}
