/*
 * Keeps one process-wide clock pointer for CurrentClock; while it is null, a RealClock built on
 * first need answers, counting from its own construction.
 */
#include "engine/time/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RealClock& TheRealClock() {
    static RealClock clock;
    return clock;
}

std::atomic<Clock*> g_clock{nullptr};
}  // namespace

RealClock::RealClock() : origin_(SteadyMs()) {}
int64_t RealClock::NowMs() const { return SteadyMs() - origin_; }

Clock& CurrentClock() {
    Clock* c = g_clock.load(std::memory_order_acquire);
    return c ? *c : TheRealClock();
}

// Only the pointer is stored; the caller keeps ownership.
void InstallClock(Clock* clock) { g_clock.store(clock, std::memory_order_release); }

}  // namespace engine
