/*
 * Checks how the scene manager changes scenes and what lives through the change. Load only asks
 * for a scene, and the switch waits for the end of the frame; LoadNow switches and wakes the new
 * nodes before it returns, so the call list can be compared straight away. Nodes marked to
 * survive, and holders that claimed their place, outlive the switch, while plain scene nodes go
 * with their scene. The layouts stored in SetUp are the scenes the tests name, and a test adds
 * others to the same map before loading them.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"

using engine::FindMode;
using engine::Node;
using engine::SceneManager;
using scenetest::Calls;

namespace scenetest {

// A state holder in the style of the game's singletons.
struct Holder : engine::Component {
    int value = 0;
    bool first = false;
    void Awake() override {
        // A holder that loses the claim leaves before it logs, so a "claimed" line stands for a
        // holder that was accepted.
        if (!engine::ClaimInstance(*this)) return;
        first = true;
        Calls().push_back("claimed " + node()->name());
    }
    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("value", &Holder::value)); }
};

// Belongs to its scene: found or made there, gone with it.
struct PerScene : engine::Component {};

}  // namespace scenetest

ENGINE_REGISTER_COMPONENT_AS(scenetest::Holder, "TestHolder")

namespace {

using scenetest::Holder;
using scenetest::PerScene;
using Lines = std::vector<std::string>;

class Scenes : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        layouts["scenes/One"] = R"([{"name":"Start","components":[{"type":"TestRecorder"}]}])";
        layouts["scenes/Two"] = R"([{"name":"Menu","components":[{"type":"TestRecorder"}]}])";
        layouts["scenes/WithHolder"] =
            R"([{"name":"Canvas"},{"name":"SceneHolder","components":[{"type":"TestHolder","value":7}]}])";
    }
};

TEST_F(Scenes, LoadSwitchesAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    // LoadNow has already run Awake and OnEnable for the first scene; clearing here leaves only
    // what the frame adds, which begins with Start.
    Calls().clear();
    SceneManager::Load("Nope");
    SceneManager::Load("Two");  // the last request wins
    EXPECT_EQ(SceneManager::Current(), "One");
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    FrameAt(0);
    EXPECT_EQ(SceneManager::Current(), "Two");
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    // The old scene ran its frame, went, and the new one woke.
    EXPECT_EQ(Calls(), (Lines{"Start Start", "Update Start", "OnDisable Start", "OnDestroy Start", "Awake Menu",
                              "OnEnable Menu"}));
    // Hidden nodes are searched too, so null means the old node is gone and not merely inactive.
    EXPECT_EQ(SceneManager::Find("Start", FindMode::IncludeHidden), nullptr);
}

// A load that cannot happen keeps the player on the running scene and tells
// the handler, which the game uses to show a message there.
TEST_F(Scenes, AFailedLoadKeepsTheSceneAndTellsTheHandler) {
    std::vector<std::string> told;
    SceneManager::SetLoadFailedHandler([&](const std::string& name) {
        // Current() is read inside the handler: "Broken over One" shows that the old scene is
        // still the current one when the handler runs.
        told.push_back(name + " over " + SceneManager::Current());
        throw std::runtime_error("a handler that throws ends only itself");
    });
    layouts["scenes/Broken"] = "[{";
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    engine::LogCapture log;
    SceneManager::Load("Broken");
    FrameAt(0);
    SceneManager::Load("Nowhere");
    FrameAt(16);
    EXPECT_EQ(told, (Lines{"Broken over One", "Nowhere over One"}));
    EXPECT_EQ(SceneManager::Current(), "One");
    EXPECT_NE(SceneManager::Find("Start"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a handler that throws ends only itself"));
    ASSERT_TRUE(SceneManager::LoadNow("Two"));
    EXPECT_EQ(told.size(), 2u);  // a load that works tells nothing
    // The handler refers to the local list told, so it is taken out before that list goes out of
    // scope.
    SceneManager::SetLoadFailedHandler({});
}

TEST_F(Scenes, SurvivorsStayAcrossLoads) {
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    Node& music = SceneManager::Root().AddChild("Music");
    music.SetDontDestroyOnLoad();
    EXPECT_TRUE(music.dontDestroyOnLoad());
    // Both refs are taken before the load. A ref tests false once its node is destroyed, so the
    // pair tells the survivor from the scene's own node without touching a dead pointer.
    engine::NodeRef ref = music.ref();
    engine::NodeRef start = SceneManager::Root().Find("Start")->ref();
    ASSERT_TRUE(SceneManager::LoadNow("Two"));
    EXPECT_TRUE(ref);
    EXPECT_FALSE(start);
    EXPECT_EQ(SceneManager::Find("Music"), ref.get());
}

TEST_F(Scenes, InstanceCreatesOneSurvivingNodeAndReturnsItAgain) {
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    Holder& h = engine::Instance<Holder>("Gamer");
    EXPECT_EQ(h.node()->name(), "Gamer");
    EXPECT_TRUE(h.node()->dontDestroyOnLoad());
    EXPECT_EQ(&engine::Instance<Holder>(), &h);
    // A changed value makes the last check stronger: a fresh Holder would start at 0, so 42 after
    // the load means the same object came through.
    h.value = 42;
    ASSERT_TRUE(SceneManager::LoadNow("Two"));
    EXPECT_EQ(engine::Instance<Holder>().value, 42);
}

TEST_F(Scenes, ALaterDuplicateInAScenesDestroysItsOwnNode) {
    // Here the instance exists before the scene does. The holder in the layout, with value 7,
    // fails its claim and takes its node SceneHolder with it; the value staying 1 shows that
    // nothing of the duplicate was copied over.
    Holder& first = engine::Instance<Holder>();
    EXPECT_EQ(first.node()->name(), "TestHolder");  // the registered name
    first.value = 1;
    ASSERT_TRUE(SceneManager::LoadNow("WithHolder"));
    EXPECT_EQ(SceneManager::Find("SceneHolder", FindMode::IncludeHidden), nullptr);
    EXPECT_NE(SceneManager::Find("Canvas"), nullptr);
    EXPECT_EQ(&engine::Instance<Holder>(), &first);
    EXPECT_EQ(engine::Instance<Holder>().value, 1);
}

// The reverse order: no instance exists yet, so the scene's holder wins the claim while it loads.
// The value 7 comes from the layout and shows that Instance found that holder and did not make a
// new one.
TEST_F(Scenes, AScenesOwnHolderIsFoundAndClaimsThePlace) {
    ASSERT_TRUE(SceneManager::LoadNow("WithHolder"));
    Holder& h = engine::Instance<Holder>();
    EXPECT_EQ(h.node()->name(), "SceneHolder");
    EXPECT_EQ(h.value, 7);
    EXPECT_TRUE(h.node()->dontDestroyOnLoad());
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    EXPECT_EQ(&engine::Instance<Holder>(), &h);
}

// The claim takes H out of the scene's children while they are being woken. A walk that simply
// went on to the next index would then step over After, which has moved up into H's place.
TEST_F(Scenes, AHolderMovingToTheSurvivorsDoesNotSkipItsNextSibling) {
    layouts["scenes/HolderFirst"] =
        R"([{"name":"H","components":[{"type":"TestHolder"}]},{"name":"After","components":[{"type":"TestRecorder"}]}])";
    ASSERT_TRUE(SceneManager::LoadNow("HolderFirst"));
    EXPECT_EQ(Calls(), (Lines{"claimed H", "Awake After", "OnEnable After"}));
}

// PerScene does not claim its place, so Instance leaves the node it makes directly under the scene
// root and the next load destroys it. Asking again afterwards makes a new one.
TEST_F(Scenes, AnUnclaimedInstanceGoesWithItsScene) {
    ASSERT_TRUE(SceneManager::LoadNow("One"));
    PerScene& a = engine::Instance<PerScene>("ResourceManager");
    EXPECT_EQ(a.node()->parent(), &SceneManager::Root());
    engine::ComponentRef<PerScene> ref = a;
    ASSERT_TRUE(SceneManager::LoadNow("Two"));
    EXPECT_FALSE(ref);
    PerScene& b = engine::Instance<PerScene>("ResourceManager");
    EXPECT_EQ(b.node()->name(), "ResourceManager");
    EXPECT_EQ(b.node()->parent(), &SceneManager::Root());
}

}  // namespace
