// The start-up pass over the shipped content, against just reading the bytes
// of the same files. Goal: the pass takes under 5 times the plain read.
// Pictures and songs decode on first use; what that costs is measured apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/data/LoadData.h"

namespace {

// Every file the pass reads: the tables, the listed folders, the logos, the packs and their songs.
std::vector<const engine::AssetEntry*> FilesOfThePass(const engine::Resources& store) {
    std::vector<const engine::AssetEntry*> files;
    auto add = [&](const std::string& folder, engine::AssetKind kind) {
        for (const auto* e : store.List(folder, kind)) files.push_back(e);
    };
    add("Data", engine::AssetKind::Text);
    for (const char* f : {"Role/Avatar", "Books/Cover", "CharactersRun", "CutePets", "HoursIcons", "Home", "Terrace",
                          "PublishingHouse"})
        add(f, engine::AssetKind::Image);
    add("Music packs", engine::AssetKind::Text);
    for (const char* f : {"Music packs/晨光序曲", "Music packs/夜色小调"}) add(f, engine::AssetKind::Audio);
    return files;
}

double SecondsToReadBytes(const engine::Resources& store, const std::vector<const engine::AssetEntry*>& files) {
    constexpr int kRounds = 20;
    std::size_t total = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r)
        for (const auto* e : files) {
            auto bytes = store.ReadBytes(e->path, e->kind);
            total += bytes ? bytes->size() : 0;
        }
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(total);
    return std::chrono::duration<double>(t1 - t0).count() / kRounds;
}

void BM_StartupLoader(benchmark::State& state) {
    engine::AudioDevice::Ensure();
    const engine::Resources& store = engine::Resources::Instance();
    const auto files = FilesOfThePass(store);
    const double readSeconds = SecondsToReadBytes(store, files);
    double passSeconds = 0;
    double cpuSeconds = 0;  // every thread of the process
    int64_t passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto holders = std::make_unique<LoadData::Holders>();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        std::clock_t c0 = std::clock();
        LoadData(store, holders->targets()).Run();
        cpuSeconds += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        passSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++passes;
        benchmark::DoNotOptimize(holders->music.songLibrary.size());
        state.PauseTiming();
        holders.reset();
        state.ResumeTiming();
    }
    const double pass = passSeconds / static_cast<double>(passes);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["read_ms"] = readSeconds * 1e3;
    state.counters["pass_ms"] = pass * 1e3;
    state.counters["cpu_ms"] = cpuSeconds / static_cast<double>(passes) * 1e3;
    state.counters["ratio"] = pass / readSeconds;
}
BENCHMARK(BM_StartupLoader)->Unit(benchmark::kMillisecond);

// The decoding the pass leaves for later: every picture and song it loaded,
// used once (what a player meets spread over many screens).
void BM_FirstUseOfEverything(benchmark::State& state) {
    engine::AudioDevice::Ensure();
    const engine::Resources& store = engine::Resources::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        auto holders = std::make_unique<LoadData::Holders>();
        LoadData(store, holders->targets()).Run();
        state.ResumeTiming();
        std::size_t used = 0;
        for (const auto* list :
             {&holders->images.Terrace, &holders->images.CharactersRun, &holders->images.HoursIcons,
              &holders->images.Home, &holders->houses.publishingHouseLogos, &holders->assistants.little_AssistantsImg})
            for (const auto& s : *list) used += s->surface.get() != nullptr;
        for (const auto& song : holders->music.songLibrary) used += song.audioClip->chunk() != nullptr;
        benchmark::DoNotOptimize(used);
        state.PauseTiming();
        holders.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstUseOfEverything)->Unit(benchmark::kMillisecond);

// Just reading the bytes of the same files, for comparison.
void BM_ReadBytesOnly(benchmark::State& state) {
    const engine::Resources& store = engine::Resources::Instance();
    const auto files = FilesOfThePass(store);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto* e : files) {
            auto bytes = store.ReadBytes(e->path, e->kind);
            total += bytes ? bytes->size() : 0;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
