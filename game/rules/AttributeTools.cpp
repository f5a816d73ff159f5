/*
 * Applies gains and losses to attribute values and holds each result within the allowed range. The
 * random forms draw an amount and pass it to the fixed form; the list forms run the single-value
 * form on each element through Each, so all paths end in Clamp. Inputs are left untouched and
 * results come back as new values.
 */
#include "game/rules/AttributeTools.h"

#include <algorithm>
#include <stdexcept>

namespace Assets::Script::Attribute {

namespace {

// Hands the second list back so that the check and the binding fit in one line at the caller.
// Surplus entries are ignored: 3 values with 5 amounts use the first 3.
const std::vector<int>& SameLength(const std::vector<int>& values, const std::vector<int>& other) {
    if (other.size() < values.size())
        throw std::invalid_argument("The second list is shorter than the list of values.");
    return other;
}

// One result per value, in order; the values stay as they are.
template <class F>
std::vector<int> Each(const std::vector<int>& values, F f) {
    std::vector<int> out;
    out.reserve(values.size());
    // The index goes along with the value so that a caller can pick the matching entry from a
    // parallel list. An empty list gives an empty result.
    for (std::size_t i = 0; i < values.size(); ++i) out.push_back(f(values[i], i));
    return out;
}

}  // namespace

// Takes a long long so that callers can pass a sum of two ints that would not fit in an int; once
// clamped, the cast back loses nothing.
int AttributeTools::Clamp(long long v) { return static_cast<int>(std::clamp<long long>(v, kMin, kMax)); }

int AttributeTools::Draw(int min, int max, engine::Rng& rng) {
    // Tested before the draw, so a refused call does not advance the generator. In a list call,
    // one bad pair throws and no partial result is returned.
    if (min > max) throw std::invalid_argument("min must not be greater than max.");
    return rng.Range(min, max);
}

std::vector<AttributeType> AttributeTools::CreateAttribute(engine::Rng& rng) {
    std::vector<AttributeType> attributes;
    // Entries are made in index order because other code finds an attribute by position, not by
    // name. Starting values run from 25 to 49.
    for (int i = 0; i < kAttributeCount; ++i)
        attributes.push_back(AttributeType{AttributeMapping(i), rng.Range(25, 50)});
    return attributes;
}

std::string AttributeTools::AttributeMapping(int index) {
    switch (index) {
        case 0: return "画技";
        case 1: return "故事";
        case 2: return "分镜";
        case 3: return "想象力";
        // ComicProduction::WorkStep reads entry 4 as the speed, so this position must not move.
        case 4: return "速度";
        // An index outside 0 to 4 gives this text instead of throwing.
        default: return "错误";
    }
}

int AttributeTools::AddAttribute(int Value, int fixedValue) {
    // Widened before adding, so a huge amount cannot wrap: 95 plus 10 gives 100, and 5 plus -10
    // gives 0.
    return Clamp(static_cast<long long>(Value) + fixedValue);
}

int AttributeTools::AddAttribute(int Value, int min, int max, engine::Rng& rng) {
    return AddAttribute(Value, Draw(min, max, rng));
}

std::vector<int> AttributeTools::AddAttributes(const std::vector<int>& Values, int fixedValue) {
    return Each(Values, [&](int v, std::size_t) { return AddAttribute(v, fixedValue); });
}

std::vector<int> AttributeTools::AddAttributes(const std::vector<int>& Values, const std::vector<int>& fixedValues) {
    const auto& f = SameLength(Values, fixedValues);
    return Each(Values, [&](int v, std::size_t i) { return AddAttribute(v, f[i]); });
}

std::vector<int> AttributeTools::AddAttributes(const std::vector<int>& Values, int min, int max, engine::Rng& rng) {
    // Draws anew for each element, so the values of one list can change by different amounts.
    return Each(Values, [&](int v, std::size_t) { return AddAttribute(v, min, max, rng); });
}

std::vector<int> AttributeTools::AddAttributes(const std::vector<int>& Values, const std::vector<int>& mins,
                                               const std::vector<int>& maxs, engine::Rng& rng) {
    // Both lengths are checked before the first draw, so a list that is too short costs no random
    // numbers.
    const auto& lo = SameLength(Values, mins);
    const auto& hi = SameLength(Values, maxs);
    return Each(Values, [&](int v, std::size_t i) { return AddAttribute(v, lo[i], hi[i], rng); });
}

int AttributeTools::DecreaseAttribute(int Value, int fixedValue) {
    // The amount is the size of the loss: 3 minus 10 gives 0, and a negative amount raises the
    // value.
    return Clamp(static_cast<long long>(Value) - fixedValue);
}

int AttributeTools::DecreaseAttribute(int Value, int min, int max, engine::Rng& rng) {
    return DecreaseAttribute(Value, Draw(min, max, rng));
}

std::vector<int> AttributeTools::DecreaseAttributes(const std::vector<int>& Values, int fixedValue) {
    return Each(Values, [&](int v, std::size_t) { return DecreaseAttribute(v, fixedValue); });
}

std::vector<int> AttributeTools::DecreaseAttributes(const std::vector<int>& Values,
                                                    const std::vector<int>& fixedValues) {
    const auto& f = SameLength(Values, fixedValues);
    return Each(Values, [&](int v, std::size_t i) { return DecreaseAttribute(v, f[i]); });
}

std::vector<int> AttributeTools::DecreaseAttributes(const std::vector<int>& Values, int min, int max,
                                                    engine::Rng& rng) {
    return Each(Values, [&](int v, std::size_t) { return DecreaseAttribute(v, min, max, rng); });
}

std::vector<int> AttributeTools::DecreaseAttributes(const std::vector<int>& Values, const std::vector<int>& min,
                                                    const std::vector<int>& max, engine::Rng& rng) {
    const auto& lo = SameLength(Values, min);
    const auto& hi = SameLength(Values, max);
    return Each(Values, [&](int v, std::size_t i) { return DecreaseAttribute(v, lo[i], hi[i], rng); });
}

// Moves a value outside the range to the nearer bound: -5 becomes 0 and 130 becomes 100.
int AttributeTools::VerifyValueLegal(int V) { return Clamp(V); }

std::vector<int> AttributeTools::VerifyValueLegal(const std::vector<int>& V) {
    return Each(V, [](int v, std::size_t) { return Clamp(v); });
}

}  // namespace Assets::Script::Attribute
