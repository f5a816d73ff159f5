/*
 * Feeds small JSON layouts to SceneManager::LoadNow and checks the node tree, the bound component
 * fields and the log lines that come out. A fixture test stores text in "layouts" under a key such
 * as "scenes/Load", loads it by the bare name "Load", then walks SceneManager::Root() or reads a
 * LogCapture. The component types registered here give the layouts something to bind to. Damage
 * comes in three sizes: an unreadable file refuses the load, a broken node or part is left out,
 * and a bad value costs one field. Unknown keys and unresolved references are warnings, and the
 * scene still loads.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

using engine::FindMode;
using engine::Node;
using engine::SceneManager;

namespace scenetest {

// A widget-like component and a screen component bound to it by path.
struct Bar : engine::Component {
    float fill = 0;
    std::string color;
    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("fill", &Bar::fill), engine::json::Field("color", &Bar::color));
    }
};

// Puts plain values, lists, node and component references and lists of references into one type.
// The non-zero defaults of steps and seconds let a test tell a field that was left alone from one
// reset to zero.
struct Loader : engine::Component {
    int steps = 15;
    float seconds = 0.5f;
    bool loop = false;
    std::string next;
    std::vector<int> marks;
    std::vector<std::string> labels;
    engine::NodeRef loadBar;
    engine::ComponentRef<Bar> bar;
    std::vector<engine::NodeRef> rows;
    std::vector<engine::ComponentRef<Bar>> bars;
    // Not listed in Fields(), so it is not a layout key; Awake writes it.
    bool barBoundAtAwake = false;
    // Records whether the reference is already usable when Awake runs. The first test expects
    // true, so references must be bound before Awake is called.
    void Awake() override { barBoundAtAwake = static_cast<bool>(bar); }
    static constexpr auto Fields() {
        using engine::json::Field;
        // The strings are the JSON keys, matched ignoring case: "BAR" in kLoad still reaches bar.
        // They also appear in expected log text such as "A TestLoader: steps", so a rename here
        // has to be carried through the tests.
        return std::make_tuple(Field("steps", &Loader::steps), Field("seconds", &Loader::seconds),
                               Field("loop", &Loader::loop), Field("next", &Loader::next),
                               Field("marks", &Loader::marks), Field("labels", &Loader::labels),
                               Field("loadBar", &Loader::loadBar), Field("bar", &Loader::bar),
                               Field("rows", &Loader::rows), Field("bars", &Loader::bars));
    }
};

// Lists no fields, so a key such as "colour" on it is unknown.
struct Plain : engine::Component {};

}  // namespace scenetest

// These strings are what a layout writes as "type". "NoSuchThing" must stay unregistered, since
// the tests for broken nodes and parts depend on it.
ENGINE_REGISTER_COMPONENT_AS(scenetest::Bar, "TestBar")
ENGINE_REGISTER_COMPONENT_AS(scenetest::Loader, "TestLoader")
ENGINE_REGISTER_COMPONENT_AS(scenetest::Plain, "TestPlain")
ENGINE_REGISTER_COMPONENT_AS(scenetest::Recorder, "TestRecorder")

namespace {

using scenetest::Bar;
using scenetest::Calls;
using scenetest::Loader;

// Mixes ordinary values with edge cases: steps is a number written as a string, "BAR" differs in
// case from its field, two siblings share the name "Row", Panel starts hidden, and bars holds a
// null.
const char* kLoad = R"({"nodes":[
  {"name":"Canvas","components":[{"type":"TestRecorder"}],"children":[
    {"name":"Panel","active":false,"components":[{"type":"TestRecorder"}],"children":[
      {"name":"Row"},{"name":"Row"}]},
    {"name":"Bar","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"offsetMin":[10,-50],"offsetMax":[-10,0]},
     "components":[{"type":"TestBar","fill":0.25,"color":"#3366ffff"}]},
    {"name":"Manager","components":[{"type":"TestLoader","steps":"20","seconds":1.5,"loop":true,
      "next":"MainMenu","marks":[1,2,3],"labels":["a","b"],"loadBar":"Canvas/Bar","BAR":"Canvas/Bar",
      "rows":["Canvas/Panel/Row","Canvas/Bar"],"bars":["Canvas/Bar",null]}]}]}]})";

class Layout : public scenetest::SceneTest {};

TEST_F(Layout, BuildsTreeRectsAndBindsEveryFieldKind) {
    layouts["scenes/Load"] = kLoad;
    ASSERT_TRUE(SceneManager::LoadNow("Load"));
    EXPECT_EQ(SceneManager::Current(), "Load");
    Node& root = SceneManager::Root();
    // The scene root takes the name of the scene; the layout's own nodes hang below it, so paths
    // start at "Canvas".
    EXPECT_EQ(root.name(), "Load");
    Node* bar = root.FindPath("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    // On the 1080 x 1920 canvas the anchors stretch Bar along the top edge. Across it runs from 0
    // + 10 to 1080 - 10, so x is 10 and the width 1060; upwards from 1920 - 50 to 1920, so y is
    // 1870 and the height 50.
    EXPECT_EQ(bar->WorldRect(), (engine::Rect{10, 1870, 1060, 50}));
    EXPECT_FALSE(root.FindPath("Canvas/Panel")->activeSelf());
    EXPECT_EQ(bar->GetComponent<Bar>()->fill, 0.25f);
    EXPECT_EQ(bar->GetComponent<Bar>()->color, "#3366ffff");

    auto* m = root.Find("Manager")->GetComponent<Loader>();
    ASSERT_NE(m, nullptr);
    // The layout says "20" in quotes; a string that reads as a number is converted, while "many"
    // in the later tests is not.
    EXPECT_EQ(m->steps, 20);
    EXPECT_EQ(m->seconds, 1.5f);
    EXPECT_TRUE(m->loop);
    EXPECT_EQ(m->next, "MainMenu");
    EXPECT_EQ(m->marks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m->labels, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m->loadBar.get(), bar);
    EXPECT_EQ(m->bar.get(), bar->GetComponent<Bar>());  // key matched ignoring case
    EXPECT_TRUE(m->barBoundAtAwake);
    ASSERT_EQ(m->rows.size(), 2u);
    // Two siblings are called "Row", so the binder has to settle on the same one as FindPath.
    EXPECT_EQ(m->rows[0].get(), root.FindPath("Canvas/Panel/Row"));
    EXPECT_EQ(m->rows[1].get(), bar);
    // The null entry keeps its place as an empty reference, so later entries would not shift to
    // other indexes.
    ASSERT_EQ(m->bars.size(), 2u);
    EXPECT_EQ(m->bars[0].get(), bar->GetComponent<Bar>());
    EXPECT_FALSE(m->bars[1]);
    // Awake everywhere, OnEnable only where shown.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Canvas", "OnEnable Canvas", "Awake Panel"}));
}

TEST_F(Layout, ATopLevelListWorksAndDefaultsStay) {
    // A bare list stands for the "nodes" object form used in kLoad.
    layouts["scenes/Small"] = R"([{"name":"A","components":[{"type":"TestLoader"}]},{"name":"B"}])";
    ASSERT_TRUE(SceneManager::LoadNow("Small"));
    auto* m = SceneManager::Root().Find("A")->GetComponent<Loader>();
    // The component names no fields, so the member initialisers survive binding.
    EXPECT_EQ(m->steps, 15);
    EXPECT_FALSE(m->loadBar);
    EXPECT_EQ(SceneManager::Root().childCount(), 2u);
}

TEST_F(Layout, UnknownFieldIsWarnedAndSkipped) {
    // The capture has to exist before the load whose messages it is to hold.
    engine::LogCapture log;
    layouts["scenes/S"] = R"([{"name":"A","components":[{"type":"TestPlain","colour":"red"}]}])";
    EXPECT_TRUE(SceneManager::LoadNow("S"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "assets/scenes/S.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"colour\""));
}

// A failing input and a fragment its log message must contain. text is a whole layout in most
// uses, but an include path in the test for parts that cannot be built.
struct BadCase {
    const char* text;
    const char* what;
};

// A file that cannot be read as a layout is refused whole; the scene that
// was there stays.
TEST_F(Layout, MalformedLayoutsAreRefusedWithFileAndReasonAndTheGameGoesOn) {
    // Loaded first so that there is a scene to keep when the bad ones are refused.
    layouts["scenes/Good"] = R"([{"name":"Kept"}])";
    ASSERT_TRUE(SceneManager::LoadNow("Good"));
    const BadCase cases[] = {
        {R"([{"name":"A",)", "not valid JSON"},
        {R"({"children":[]})", "\"nodes\""},
        {R"({"nodes":{}})", "must be a list"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so a message from an earlier case cannot satisfy a later
        // one.
        engine::LogCapture log;
        layouts["scenes/Bad"] = c.text;
        EXPECT_FALSE(SceneManager::LoadNow("Bad")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/scenes/Bad.json")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.what)) << c.text;
        EXPECT_EQ(SceneManager::Current(), "Good");
        EXPECT_NE(SceneManager::Root().Find("Kept"), nullptr);
    }
}

// One broken node leaves out that node with its subtree; one value that does
// not bind leaves out only that property and keeps the node. The rest of the
// scene loads and binds.
TEST_F(Layout, ABrokenNodeIsLeftOutAndTheRestOfTheSceneLoads) {
    // An empty gone or kept switches that check off. leftOut defaults to the wording for a lost
    // node; cases that lose just a value override it.
    struct NodeCase {
        std::string node;
        const char* what;
        const char* gone;  // path that must be missing ("" when the node has no name)
        const char* kept;  // path that must stay
        const char* leftOut = "the node is left out";
    };
    std::string deepChildren;
    // Nests 101 nodes called "N", one more than the limit of 100, and the next loop closes them
    // again. The innermost node is the one that must go.
    for (int i = 0; i < 101; ++i) deepChildren += R"({"name":"N","children":[)";
    for (int i = 0; i < 101; ++i) deepChildren += "]}";
    // Joins 100 names, the deepest path that must survive; deeper adds the 101st. Both strings
    // must outlive cases and stay unchanged, because the table keeps their c_str() pointers.
    std::string hundred = "N";
    for (int i = 1; i < 100; ++i) hundred += "/N";
    const std::string deeper = hundred + "/N";
    const NodeCase cases[] = {
        {R"({"active":true})", "top level: a node needs a \"name\"", "", ""},
        {R"({"name":"A","active":"yes"})", "A: \"active\"", "A", ""},
        {R"({"name":"A","rect":{"anchorMin":[0]}})", "A.anchorMin", "A", ""},
        {R"({"name":"A","components":[{"type":"NoSuchThing"}]})", "unknown component type \"NoSuchThing\"", "A", ""},
        {R"({"name":"A","components":[{"color":"#fff"}]})", "needs a \"type\"", "A", ""},
        {R"({"name":"A","components":[{"type":"TestLoader","steps":"many"}]})", "A TestLoader: steps", "", "A",
         "the property is left out"},
        {R"({"name":"A","components":[{"type":"TestLoader","rows":"A"}]})", "expected a list", "", "A",
         "the property is left out"},
        {R"({"name":"A","children":[{"name":"B","components":[{"type":"TestBar","fill":[1]}]}]})", "A/B TestBar: fill",
         "", "A/B", "the property is left out"},
        {R"({"name":"A","include":7})", "A: \"include\" must be a layout path", "A", ""},
        {R"({"name":"A","children":[{"name":"B","children":[7]}]})", "A/B: a node must be an object", "", "A/B"},
        {deepChildren, "nodes nest deeper than 100 levels", deeper.c_str(), hundred.c_str()},
    };
    for (const auto& c : cases) {
        // Cuts the trace short, since the nested case is 101 * 24 + 101 * 2 = 2626 characters
        // long.
        SCOPED_TRACE(c.node.substr(0, 80));
        engine::LogCapture log;
        // The node under test comes first and two sound nodes follow, so the load has to carry on
        // past the damage. User refers both to a node that stays and to "A", which may be gone.
        layouts["scenes/Bad"] = "[" + c.node + R"(, {"name":"Rest","components":[{"type":"TestBar","fill":0.5}]},
          {"name":"User","components":[{"type":"TestLoader","bar":"Rest","loadBar":"A"}]}])";
        ASSERT_TRUE(SceneManager::LoadNow("Bad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene layout assets/scenes/Bad.json: "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.what));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.leftOut));
        Node& root = SceneManager::Root();
        if (*c.gone) {
            EXPECT_EQ(root.FindPath(c.gone), nullptr);
        }
        // FindPath returns null for an empty path, so without this guard the cases with no kept
        // path would fail.
        if (*c.kept) {
            EXPECT_NE(root.FindPath(c.kept), nullptr);
        }
        auto* rest = root.FindPath("Rest")->GetComponent<Bar>();
        EXPECT_EQ(rest->fill, 0.5f);
        auto* user = root.FindPath("User")->GetComponent<Loader>();
        EXPECT_EQ(user->bar.get(), rest);
        EXPECT_EQ(user->loadBar.get(), root.FindPath("A"));  // null once "A" is left out
    }
}

// Bad values on one component cost those fields alone: the fields around them
// bind, a list that fails half way keeps its default, the children stay.
TEST_F(Layout, BadValuesLeaveTheirFieldsAtTheirDefaultsAndTheOthersBind) {
    engine::LogCapture log;
    // Three values fail: "many" is no number, marks has a string in the middle, and rows has a
    // number after a good path. The good values are placed between them to show that binding goes
    // on after each failure.
    layouts["scenes/Bad"] = R"([{"name":"A","components":[{"type":"TestLoader","steps":"many","seconds":1.5,
        "marks":[1,"two",3],"loop":true,"rows":["A/B",7],"loadBar":"A/B"}],
      "children":[{"name":"B","components":[{"type":"TestBar","fill":0.75}]}]}])";
    ASSERT_TRUE(SceneManager::LoadNow("Bad"));
    Node& root = SceneManager::Root();
    auto* loader = root.FindPath("A")->GetComponent<Loader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->steps, 15);
    EXPECT_EQ(loader->seconds, 1.5f);
    // The 1 before "two" must not remain: a list is taken whole or not at all.
    EXPECT_TRUE(loader->marks.empty());
    EXPECT_TRUE(loader->loop);
    EXPECT_TRUE(loader->rows.empty());
    // "A/B" is listed after the component that refers to it, so binding must not depend on the
    // order in the text.
    EXPECT_EQ(loader->loadBar.get(), root.FindPath("A/B"));
    EXPECT_EQ(root.FindPath("A/B")->GetComponent<Bar>()->fill, 0.75f);
    int leftOut = 0;
    // Each comparison adds 0 or 1, so this counts log entries rather than just finding one. An
    // extra report for a good field would make the sum 4.
    for (const auto& e : log.Entries()) leftOut += e.text.find("; the property is left out.") != std::string::npos;
    EXPECT_EQ(leftOut, 3) << "steps, marks and rows";
}

// A part the layout forgot leaves the field empty and says where; the scene
// still loads so the component can report its own missing part.
TEST_F(Layout, UnresolvedReferencesStayEmptyWithAWarning) {
    // A path that leads nowhere, a node that exists but has no Bar, and the same inside a list,
    // where the message must also give the index.
    const BadCase cases[] = {
        {R"([{"name":"A","components":[{"type":"TestLoader","loadBar":"A/Missing"}]}])", "no node at \"A/Missing\""},
        {R"([{"name":"A","components":[{"type":"TestLoader","bar":"A"}]}])", "bar: no such component on \"A\""},
        {R"([{"name":"A","components":[{"type":"TestLoader","bars":["A"]}]}])", "bars[0]: no such component"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        layouts["scenes/Lenient"] = c.text;
        ASSERT_TRUE(SceneManager::LoadNow("Lenient")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "assets/scenes/Lenient.json")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.what)) << c.text;
        auto* m = SceneManager::Root().FindPath("A")->GetComponent<Loader>();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->loadBar);
        EXPECT_FALSE(m->bar);
        for (const auto& b : m->bars) EXPECT_FALSE(b);
    }
}

// An included part binds its own paths from where it is mounted, and "/"
// paths from the scene root, so the same part file works under any node.
TEST_F(Layout, IncludedPartsMountUnderTheirNodeAndBindRelativePaths) {
    // Mounted under Area, "Bar" means Area/Bar, while "/Top" reaches a node the part itself does
    // not contain.
    layouts["scenes/parts/Card"] = R"([
      {"name":"Bar","components":[{"type":"TestBar"}]},
      {"name":"Manager","components":[{"type":"TestLoader","bar":"Bar","loadBar":"/Top"}]}])";
    layouts["scenes/Host"] = R"([{"name":"Top"},
      {"name":"Area","include":"parts/Card","children":[{"name":"After"}]}])";
    ASSERT_TRUE(SceneManager::LoadNow("Host"));
    Node& root = SceneManager::Root();
    Node* area = root.FindPath("Area");
    ASSERT_NE(area, nullptr);
    // Two nodes from the part plus the mount's own child. The part's nodes come first, so "After"
    // is at index 2.
    ASSERT_EQ(area->children().size(), 3u);
    EXPECT_EQ(area->children()[0]->name(), "Bar");
    EXPECT_EQ(area->children()[2]->name(), "After");
    auto* m = root.FindPath("Area/Manager")->GetComponent<Loader>();
    EXPECT_EQ(m->bar.get(), root.FindPath("Area/Bar")->GetComponent<Bar>());
    EXPECT_EQ(m->loadBar.get(), root.FindPath("Top"));
}

// A broken part must not take the whole hub down with it: it is left out,
// its mount stays empty, the rest of the scene loads and binds.
TEST_F(Layout, APartThatCannotBeBuiltIsLeftOutAndTheSceneLoads) {
    layouts["scenes/parts/Loop"] = R"([{"name":"L","include":"parts/Loop"}])";
    layouts["scenes/parts/Broken"] = R"([{"name":)";
    layouts["scenes/parts/BadType"] = R"([{"name":"P","components":[{"type":"NoSuchThing"}]}])";
    // Binder is sound itself but includes Broken one level down; it is used after the loop.
    layouts["scenes/parts/Binder"] = R"([{"name":"Bar","components":[{"type":"TestBar"}]},
      {"name":"M","components":[{"type":"TestLoader","bar":"Bar"}]},
      {"name":"Inner","include":"parts/Broken"}])";
    const BadCase cases[] = {
        {"parts/Nowhere", "no layout assets/scenes/parts/Nowhere.json to include"},
        {"parts/Loop", "assets/scenes/parts/Loop.json includes itself"},
        {"parts/Broken", "the part assets/scenes/parts/Broken.json is left out: not valid JSON"},
        {"parts/BadType", "unknown component type \"NoSuchThing\""},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        layouts["scenes/Host"] = std::string(R"([{"name":"Kept","components":[{"type":"TestBar"}]},
          {"name":"Area","include":")") +
                                 c.text + R"("},
          {"name":"User","components":[{"type":"TestLoader","bar":"Kept"}]}])";
        ASSERT_TRUE(SceneManager::LoadNow("Host")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is left out")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.what)) << c.text;
        Node& root = SceneManager::Root();
        // Loop's own node "L" is well formed and the repeat is met inside it, so Area is not
        // required to be empty in this case.
        if (std::string(c.text) != "parts/Loop") {
            EXPECT_EQ(root.FindPath("Area")->childCount(), 0u) << c.text;
        }
        EXPECT_EQ(root.FindPath("User")->GetComponent<Loader>()->bar.get(), root.FindPath("Kept")->GetComponent<Bar>());
    }
    // A broken part inside a good one leaves only the inner mount empty.
    layouts["scenes/Host"] = R"([{"name":"Area","include":"parts/Binder"}])";
    ASSERT_TRUE(SceneManager::LoadNow("Host"));
    Node& root = SceneManager::Root();
    EXPECT_EQ(root.FindPath("Area/Inner")->childCount(), 0u);
    EXPECT_EQ(root.FindPath("Area/M")->GetComponent<Loader>()->bar.get(),
              root.FindPath("Area/Bar")->GetComponent<Bar>());
}

// Counts the start node too, so a scene filled to its budget of 20000 gives 20001 with the root.
std::size_t CountNodes(const Node& n) {
    std::size_t count = 1;
    for (const auto& ch : n.children()) count += CountNodes(*ch);
    return count;
}

// Eight small parts, each mounting the next eight times, would build sixteen
// million nodes. The include that passes the budget is left out, later ones
// are not even built, and the rest of the scene loads.
TEST_F(Layout, AnIncludeBombIsCutAtTheNodeBudget) {
    // Part k holds N0 to N7, and each includes part k + 1; Bomb8 includes nothing. No part
    // includes itself, so the check for loops does not end this, and the last level alone would
    // have 8^8 = 16777216 nodes.
    for (int k = 1; k <= 8; ++k) {
        std::string part = "[";
        for (int i = 0; i < 8; ++i) {
            if (i) part += ",";
            part += R"({"name":"N)" + std::to_string(i) + "\"";
            if (k < 8) part += R"(,"include":"parts/Bomb)" + std::to_string(k + 1) + "\"";
            part += "}";
        }
        layouts["scenes/parts/Bomb" + std::to_string(k)] = part + "]";
    }
    layouts["scenes/Host"] = R"([{"name":"Kept","components":[{"type":"TestBar"}]},
      {"name":"Area","include":"parts/Bomb1"},
      {"name":"User","components":[{"type":"TestLoader","bar":"Kept"}]}])";
    engine::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadNow("Host"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is left out: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the scene would pass 20000 nodes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "more nodes or parts are left out"));
    // Past the budget, the rest must be summed up in the log; a line for each refused include
    // could flood it.
    EXPECT_LT(log.Entries().size(), 100u);
    Node& root = SceneManager::Root();
    EXPECT_LE(CountNodes(root), 20001u);
    EXPECT_GT(CountNodes(root), 10000u);  // what fits is kept
    EXPECT_EQ(root.FindPath("User")->GetComponent<Loader>()->bar.get(), root.FindPath("Kept")->GetComponent<Bar>());

    // A scene of its own nodes past the budget keeps the first ones.
    std::string flat = "[";
    // With "Last" this makes 20101 nodes, 101 over the budget. The expected "100 more" fits one
    // being reported by itself and the other 100 being summed.
    for (int i = 0; i < 20100; ++i) flat += std::string(i ? "," : "") + R"({"name":"F"})";
    layouts["scenes/Flat"] = flat + R"(,{"name":"Last"}])";
    // Drops the messages of the previous scene, which also contain "more nodes or parts are left
    // out".
    log.Clear();
    ASSERT_TRUE(SceneManager::LoadNow("Flat"));
    EXPECT_EQ(SceneManager::Root().childCount(), 20000u);
    EXPECT_EQ(SceneManager::Root().FindPath("Last"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "100 more nodes or parts are left out"));
}

TEST_F(Layout, AMissingLayoutIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadNow("Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/scenes/Nowhere.json"));
    // No scene was loaded in this test, so the current name must still be empty after the failure.
    EXPECT_EQ(SceneManager::Current(), "");
}

// Plain TEST without the fixture, so no "layouts" entry answers and the loader's default source is
// asked.
TEST(LayoutAssets, ReadsFromTheAssetIndexByDefault) {
    // Nothing under scenes/ is required to exist; a miss must only log.
    engine::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadNow("__not_a_scene__"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "__not_a_scene__"));
}

}  // namespace
