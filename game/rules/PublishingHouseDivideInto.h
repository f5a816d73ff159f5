#pragma once

struct ComicType;

// The author's share of the revenue under a revenue-share contract.
class PublishingHouseDivideInto {
public:
    static constexpr float w1 = 0.2f, w2 = 0.2f, w3 = 0.2f, w4 = 0.2f, w5 = 0.2f;

    // Held within the house's [startingDivide, maxDivide], as the contract
    // promises; a comic without ratings keeps the starting share.
    float CalculateDivide(const ComicType& comic);

    // The share formula with the rating term lead + weight * mean rating;
    // shared with the sales system's variant.
    static float ShareWithRatingTerm(const ComicType& comic, float lead, float weight);
};
