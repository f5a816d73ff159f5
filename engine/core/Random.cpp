/*
 * Supplies random draws from a seeded generator or from a fixed script behind one interface.
 * RangeF is built on NextDouble, so a scripted 0.5 makes RangeF(2, 4) return 3.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/NumberText.h"

namespace engine {

float Rng::RangeF(float minInclusive, float maxInclusive) {
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * NextDouble());
}

SystemRng::SystemRng() {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    gen_.seed(seq);
}

int SystemRng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1; the check above keeps its bounds in
    // order.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

double SystemRng::NextDouble() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(gen_);
}

Rng& GlobalRng() {
    // One generator per thread, so draws through it need no lock while the reference stays on the
    // thread that asked.
    static thread_local SystemRng rng;
    return rng;
}

int ScriptedRng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive || draws_.empty()) return minInclusive;
    double v = draws_.front();
    draws_.pop_front();
    int i = TruncateToInt(v);  // a scripted 1e12 or NaN must not be an undefined cast
    return std::clamp(i, minInclusive, maxExclusive - 1);
}

double ScriptedRng::NextDouble() {
    if (draws_.empty()) return 0.0;
    double v = draws_.front();
    draws_.pop_front();
    return v;
}

}  // namespace engine
