/*
 * Checks the queries that collect components or nodes from a subtree by type and name. Each test
 * builds its own Tree and compares what comes back with hierarchy order, parent first. Hidden
 * branches appear just with FindMode::IncludeHidden; destroyed nodes appear in neither mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"

using engine::FindMode;
using engine::Node;
using engine::NodeQuery;

namespace {

// The tag tells components apart even where their nodes share a name, as the two rows and the two
// labels do.
struct Mark : engine::Component {
    std::string tag;
    explicit Mark(std::string t) : tag(std::move(t)) {}
};
// Derives from Mark so the tests can show that a query for the base type also finds it.
struct SubMark : Mark {
    using Mark::Mark;
};
struct Other : engine::Component {};

std::vector<std::string> Tags(const std::vector<Mark*>& marks) {
    std::vector<std::string> out;
    for (const Mark* m : marks) out.push_back(m->tag);
    return out;
}

// Root(mark "root")
//  ├─ Row (hidden)      mark "hidden"
//  │   └─ Label         mark "underHidden"
//  ├─ Row               submark "row", other
//  │   └─ Label         mark "label"
//  └─ Gone (destroyed)  mark "gone"
struct Tree {
    // Members are initialised in the order they are declared, so root must stay above the two
    // pointers that are made from it.
    std::unique_ptr<Node> root = Node::NewRoot("Root");
    Node* hidden = &root->AddChild("Row");
    Node* row = &root->AddChild("Row");
    Tree() {
        root->AddComponent<Mark>("root");
        hidden->AddComponent<Mark>("hidden");
        hidden->AddChild("Label").AddComponent<Mark>("underHidden");
        hidden->SetActive(false);
        row->AddComponent<SubMark>("row");
        row->AddComponent<Other>();
        row->AddChild("Label").AddComponent<Mark>("label");
        Node& gone = root->AddChild("Gone");
        gone.AddComponent<Mark>("gone");
        // Detached at once but freed later, so the tests run while the destroyed node is still
        // waiting.
        gone.Destroy();
    }
    // The destructor body runs before root is released, so the waiting nodes are freed here and
    // not carried into the next test.
    ~Tree() { Node::FlushDestroyed(); }
};

TEST(NodeQuery, ComponentsInHierarchyOrderSkippingHiddenAndDestroyed) {
    Tree t;
    EXPECT_EQ(Tags(NodeQuery::InOrder<Mark>(*t.root)), (std::vector<std::string>{"root", "row", "label"}));
    EXPECT_EQ(Tags(NodeQuery::InOrder<Mark>(*t.root, FindMode::IncludeHidden)),
              (std::vector<std::string>{"root", "hidden", "underHidden", "row", "label"}));
    // The start node's own flag does not count.
    EXPECT_EQ(Tags(NodeQuery::InOrder<Mark>(*t.hidden)), (std::vector<std::string>{"hidden", "underHidden"}));
    EXPECT_EQ(NodeQuery::InOrder<Other>(*t.root).size(), 1u);
}

TEST(NodeQuery, ByNameFirstMatchOrEveryMatch) {
    Tree t;
    ASSERT_NE(NodeQuery::Named<Mark>(*t.root, "Label"), nullptr);
    EXPECT_EQ(NodeQuery::Named<Mark>(*t.root, "Label")->tag, "label");
    // The hidden row was added first, so its label comes before the visible one once hidden
    // branches count.
    EXPECT_EQ(NodeQuery::Named<Mark>(*t.root, "Label", FindMode::IncludeHidden)->tag, "underHidden");
    EXPECT_EQ(NodeQuery::Named<SubMark>(*t.root, "Row")->tag, "row");
    EXPECT_EQ(NodeQuery::Named<Mark>(*t.root, "Gone"), nullptr);
    EXPECT_EQ(NodeQuery::Named<Mark>(*t.root, "Nothing"), nullptr);
    EXPECT_EQ(Tags(NodeQuery::AllNamed<Mark>(*t.root, "Row", FindMode::IncludeHidden)),
              (std::vector<std::string>{"hidden", "row"}));
}

// Nodes by name, with or without components on them.
TEST(NodeQuery, NodesByNameTheStartIncluded) {
    Tree t;
    Node& bare = t.row->AddChild("Row");  // no component on it
    EXPECT_EQ(NodeQuery::NodesNamed(*t.root, "Row"), (std::vector<Node*>{t.row, &bare}));
    EXPECT_EQ(NodeQuery::NodesNamed(*t.root, "Row", FindMode::IncludeHidden),
              (std::vector<Node*>{t.hidden, t.row, &bare}));
    // The start node is a candidate too, unlike with Node::Find, which looks at descendants.
    EXPECT_EQ(NodeQuery::NodesNamed(*t.row, "Row"), (std::vector<Node*>{t.row, &bare}));
    EXPECT_TRUE(NodeQuery::NodesNamed(*t.root, "Gone", FindMode::IncludeHidden).empty());
    bare.Destroy();
    // The reference is still valid here, since the node is freed when Tree ends; a destroyed start
    // node yields an empty list.
    EXPECT_TRUE(NodeQuery::NodesNamed(bare, "Row").empty());
}

TEST(NodeQuery, ShowByHandleOutlivesTheNode) {
    Tree t;
    engine::NodeRef ref = t.hidden->ref();
    NodeQuery::Show(ref, true);
    EXPECT_TRUE(t.hidden->activeSelf());
    t.hidden->Destroy();
    NodeQuery::Show(ref, false);  // a gone node is left alone
    // An empty handle must be ignored in the same way as one whose node is gone.
    NodeQuery::Show(engine::NodeRef(), true);
}

}  // namespace
