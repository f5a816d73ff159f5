#pragma once
#include "engine/core/Random.h"

namespace game::shell {

// The one source of every screen's draws. Tests and the benchmarks script it;
// otherwise it is the process's generator.
class ScreenRandom {
public:
    // Null gives the process's generator back.
    static void Use(engine::Rng* rng);
    // The source as it is now.
    static engine::Rng& Get();
    // A generator that asks Get() at every draw, for parts made before a
    // test scripts the source.
    static engine::Rng& Following();
};

}  // namespace game::shell
