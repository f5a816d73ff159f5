// Save slots: saving and restoring a career of 100 finished comics, and
// listing a slot folder of 100 slots with the time each row shows. A save
// includes its two flushes to the disk, so it measures the disk too.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/save/AppData.h"
#include "game/data/LoadData.h"
#include "game/save/SaveManger.h"
#include "game/save/SlotList.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotReader.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/ImageData.h"
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"
#include "tests/support/NewGameState.h"

namespace {

using Assets::Script::Save::SaveManger;
using Assets::Script::Save::SlotList;
using Assets::Script::Save::SlotNames;
using Assets::Script::Save::SlotReader;

// A temp data folder, the tables, and a game of `finished` comics behind it,
// each published on a shipped platform and sold by a shipped house.
void SetUpCareer(int finished) {
    // Made once per process, so the benchmarks here share one folder and slots saved by one are
    // still there for the next. mkdtemp writes the final name into its argument, which is why
    // pattern is a writable array; if it returns null, a fixed folder name is used.
    static const std::filesystem::path root = [] {
        char pattern[] = "/tmp/save_slot_bench.XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return std::filesystem::path(made ? made : "/tmp/save_slot_bench") / "data";
    }();
    engine::AppData::SetRoot(root);
    LoadData().Run();
    testsupport::StartNewGame(40, 12, "林小画");
    const auto& terraces = JsonData::Instance().Terraces;
    const auto& houses = Assets::Script::Publishing_house::PublishingHouseData::Instance().publishingHouses;
    const auto& covers = ImageData::Instance().Cover;
    auto& history = ComicData::Instance().historyComic;
    history.clear();
    // The values vary with i so that the comics differ. For i = 7: volume 1 + 7 % 5 = 3, chapter
    // 17, 8,000 viewers, 240 subscribers, score 67.5. Scores run from 60.5 up to 99.5 and then
    // repeat.
    for (int i = 0; i < finished; ++i) {
        auto comic = std::make_shared<ComicType>();
        comic->name = "第" + std::to_string(i + 1) + "部漫画";
        comic->vol = 1 + i % 5;
        comic->word = 10 + i % 30;
        comic->Progress = 100;
        // The modulo reuses covers when there are more comics than pictures. The empty check
        // guards against a remainder by zero, and the comic then keeps its default cover;
        // platforms and houses below work the same way.
        if (!covers.empty()) comic->cover = covers[static_cast<std::size_t>(i) % covers.size()];
        if (!terraces.empty()) comic->e_Book.terrace = terraces[static_cast<std::size_t>(i) % terraces.size()];
        comic->e_Book.numberViewers = 1000 * (i + 1);
        comic->e_Book.numberSubscribers = 30 * (i + 1);
        comic->e_Book.score = 60.5f + static_cast<float>(i % 40);
        comic->agency.isE_bookAgency = true;
        if (!houses.empty()) {
            comic->agency.isSigningPhysicalBookAgency = true;
            comic->signingPhysicalComicBook.publishingHouse = houses[static_cast<std::size_t>(i) % houses.size()];
            // One score per volume, so the list length always equals vol.
            comic->signingPhysicalComicBook.scores.assign(static_cast<std::size_t>(comic->vol), 77.5f);
        }
        history.push_back(comic);
    }
    // The range takes the first three comics, so `finished` must be at least 3.
    Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale.assign(history.begin(),
                                                                                      history.begin() + 3);
}

void SaveCareer(benchmark::State& state) {
    SetUpCareer(100);
    const std::string slot = SlotNames::PathOf("career");
    SlotList::ReadFile();
    for (auto _ : state)
        if (SaveManger().SaveData(slot) != SaveManger::Outcome::Saved) state.SkipWithError("the save failed");
    // The loop saves to the same slot each round, so this is the size of one career's file.
    // file_size throws if the file is not there.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(*engine::SaveStore::Resolve(slot)));
}
BENCHMARK(SaveCareer)->Unit(benchmark::kMillisecond);

void RestoreCareer(benchmark::State& state) {
    SetUpCareer(100);
    const std::string slot = SlotNames::PathOf("career");
    SlotList::ReadFile();
    SaveManger().SaveData(slot);
    for (auto _ : state) {
        // Reading the slot and installing it over the running game are timed together; the single
        // save before the loop is not.
        auto read = SlotReader::Read(slot);
        if (!read) {
            state.SkipWithError(read.problem.c_str());
            // Leaving the loop here keeps a failed read from reaching the snapshot below.
            break;
        }
        read.snapshot->Install();
    }
}
BENCHMARK(RestoreCareer)->Unit(benchmark::kMillisecond);

void List100Slots(benchmark::State& state) {
    // Three comics, the fewest SetUpCareer accepts, keep the hundred untimed saves short.
    SetUpCareer(3);
    for (int i = 0; i < 100; ++i) SaveManger().SaveData(SlotNames::PathOf("存档" + std::to_string(i)));
    for (auto _ : state) {
        auto files = SlotList::ReadFile();
        for (const auto& file : files) benchmark::DoNotOptimize(SlotList::SavedTimeText(file));
        // The check is for fewer than 100, not for exactly 100, because the shared folder may also
        // hold the "career" slot of the benchmarks above.
        if (files.size() < 100) state.SkipWithError("the slots are not all listed");
    }
}
BENCHMARK(List100Slots)->Unit(benchmark::kMillisecond);

}  // namespace
