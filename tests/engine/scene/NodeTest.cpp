/*
 * Exercises Node directly: search by name and by path, reparenting, visibility, rectangles and
 * destruction. Most tests build a free tree with Node::NewRoot and compare pointers. The
 * destruction tests that watch callbacks use the scene fixture instead, because freeing happens
 * when app.Frame() runs and Calls() then shows the order of the callbacks.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using engine::FindMode;
using engine::Node;
using engine::NodeRef;
using scenetest::Calls;
using scenetest::Recorder;

namespace {

// Root
//  ├─ A (hidden)
//  │   └─ Target "inHidden"
//  ├─ B
//  │   ├─ C
//  │   │   └─ Target "deep"
//  │   └─ Target "shallowLater"
//  └─ Target "last"
struct Tree {
    // Four nodes share the name "Target", so the pointer returned shows which way a search went.
    // The declaration order matters twice: it initialises parents before children and it fixes the
    // order of siblings.
    std::unique_ptr<Node> root = Node::NewRoot("Root");
    Node* a = &root->AddChild("A");
    Node* inHidden = &a->AddChild("Target");
    Node* b = &root->AddChild("B");
    Node* c = &b->AddChild("C");
    Node* deep = &c->AddChild("Target");
    Node* shallowLater = &b->AddChild("Target");
    Node* last = &root->AddChild("Target");
    Tree() { a->SetActive(false); }
};

TEST(NodeFind, DepthFirstParentBeforeChildrenFirstMatch) {
    Tree t;
    // Include-hidden finds the hidden branch first; shown skips it and goes deep
    // into B before B's later child.
    EXPECT_EQ(t.root->Find("Target", FindMode::IncludeHidden), t.inHidden);
    // C was added to B before shallowLater, so the search finishes C's subtree first and returns
    // the deeper match.
    EXPECT_EQ(t.root->Find("Target", FindMode::Shown), t.deep);
    EXPECT_EQ(t.root->Find("B"), t.b);
    EXPECT_EQ(t.root->Find("Root"), nullptr);  // descendants only
    EXPECT_EQ(t.root->Find("Nope"), nullptr);
}

TEST(NodeFind, ShownIgnoresTheSearchRootsOwnFlagButNotAncestorsBelowIt) {
    Tree t;
    // Searching from the hidden A itself: its own flag does not count.
    EXPECT_EQ(t.a->Find("Target", FindMode::Shown), t.inHidden);
    // Hiding C hides "deep" from a search from B, and from the root.
    t.c->SetActive(false);
    // With C hidden, deep is out of reach and the next match below B is returned.
    EXPECT_EQ(t.b->Find("Target", FindMode::Shown), t.shallowLater);
    t.b->SetActive(false);
    // A and B are both hidden now, which leaves the root's own child.
    EXPECT_EQ(t.root->Find("Target", FindMode::Shown), t.last);
    // Hidden ancestors above the search root do not matter either.
    EXPECT_EQ(t.b->Find("Target", FindMode::Shown), t.shallowLater);
    EXPECT_EQ(t.b->Find("Target", FindMode::IncludeHidden), t.deep);
}

TEST(NodeFind, PathWalksExactNamesIncludingHidden) {
    Tree t;
    // A path passes through the hidden A without needing a FindMode.
    EXPECT_EQ(t.root->FindPath("A/Target"), t.inHidden);
    EXPECT_EQ(t.root->FindPath("B/C/Target"), t.deep);
    EXPECT_EQ(t.root->FindPath("B/Target"), t.shallowLater);
    // A leading slash is accepted and changes nothing when the search starts at the root.
    EXPECT_EQ(t.root->FindPath("/B/C"), t.c);
    EXPECT_EQ(t.root->FindPath("B/X"), nullptr);
    // An empty path means no node, not the start node.
    EXPECT_EQ(t.root->FindPath(""), nullptr);
    // The start node's name is left out, so the result can be given back to FindPath on the same
    // root.
    EXPECT_EQ(t.deep->PathFrom(t.root.get()), "B/C/Target");
}

TEST(NodeTree, ParentChildrenAndSiblingOrder) {
    auto root = Node::NewRoot("Root");
    Node& x = root->AddChild("X");
    Node& y = root->AddChild("Y");
    Node& z = root->AddChild("Z");
    EXPECT_EQ(y.parent(), root.get());
    EXPECT_EQ(z.siblingIndex(), 2);
    // The order becomes Z, X, Y, which moves X from index 0 to 1.
    z.SetSiblingIndex(0);
    EXPECT_EQ(root->child(0), &z);
    EXPECT_EQ(x.siblingIndex(), 1);
    EXPECT_TRUE(x.SetParent(&y));
    EXPECT_EQ(x.parent(), &y);
    EXPECT_EQ(root->childCount(), 2u);
    // The optional index places z in front of x, which was already a child of y.
    EXPECT_TRUE(z.SetParent(&y, 0));
    EXPECT_EQ(y.child(0), &z);
    EXPECT_EQ(y.child(1), &x);
}

TEST(NodeTree, SetParentRefusesCyclesRootsAndDeadNodes) {
    engine::LogCapture log;
    auto root = Node::NewRoot("Root");
    Node& x = root->AddChild("X");
    Node& inner = x.AddChild("Inner");
    // Inner lies below x, so this move would close a loop and cut both off from the root.
    EXPECT_FALSE(x.SetParent(&inner));
    EXPECT_FALSE(x.SetParent(&x));
    EXPECT_FALSE(x.SetParent(nullptr));
    auto other = Node::NewRoot("Other");
    EXPECT_FALSE(root->SetParent(other.get()));
    // A refused call must leave the old links as they were.
    EXPECT_EQ(inner.parent(), &x);
    EXPECT_EQ(x.parent(), root.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetParent refused"));
}

TEST(NodeTree, EffectiveVisibilityFollowsEveryAncestor) {
    auto root = Node::NewRoot("Root");
    Node& a = root->AddChild("A");
    Node& b = a.AddChild("B");
    EXPECT_TRUE(b.activeInHierarchy());
    a.SetActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    b.SetActive(false);
    // Showing the parent does not override the child's own flag, which is still off.
    a.SetActive(true);
    EXPECT_FALSE(b.activeInHierarchy());
    b.SetActive(true);
    EXPECT_TRUE(b.activeInHierarchy());
}

TEST(NodeTree, WorldRectFromAnchorsAndOffsets) {
    auto root = Node::NewRoot("Root");  // spans the 1080 x 1920 canvas
    Node& panel = root->AddChild("Panel");
    // Anchors come first, then offsets. Across: 0 + 20 to 1080 - 20 gives x 20 and width 1040.
    // Upwards: 960 + 0 to 1920 - 100 gives y 960 and height 860.
    panel.SetRect({{0, 0.5f}, {1, 1}, {20, 0}, {-20, -100}});
    Node& button = panel.AddChild("Button");
    // Both anchors sit at the panel's centre, 20 + 520 = 540 and 960 + 430 = 1390, so the offsets
    // alone set the size: from 340 to 740 across and from 1330 to 1450 upwards.
    button.SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -60}, {200, 60}});
    EXPECT_EQ(root->WorldRect(), (engine::Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(panel.WorldRect(), (engine::Rect{20, 960, 1040, 860}));
    EXPECT_EQ(button.WorldRect(), (engine::Rect{340, 1330, 400, 120}));
}

class NodeDestroy : public scenetest::SceneTest {};

TEST_F(NodeDestroy, DetachesAtOnceAndFreesAtTheEndOfTheFrame) {
    Node& root = engine::SceneManager::Root();
    Node& panel = root.AddChild("Panel");
    Node& child = panel.AddChild("Child");
    child.AddComponent<Recorder>();
    NodeRef ref = panel.ref();
    NodeRef childRef = child.ref();
    // Clears what the setup may have recorded, so the list compared below holds just the effects
    // of Destroy.
    Calls().clear();

    panel.Destroy();
    EXPECT_FALSE(ref);
    // Handles to nodes further down go empty together with the handle to the destroyed node.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(root.Find("Panel", FindMode::IncludeHidden), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable Child"}));
    // Panel and its child wait as one entry, since the subtree is destroyed as a unit.
    EXPECT_EQ(Node::PendingDestroyCount(), 1u);

    app.Frame();
    // OnDisable came at the Destroy call and is not repeated when the node is freed.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable Child", "OnDestroy Child"}));
    EXPECT_EQ(Node::PendingDestroyCount(), 0u);
}

TEST_F(NodeDestroy, HiddenNodeGetsNoOnDisableAndSecondDestroyIsHarmless) {
    Node& n = engine::SceneManager::Root().AddChild("N");
    n.AddComponent<Recorder>();
    n.SetActive(false);
    Calls().clear();
    n.Destroy();
    // No frame has run since the first call, so the node still exists in memory and the second
    // call is valid.
    n.Destroy();
    app.Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDestroy N"}));
}

TEST_F(NodeDestroy, ARootIsRefused) {
    engine::LogCapture log;
    // The unique_ptr owns this root, and after the refusal both the node and its handles must stay
    // usable.
    auto root = Node::NewRoot("Free");
    root->Destroy();
    EXPECT_FALSE(root->destroyed());
    EXPECT_TRUE(root->ref());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Destroy refused"));
}

}  // namespace
