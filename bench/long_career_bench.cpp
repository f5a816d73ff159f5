// A long career headless on the manual clock: twenty comics one after another
// through their settlement in one game. Reports the wall time of the twenty,
// the game time they play and the resident memory after the second and after
// the twentieth comic. Goals: under 2 s, and no growth from comic to comic
// (within 5 MB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/ComicRoad.h"

namespace {

using namespace comicroad;

long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

constexpr int kComics = 20;

void BM_LongCareer(benchmark::State& state) {
    ScriptedDice dice;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = NewGameInTheHub();
        if (!driver) {
            state.SkipWithError("the test hub did not load");
            break;
        }
        state.ResumeTiming();
        Road road(*driver, "Option0");
        long afterSecond = 0;
        std::string failure;
        const auto t0 = std::chrono::steady_clock::now();
        for (int comic = 1; comic <= kComics && failure.empty(); ++comic) {
            if (const char* failed = road.Play())
                failure = "comic " + std::to_string(comic) + ": " + failed + " did not come up";
            if (comic == 2) afterSecond = ResidentKb();
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long afterLast = ResidentKb();
        state.counters["wall_s"] = wall;
        state.counters["game_days"] = static_cast<double>(driver->now()) / 300.0 / 24.0;  // an in-game hour is 300 ms
        state.counters["rss_after_2nd_MB"] = static_cast<double>(afterSecond) / 1024;
        state.counters["rss_after_20th_MB"] = static_cast<double>(afterLast) / 1024;
        state.counters["rss_growth_MB"] = static_cast<double>(afterLast - afterSecond) / 1024;
        state.PauseTiming();
        TimerManager::Instance().StopAllTimers();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongCareer)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
