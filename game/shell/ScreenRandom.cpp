/*
 * Routes screen draws through one replaceable generator, with a proxy for holders that keep a
 * reference across a replacement.
 */
#include "game/shell/ScreenRandom.h"

namespace game::shell {

namespace {

// Not owned: whoever calls Use must keep the generator alive until it is replaced or reset with
// null.
engine::Rng*& Scripted() {
    static engine::Rng* rng = nullptr;
    return rng;
}

class FollowingRng final : public engine::Rng {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return ScreenRandom::Get().Range(minInclusive, maxExclusive);
    }
    double NextDouble() override { return ScreenRandom::Get().NextDouble(); }
    float RangeF(float minInclusive, float maxInclusive) override {
        return ScreenRandom::Get().RangeF(minInclusive, maxInclusive);
    }
};

}  // namespace

void ScreenRandom::Use(engine::Rng* rng) { Scripted() = rng; }

engine::Rng& ScreenRandom::Get() { return Scripted() ? *Scripted() : engine::GlobalRng(); }

// Must not be handed to Use: Get would return this proxy and each draw would call itself without
// end.
engine::Rng& ScreenRandom::Following() {
    static FollowingRng rng;
    return rng;
}

}  // namespace game::shell
