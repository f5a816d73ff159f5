#pragma once
// A temporary data folder for the mod tests: <tmp>/mod holds what a test
// writes or copies there (the example mod under tests/fixtures/mods).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/Mp3Request.h"
#include "engine/audio/WorkerPool.h"
#include "engine/core/MainThread.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "game/data/LoadData.h"
#include "game/mod_screens/ModResourceManager.h"
#include "platform/permissions/RuntimePermissions.h"

namespace modtest {

namespace fs = std::filesystem;

inline const fs::path& ExampleMods() {
    static const fs::path dir = fs::path(CC_FIXTURES_DIR) / "mods";
    return dir;
}
inline const std::string kExample = "晴空音乐包";

class DataFolder {
public:
    DataFolder() {
        static int count = 0;
        root = fs::temp_directory_path() / ("cc-mods-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(root);
        fs::create_directories(root);
        engine::AppData::SetRoot(root);
    }
    ~DataFolder() {
        engine::AppData::SetRoot({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    fs::path mods() const { return root / "mod"; }
    // Copies the example mod (description and folder) into <data>/mod.
    void InstallExample() const {
        fs::create_directories(mods());
        fs::copy(ExampleMods() / (kExample + ".mod"), mods() / (kExample + ".mod"));
        fs::copy(ExampleMods() / kExample, mods() / kExample, fs::copy_options::recursive);
    }
    void Write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((mods() / relative).parent_path());
        std::ofstream(mods() / relative, std::ios::binary) << text;
    }

    fs::path root;
};

// Installs a permission stand-in for the test's length.
class Permission {
public:
    explicit Permission(bool granted) : stand_in(granted) { platform::RuntimePermissions::Install(&stand_in); }
    ~Permission() { platform::RuntimePermissions::Install(nullptr); }
    platform::OfflinePermissions stand_in;
};

// Holds the engine's workers for a test's length (or until released): what is
// posted to them waits, so a test decides when a decode ends.
class PoolHold {
public:
    PoolHold() { engine::WorkerPool::Shared().Hold(true); }
    ~PoolHold() { Release(); }
    void Release() { engine::WorkerPool::Shared().Hold(false); }
};

// Lets every decode end and its answer arrive: the workers go idle, the
// answers they posted run, and the routines waiting for them take them.
inline void Settle(engine::testing::Driver& d) {
    for (int i = 0; i < 100; ++i) {
        engine::WorkerPool::Shared().WaitIdle();
        d.frame();
        if (engine::MainThread::Pending() == 0 && engine::PendingAudioRequests() == 0) break;
    }
    d.frame();
}

// The main menu with the built-in packs in the song library, as after "Load".
inline void OpenMainMenu(engine::testing::Driver& d) {
    LoadData().Run();
    ASSERT_TRUE(d.load("MainMenu"));
    d.frame();
}

inline Assets::Script::Mod::MusicPacks::ModResourceManager* ModScreen(engine::testing::Driver& d) {
    engine::Node* n = d.find("ModScreen");
    return n ? n->GetComponent<Assets::Script::Mod::MusicPacks::ModResourceManager>() : nullptr;
}

// Opens the mod screen, presses the read button and lets the logos answer.
// The rows drawn, or null when the list was not drawn.
inline engine::Node* ReadModList(engine::testing::Driver& d) {
    if (!d.click("ModButton") || !d.click("ReadModsButton")) return nullptr;
    auto* screen = ModScreen(d);
    Settle(d);
    if (!screen || !screen->isRendering) return nullptr;
    return d.find("ModScreen")->Find("Content");
}

// Applies and waits until every song request has answered.
inline void Apply(engine::testing::Driver& d) {
    d.click("ApplyModsButton");
    Settle(d);
}

}  // namespace modtest
