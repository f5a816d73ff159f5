/*
 * Declares stateless helpers for attribute values, each in a single-value and mostly also a list
 * form. They return the new values and leave storing them to the caller. An amount is either fixed
 * or drawn from a range, and may be shared by a whole list or given per element.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/AttributeType.h"

namespace Assets::Script::Attribute {

// The player's five attributes: creation, names by index, and changes held
// within 0..100. Draws are from min inclusive to max exclusive; min above
// max is refused with an argument error.
class AttributeTools {
public:
    // AttributeMapping needs a name for each index below this count, and WorkStep in
    // ComicProduction refuses a player with fewer than five entries.
    static constexpr int kAttributeCount = 5;
    static constexpr int kMin = 0;
    static constexpr int kMax = 100;

    // Draws come from the shared generator unless the caller passes its own.
    static std::vector<AttributeType> CreateAttribute(engine::Rng& rng = engine::GlobalRng());
    static std::string AttributeMapping(int index);

    static int AddAttribute(int Value, int fixedValue);
    static int AddAttribute(int Value, int min, int max, engine::Rng& rng = engine::GlobalRng());
    static std::vector<int> AddAttributes(const std::vector<int>& Values, int fixedValue);
    // Amounts pair with values by index. A shorter second list throws std::invalid_argument; a
    // longer one is accepted.
    static std::vector<int> AddAttributes(const std::vector<int>& Values, const std::vector<int>& fixedValues);
    static std::vector<int> AddAttributes(const std::vector<int>& Values, int min, int max,
                                          engine::Rng& rng = engine::GlobalRng());
    // Element i draws between mins[i] and maxs[i], so each pair must be in order.
    static std::vector<int> AddAttributes(const std::vector<int>& Values, const std::vector<int>& mins,
                                          const std::vector<int>& maxs, engine::Rng& rng = engine::GlobalRng());

    // Losses are given as positive amounts, also when they are drawn from a range.
    static int DecreaseAttribute(int Value, int fixedValue);
    static int DecreaseAttribute(int Value, int min, int max, engine::Rng& rng = engine::GlobalRng());
    static std::vector<int> DecreaseAttributes(const std::vector<int>& Values, int fixedValue);
    static std::vector<int> DecreaseAttributes(const std::vector<int>& Values, const std::vector<int>& fixedValues);
    static std::vector<int> DecreaseAttributes(const std::vector<int>& Values, int min, int max,
                                               engine::Rng& rng = engine::GlobalRng());
    static std::vector<int> DecreaseAttributes(const std::vector<int>& Values, const std::vector<int>& min,
                                               const std::vector<int>& max, engine::Rng& rng = engine::GlobalRng());

    static int VerifyValueLegal(int V);
    static std::vector<int> VerifyValueLegal(const std::vector<int>& V);

private:
    static int Clamp(long long v);
    static int Draw(int min, int max, engine::Rng& rng);
};

}  // namespace Assets::Script::Attribute
