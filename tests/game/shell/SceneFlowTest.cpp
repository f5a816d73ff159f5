/*
 * Checks the steps around play: volume settings, the home screen with its saved-game load,
 * starting a new game, the debug console, scene loading and quitting. Components are wired first
 * and then moved on with FrameAt, so anything they read at their start must be set before the
 * first frame. Small fakes replace the slot loader and the engine's load operation, which lets a
 * test choose the request or progress and see what the component did with it. Shared records, the
 * layout reader and the SDL event queue outlast a component, so several tests set or clear them
 * explicitly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "ShellFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/Exit.h"
#include "game/shell/InitGame.h"
#include "game/shell/MainMenu.h"
#include "game/shell/MixerVolumeControl.h"
#include "game/shell/RenderMainInterface.h"
#include "game/shell/Render_Debug_Message.h"
#include "game/shell/SceneLoader.h"
#include "game/state/AvatarData.h"
#include "game/state/ComicData.h"
#include "game/state/ImageData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace {

using Assets::Script::BgMusicControl;
using Assets::Script::GamerData;
using Assets::Script::Sex;
using Assets::Script::SoundffectControl;
using Assets::Script::Rendering::RenderMainInterface;
using Assets::Script::Rendering::SlotLoader;
using Assets::Script::World::InitGame;
using Assets::Script::World::World_Data;

using SceneFlow = shelltest::ShellTest;

// The level is the slider value times 20, so 1 gives 20 dB, -0.5 gives -10 dB and -4 gives -80 dB.
TEST_F(SceneFlow, VolumeSlidersSendTwentyDecibelsPerUnit) {
    auto& n = Add("Settings");
    auto& mixer = Add("Mixer", &n).AddComponent<engine::AudioMixer>();
    auto& music = Add("Music", &n).AddComponent<engine::Slider>();
    auto& sound = Add("Sound", &n).AddComponent<engine::Slider>();
    for (auto* s : {&music, &sound}) {
        // The range from -4 to 1 is set before any value, so that all four cases lie within it.
        s->minValue = -4;
        s->maxValue = 1;
    }
    auto& musicControl = n.AddComponent<BgMusicControl>();
    musicControl.slider = &music;
    musicControl.AudioMixer = &mixer;
    auto& soundControl = n.AddComponent<SoundffectControl>();
    soundControl.slider = &sound;
    soundControl.AudioMixer = &mixer;
    FrameAt(0);
    struct Case {
        float value, dB;
    };
    for (Case c : {Case{1, 20}, Case{-4, -80}, Case{0, 0}, Case{-0.5f, -10}}) {
        music.SetValue(c.value);
        sound.SetValue(c.value);
        // Each control writes its own mixer parameter. Both names must match the mixer's exactly,
        // including the spelling "Soundffect".
        EXPECT_FLOAT_EQ(mixer.GetFloat("Music"), c.dB) << c.value;
        EXPECT_FLOAT_EQ(mixer.GetFloat("Soundffect"), c.dB) << c.value;
    }
}

// A stand-in for the saves' slot loader: one pending request, and a record
// of the restores asked for.
class FakeSlotLoader : public SlotLoader {
public:
    std::optional<std::string> request;
    std::vector<std::string> restored;
    // Recorded during the restore itself, because after the frame a test could no longer tell
    // whether the overlay was shown before or after it.
    bool overlayShownAtRestore = false;
    engine::Node* overlay = nullptr;
    // The exchange empties the request as it returns it, so a second call finds nothing to load.
    std::optional<std::string> TakeLoadRequest() override { return std::exchange(request, std::nullopt); }
    void LoadSubassembly(const std::string& dataPath) override {
        restored.push_back(dataPath);
        overlayShownAtRestore = overlay && overlay->activeSelf();
    }
};

class HomeView : public shelltest::ShellTest {
protected:
    // Builds the view but runs no frame, so a test can still place a load request or change the
    // record before the view starts.
    void Make() {
        auto& images = ImageData::Instance();
        man = engine::SolidSprite(2, 2, 0x0000ffff);
        woman = engine::SolidSprite(2, 2, 0xff00ffff);
        // The order is fixed: the man's picture first, then the woman's.
        images.Home = {man, woman};
        overlay = &Add("Overlay");
        overlay->SetActive(false);
        loader = &Add("LoadManger").AddComponent<FakeSlotLoader>();
        loader->overlay = overlay;
        auto& home = Add("Home");
        picture = &home.AddComponent<engine::Image>();
        view = &home.AddComponent<RenderMainInterface>();
        view->LoadManger = loader;
        view->LoadAnimation = overlay;
    }
    engine::Sprite man, woman;
    engine::Node* overlay = nullptr;
    FakeSlotLoader* loader = nullptr;
    engine::Image* picture = nullptr;
    RenderMainInterface* view = nullptr;
};

TEST_F(HomeView, TheHomePictureFollowsTheSex) {
    engine::LogCapture log;
    Make();
    FrameAt(0);
    EXPECT_EQ(picture->sprite, man) << "a record whose sex was never set is a man's";
    EXPECT_TRUE(log.Contains("玩家性别：Man"));
    GamerData::Instance().Game.Sex = Sex::Woman;
    auto& second = Add("Home2");
    auto& secondPicture = second.AddComponent<engine::Image>();
    // This view gets no slot loader and no overlay, and it still has to choose its picture.
    second.AddComponent<RenderMainInterface>();
    FrameAt(16);
    EXPECT_EQ(secondPicture.sprite, woman);
    EXPECT_TRUE(log.Contains("玩家性别：Woman"));
}

TEST_F(HomeView, WithoutARequestNoLoadRunsAndTheOverlayStaysHidden) {
    Make();
    FrameAt(0);
    // Five seconds is well past the three that a load overlay would last, so neither a late load
    // nor a late overlay is missed.
    FrameAt(5000);
    EXPECT_TRUE(loader->restored.empty());
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(HomeView, ARequestedLoadRestoresAtOnceBehindAThreeSecondOverlay) {
    Make();
    // The request must be in place before the first frame, which is when the view takes it.
    loader->request = "save/data/槽位一.qsv";
    FrameAt(0);
    EXPECT_EQ(loader->restored, (std::vector<std::string>{"save/data/槽位一.qsv"}));
    EXPECT_TRUE(loader->overlayShownAtRestore);
    EXPECT_FALSE(loader->request) << "the request is used up";
    // The three seconds count from the frame at 0: the overlay is still up at 2999 and gone at
    // 3000.
    FrameAt(2999);
    EXPECT_TRUE(overlay->activeSelf());
    FrameAt(3000);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(SceneFlow, ANewGameSetsItsValuesKeepsTheComicsAndTellsNobody) {
    auto& world = World_Data::Instance();
    auto& gamer = GamerData::Instance();
    auto& clock = Assets::Script::World_Timer::Instance();
    // Money starts at 5 so that the later 1000 can only come from the new game.
    world.Money = world._observable.Ref<float>(5, "Money");
    int moneyCalls = 0, staminaCalls = 0;
    // Both watchers are attached before the new game starts, so any notification it sent would be
    // counted.
    world._observable.Watch("Money", [&](const std::any&, const std::any&) { ++moneyCalls; });
    gamer._observable.Watch("Physical", [&](const std::any&, const std::any&) { ++staminaCalls; });
    ComicData::Instance().currentComic->name = "旧作";
    gamer.Game.Name = "上一位";
    // A new game takes the first portrait in the list, here "Role/Avatar/01_man".
    Assets::Script::Gamer::AvatarData::Instance().AvatarList = {"Role/Avatar/01_man", "Role/Avatar/02_woman"};

    InitGame::InitGameData();
    EXPECT_EQ(moneyCalls, 0);
    EXPECT_EQ(staminaCalls, 0);
    EXPECT_EQ(world.Money->Value(), 1000.0f);
    EXPECT_EQ(world.knowledge->Value(), 0.0f);
    EXPECT_EQ(clock.Timer->Value(), "2024-1-1-8:00");
    const auto& p = gamer.Game;
    EXPECT_EQ(p.Name, "");
    EXPECT_EQ(p.Fans, 0);
    EXPECT_EQ(p.Sex, Sex::Man);
    EXPECT_EQ(p.Avatar, "Role/Avatar/01_man");
    EXPECT_EQ(p.Physical->Value(), 100.0f);
    EXPECT_EQ(p.MaxPhysical, 100.0f);
    EXPECT_EQ(p.characterStatus, Assets::Script::CharacterStatus::Rest);
    EXPECT_EQ(p.roleWorkStatus, Assets::Script::RoleWorkStatus::Leisure);
    ASSERT_EQ(p.Attributes.size(), 5u);
    EXPECT_EQ(p.Attributes[4].name, "速度");
    EXPECT_EQ(ComicData::Instance().currentComic->name, "旧作");

    world.Money->Value(900);
    p.Physical->Value(90);
    EXPECT_EQ(moneyCalls, 1) << "watchers stay attached to the key";
    EXPECT_EQ(staminaCalls, 1);
}

TEST_F(SceneFlow, ANewGameWithoutPortraitsGoesOnWithoutOne) {
    engine::LogCapture log;
    // With an empty list there is no first portrait to take. The new game logs an error and leaves
    // the avatar empty instead of failing.
    Assets::Script::Gamer::AvatarData::Instance().AvatarList.clear();
    InitGame::InitGameData();
    EXPECT_EQ(GamerData::Instance().Game.Avatar, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no portrait"));
}

TEST_F(SceneFlow, DebugRowsAccumulateUnderTheConsole) {
    auto& console = Add("Console");
    auto& row = Add("Row");
    Add("Label", &row).AddComponent<engine::Text>();
    // The template row is hidden, and each copy has to be switched on when it is added. Copies go
    // to the end, so the second message is child 1.
    row.SetActive(false);
    auto& debug = Add("Debug").AddComponent<Assets::Script::Rendering::Render_Debug_Message>();
    debug.DebugMessage = &row;
    debug.DebugConsole = &console;
    debug.RenderDebugMessage("一");
    debug.RenderDebugMessage("二");
    ASSERT_EQ(console.childCount(), 2u);
    EXPECT_EQ(console.child(1)->child(0)->GetComponent<engine::Text>()->text(), "二");
    EXPECT_TRUE(console.child(0)->activeSelf());
}

}  // namespace

namespace {

// A load whose progress the test sets by hand. It never reports itself done unless a test says so,
// which separates the release of activation from the end of the load.
class FakeLoad : public Assets::Script::SceneLoader::LoadOperation {
public:
    float engineProgress = 0;
    bool done = false;
    float progress() const override { return engineProgress; }
    bool isDone() const override { return done; }
};

TEST_F(SceneFlow, TheSceneLoaderShowsProgressAndHoldsActivationBackUntilNinetyPercent) {
    auto& n = Add("Loader");
    auto& bar = Add("Bar", &n).AddComponent<engine::Image>();
    auto& label = Add("Label", &n).AddComponent<engine::Text>();
    auto& loader = n.AddComponent<Assets::Script::SceneLoader>();
    EXPECT_EQ(loader.targetSceneName, "YourTargetSceneName");
    loader.progressBar = &bar;
    loader.progressText = &label;
    auto op = std::make_unique<FakeLoad>();
    // The plain pointer is taken before the move, because the loader owns the operation afterwards
    // and the test still has to steer it.
    FakeLoad* load = op.get();
    loader.SetOperation(std::move(op));
    FrameAt(0);
    // Progress is shown as a share of 0.9, the point where loading waits for activation: 0.45 /
    // 0.9 = 50%.
    load->engineProgress = 0.45f;
    FrameAt(16);
    EXPECT_EQ(label.text(), "50%");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
    EXPECT_FALSE(load->allowSceneActivation);
    // At 0.9 the display is full and activation is allowed, although the operation has still not
    // reported that it is done.
    load->engineProgress = 0.9f;
    FrameAt(32);
    EXPECT_EQ(label.text(), "100%");
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
    EXPECT_TRUE(load->allowSceneActivation);
}

TEST_F(SceneFlow, TheSceneLoaderWithoutBarOrTextSwitchesToItsTarget) {
    // Only the target scene has a layout here, so arriving at any other name would need a scene
    // that cannot be read.
    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/Next") return std::string(R"([{"name": "Here"}])");
        return std::nullopt;
    });
    auto& loader = Add("Loader").AddComponent<Assets::Script::SceneLoader>();
    loader.targetSceneName = "Next";
    FrameAt(0);
    FrameAt(16);
    FrameAt(32);
    EXPECT_EQ(engine::SceneManager::Current(), "Next");
    // The reader is shared by all scenes, so it is cleared again and later tests do not get this
    // one.
    engine::SceneManager::SetLayoutReader({});
}

}  // namespace

namespace {

TEST_F(SceneFlow, QuitAsksTheWindowToCloseAndTheMenuButtonsSwitchScenes) {
    // The quit request travels through SDL's event queue, so the events subsystem must be running
    // before anything is sent.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Removes quit events left from earlier, so that the count of 1 below belongs to this request
    // alone.
    SDL_FlushEvent(SDL_QUIT);
    auto& exit = Add("Exit").AddComponent<Assets::Script::Exit>();
    // The counter is static and may already be above zero, so the test compares with its value
    // before the call.
    const int before = Assets::Script::Exit::QuitRequests();
    exit.ExitGame();
    EXPECT_EQ(Assets::Script::Exit::QuitRequests(), before + 1);
    SDL_PumpEvents();
    // Peeking with no buffer counts the matching events and leaves them queued, which is why they
    // are flushed afterwards.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/MainMenu" || path == "scenes/Init") return std::string(R"([{"name": "Here"}])");
        return std::nullopt;
    });
    exit.ReturnMainMenu();
    FrameAt(16);
    EXPECT_EQ(engine::SceneManager::Current(), "MainMenu");
    Add("Menu").AddComponent<Assets::Script::MainMenu>().ToCreateGamer();
    FrameAt(32);
    EXPECT_EQ(engine::SceneManager::Current(), "Init");
    engine::SceneManager::SetLayoutReader({});
}

}  // namespace
