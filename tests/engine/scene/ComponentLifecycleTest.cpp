/*
 * Pins the order and conditions of component callbacks by comparing a shared list of calls after
 * each change to the scene. Recorder components add the callback and the name of their node, and
 * FrameAt runs a frame at a given clock time. Awake, OnEnable and OnDisable arrive inside the call
 * that causes them, while Start and Update wait for a frame. Many tests clear the list after
 * setting up, so that only the calls of interest are compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "engine/core/Log.h"

using engine::Node;
using scenetest::Calls;
using scenetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public scenetest::SceneTest {
protected:
    static Node& Root() { return engine::SceneManager::Root(); }
};

TEST_F(Lifecycle, AwakeAlsoOnHiddenNodesEnableOnlyWhenShown) {
    Node& hidden = Root().AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>();
    Root().AddChild("Shown").AddComponent<Recorder>();
    EXPECT_EQ(Calls(), (Lines{"Awake Hidden", "Awake Shown", "OnEnable Shown"}));
}

TEST_F(Lifecycle, EnableAndDisableRunInsideSetActiveOnEffectiveChangesOnly) {
    Node& panel = Root().AddChild("Panel");
    Node& row = panel.AddChild("Row");
    Node& off = panel.AddChild("Off");
    row.AddComponent<Recorder>();
    off.AddComponent<Recorder>();
    // Off is now hidden by its own flag, so showing or hiding the panel changes nothing for it and
    // it stays out of the lists below.
    off.SetActive(false);
    Calls().clear();

    panel.SetActive(false);
    EXPECT_EQ(Calls(), (Lines{"OnDisable Row"}));
    row.SetActive(false);  // already hidden by its parent: nothing
    // Must be true again before the panel is shown, or the row would stay hidden and get no
    // OnEnable.
    row.SetActive(true);
    EXPECT_EQ(Calls(), (Lines{"OnDisable Row"}));
    panel.SetActive(true);
    EXPECT_EQ(Calls(), (Lines{"OnDisable Row", "OnEnable Row"}));
    panel.SetActive(true);  // no change
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Lifecycle, MovingUnderAHiddenParentDisables) {
    Node& hidden = Root().AddChild("Hidden");
    hidden.SetActive(false);
    Node& n = Root().AddChild("N");
    n.AddComponent<Recorder>();
    Calls().clear();
    // The node's own flag stays true; it is the new parent that hides it.
    n.SetParent(&hidden);
    EXPECT_EQ(Calls(), (Lines{"OnDisable N"}));
}

TEST_F(Lifecycle, StartOnceBeforeTheFirstUpdateAndUpdateOnlyWhileShown) {
    Node& n = Root().AddChild("N");
    n.AddComponent<Recorder>();
    Calls().clear();
    FrameAt(0);
    FrameAt(16);
    EXPECT_EQ(Calls(), (Lines{"Start N", "Update N", "Update N"}));
    n.SetActive(false);
    Calls().clear();
    FrameAt(32);
    EXPECT_TRUE(Calls().empty());
    n.SetActive(true);
    FrameAt(48);
    EXPECT_EQ(Calls(), (Lines{"OnEnable N", "Update N"}));  // no second Start
}

TEST_F(Lifecycle, AHiddenComponentStartsWhenFirstShown) {
    Node& n = Root().AddChild("N");
    n.SetActive(false);
    n.AddComponent<Recorder>();
    FrameAt(0);
    // Had Start run in the hidden frame, it would be wiped here and missing from the list below.
    Calls().clear();
    n.SetActive(true);
    FrameAt(16);
    EXPECT_EQ(Calls(), (Lines{"OnEnable N", "Start N", "Update N"}));
}

struct Thrower : engine::Component {
    // Names the one callback that throws; the others pass through Check without effect.
    std::string when;
    explicit Thrower(std::string w) : when(std::move(w)) {}
    void Check(const char* what) {
        if (when == what) throw std::runtime_error(std::string("boom in ") + what);
    }
    void Awake() override { Check("Awake"); }
    void OnEnable() override { Check("OnEnable"); }
    void Start() override { Check("Start"); }
    void Update() override { Check("Update"); }
};

TEST_F(Lifecycle, AThrowingCallbackEndsOnlyThatCall) {
    engine::LogCapture log;
    for (const char* what : {"Awake", "OnEnable", "Start", "Update"}) {
        Node& n = Root().AddChild(std::string("Bad") + what);
        n.AddComponent<Thrower>(what);
        n.AddComponent<Recorder>();  // on the same node, after the thrower
    }
    // The failing Awake and OnEnable have already been logged by AddComponent; Start and Update
    // fail during the frames.
    FrameAt(0);
    FrameAt(16);
    for (const char* what : {"Awake", "OnEnable", "Start", "Update"}) {
        std::string name = std::string("Bad") + what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("boom in ") + what)) << what;
        // The Recorder sits behind the thrower on the same node, so its update shows that the rest
        // of the node still ran.
        EXPECT_NE(std::find(Calls().begin(), Calls().end(), "Update " + name), Calls().end()) << what;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "on \"BadUpdate\" failed"));
}

struct SelfDestroyer : engine::Component {
    void Update() override { node()->Destroy(); }
};

TEST_F(Lifecycle, DestroyDuringUpdateSkipsTheRestOfThatNodeAndKeepsOthers) {
    Node& a = Root().AddChild("A");
    a.AddComponent<SelfDestroyer>();
    a.AddComponent<Recorder>();
    Node& child = a.AddChild("Child");
    child.AddComponent<Recorder>();
    Root().AddChild("B").AddComponent<Recorder>();
    Calls().clear();
    FrameAt(0);
    // Every Start comes before the first Update. Destroying A then disables A and its child at
    // once, and neither Recorder there is updated. B still gets its Update, and OnDestroy follows
    // only after the updates.
    EXPECT_EQ(Calls(), (Lines{"Start A", "Start Child", "Start B", "OnDisable A", "OnDisable Child", "Update B",
                              "OnDestroy A", "OnDestroy Child"}));
}

TEST_F(Lifecycle, LifeTokenAndComponentRefExpireWithTheNode) {
    Node& n = Root().AddChild("N");
    auto& r = n.AddComponent<Recorder>();
    engine::ComponentRef<Recorder> ref = r;
    auto token = r.LifeToken();
    EXPECT_EQ(ref.get(), &r);
    EXPECT_EQ(n.GetComponent<Recorder>(), &r);
    n.Destroy();
    // No frame runs in between, so both handles must expire within Destroy itself. From here on r
    // must not be used.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(token.expired());
}

}  // namespace
