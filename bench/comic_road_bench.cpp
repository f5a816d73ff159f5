// The whole road of one comic, headless on the manual clock: a new comic,
// its outline and knowledge points, the platform audit and rating, the serial
// up to its second volume with both contracts signed on the phone, a physical
// volume rated and sold over its four days, the end and the settlement.
// Reports the wall time of one road and the in-game hours it plays per
// second of wall time; the goal is the whole road under one second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ComicRoad.h"

namespace {

using namespace comicroad;

void BM_RoadOfOneComic(benchmark::State& state) {
    ScriptedDice dice;
    double hours = 0;
    int64_t gameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = NewGameInTheHub();
        if (!driver) {
            state.SkipWithError("the test hub did not load");
            break;
        }
        state.ResumeTiming();
        Road road(*driver);
        if (const char* failed = road.Play()) {
            state.SkipWithError((std::string(failed) + " did not come up").c_str());
            break;
        }
        gameMs += driver->now();
        hours += static_cast<double>(driver->now()) / 300.0;
        state.PauseTiming();
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        driver.reset();
        for (const char* name : {"Process", "ComicNumber", "ComicData", "AutomaticRecovery", "Timer"})
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        state.ResumeTiming();
    }
    state.counters["game_hours"] = benchmark::Counter(hours / static_cast<double>(state.iterations()));
    state.counters["game_hours_per_s"] = benchmark::Counter(hours, benchmark::Counter::kIsRate);
    state.counters["game_s"] =
        benchmark::Counter(static_cast<double>(gameMs) / 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RoadOfOneComic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
