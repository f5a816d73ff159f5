// A save killed at any moment: a child process saves one slot over and over
// and is killed with SIGKILL at random moments; each time the slot must read
// back as one whole save, never a mix of two and never a cut-off file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "game/save/SaveManger.h"
#include "game/save/SlotList.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotReader.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "tests/support/NewGameState.h"

namespace {

using Assets::Script::Save::SaveManger;
using Assets::Script::Save::SlotList;
using Assets::Script::Save::SlotNames;
using Assets::Script::Save::SlotReader;

// Save number n: money, knowledge and fans all n, and n % 7 finished comics
// named after n, so values of two saves in one file cannot go unnoticed.
void StateOfSave(int n) {
    using namespace Assets::Script;
    World::World_Data::Instance().Money->Value(static_cast<float>(n));
    World::World_Data::Instance().knowledge->Value(static_cast<float>(n));
    GamerData::Instance().Game.Fans = n;
    auto& history = ComicData::Instance().historyComic;
    history.clear();
    for (int i = 0; i < n % 7; ++i) {
        auto comic = std::make_shared<ComicType>();
        comic->name = "第" + std::to_string(n) + "部";
        comic->signingPhysicalComicBook.scores.assign(50, static_cast<float>(n % 101));
        history.push_back(comic);
    }
}

// Tells the parent through `ready` once the first save is in, then goes on.
[[noreturn]] void SaveForever(const std::string& slot, int first, int ready) {
    for (int n = first;; ++n) {
        StateOfSave(n);
        SaveManger().SaveData(slot);
        if (n == first) {
            const char one = 1;
            (void)!::write(ready, &one, 1);
            ::close(ready);
        }
    }
}

TEST(SlotKillTest, ASaveKilledAtAnyMomentLeavesOneWholeSlot) {
    TempDir dir;
    engine::AppData::SetRoot(dir.path() / "data");
    testsupport::StartNewGame(40, 0, "林小画");
    const std::string slot = SlotNames::PathOf("kill");
    SlotList::ReadFile();
    StateOfSave(0);
    ASSERT_EQ(SaveManger().SaveData(slot), SaveManger::Outcome::Saved);

    std::mt19937 gen(11);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int later = 0;
    constexpr int kKills = 300;
    for (int k = 0; k < kKills; ++k) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // Child k saves the numbers from (k + 1) * 100000 on.
        const int first = (k + 1) * 100000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(slot, first, pipe[1]);
        }
        ::close(pipe[1]);
        char one = 0;
        ASSERT_EQ(::read(pipe[0], &one, 1), 1);
        ::close(pipe[0]);
        // Somewhere in the next saves: writing, flushing or renaming.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto read = SlotReader::Read(slot);
        ASSERT_TRUE(read) << "kill " << k << ": " << read.problem;
        const auto& s = *read.snapshot;
        const int n = s.GamerData.Fans;
        ASSERT_EQ(s.Money, static_cast<float>(n)) << "kill " << k;
        ASSERT_EQ(s.Konknowledge, static_cast<float>(n)) << "kill " << k;
        ASSERT_EQ(s.HistoryComic.size(), static_cast<std::size_t>(n % 7)) << "kill " << k;
        for (const auto& comic : s.HistoryComic) {
            ASSERT_EQ(comic->name, "第" + std::to_string(n) + "部");
            ASSERT_EQ(comic->signingPhysicalComicBook.scores.size(), 50u);
        }
        ASSERT_GE(n, first) << "kill " << k << ": the child's first save is in";
        if (n > first) ++later;
    }
    // A save takes some milliseconds (two flushes to the disk), so the kills
    // fall inside the second save or a few saves later.
    std::printf("%d of %d kills came after the child's second save\n", later, kKills);

    // What the killed writers left is cleared by the next listing, which
    // shows the one slot only.
    EXPECT_EQ(SlotList::ReadFile(), (std::vector<std::string>{slot}));
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data/save/data"))
        if (entry.path().filename() != "kill.qsv") ++leftovers;
    EXPECT_EQ(leftovers, 0);
    engine::AppData::SetRoot({});
}

}  // namespace
