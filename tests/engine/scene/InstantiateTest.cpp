/*
 * Checks that Instantiate copies a whole node tree, with references to copied nodes redirected to
 * the copies and references to outside nodes left as they are. The fixture builds a List holding
 * an inactive CardTemplate with Icon and Title children, and the tests copy that template into the
 * same List. Label and Card are registered and list their members in Fields, which is how the
 * values reach the copy. Destroyed templates and unregistered components are the refused cases.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"

using engine::Node;

namespace scenetest {

struct Label : engine::Component {
    std::string text;
    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("text", &Label::text)); }
};

struct Card : engine::Component {
    engine::NodeRef icon;       // inside the card
    engine::NodeRef container;  // outside it
    engine::ComponentRef<Label> title;
    std::vector<engine::NodeRef> parts;
    int price = 0;
    // Not listed in Fields, so a value here shows that OnCloned ran on the copy.
    std::string clonedFrom;
    // The source is the component on the template, so its node gives the template's name.
    void OnCloned(const engine::Component& source, const engine::CloneMap&) override {
        clonedFrom = source.node()->name();
    }
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("icon", &Card::icon), Field("container", &Card::container),
                               Field("title", &Card::title), Field("parts", &Card::parts),
                               Field("price", &Card::price));
    }
};

// Left out of the registrations below on purpose of testing how a copy treats such a component.
struct Unregistered : engine::Component {};

}  // namespace scenetest

ENGINE_REGISTER_COMPONENT_AS(scenetest::Label, "TestLabel")
ENGINE_REGISTER_COMPONENT_AS(scenetest::Card, "TestCard")

namespace {

using scenetest::Calls;
using scenetest::Card;
using scenetest::Label;

class Copy : public scenetest::SceneTest {
protected:
    // Pointers, because the nodes are made only in SetUp. The scene owns them, so nothing here
    // frees them.
    Node* listP = nullptr;
    Node* templP = nullptr;
    Node* iconP = nullptr;
    Node* titleP = nullptr;
    Card* card = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        listP = &engine::SceneManager::Root().AddChild("List");
        templP = &listP->AddChild("CardTemplate");
        iconP = &templP->AddChild("Icon");
        titleP = &templP->AddChild("Title");
        Node& list = *listP;
        Node& templ = *templP;
        Node& icon = *iconP;
        Node& title = *titleP;
        templ.SetRect({{0, 0}, {1, 0}, {0, 0}, {0, 200}});
        // Hidden before the Recorder is added, so the template wakes but is not enabled.
        templ.SetActive(false);
        title.AddComponent<Label>().text = "标题";
        card = &templ.AddComponent<Card>();
        card->icon = icon;
        card->container = list;
        card->title = title.GetComponent<Label>();
        // One target inside the template and one outside, so a single list tests both outcomes.
        card->parts = {icon.ref(), list.ref()};
        card->price = 30;
        templ.AddComponent<scenetest::Recorder>("card");
        // Drops the template's own Awake, so the tests see only the calls that copying causes.
        Calls().clear();
    }
    Node& list() { return *listP; }
    Node& templ() { return *templP; }
};

TEST_F(Copy, DeepCopiesWithFieldsAndRemapsReferencesInsideTheCopy) {
    Node* copy = engine::Instantiate(templ(), list());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &templ());
    EXPECT_EQ(copy->parent(), &list());
    // The template holds index 0 in List, and the copy is appended after it.
    EXPECT_EQ(copy->siblingIndex(), 1);
    EXPECT_EQ(copy->name(), "CardTemplate");
    EXPECT_EQ(copy->rect(), templ().rect());
    // The copy takes over the template's inactive flag instead of being shown.
    EXPECT_FALSE(copy->activeSelf());
    Node* cIcon = copy->FindPath("Icon");
    Node* cTitle = copy->FindPath("Title");
    ASSERT_TRUE(cIcon && cTitle);
    EXPECT_NE(cIcon, iconP);

    auto* c = copy->GetComponent<Card>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->price, 30);
    EXPECT_EQ(c->icon.get(), cIcon);
    EXPECT_EQ(c->container.get(), &list());
    EXPECT_EQ(c->title.get(), cTitle->GetComponent<Label>());
    EXPECT_EQ(cTitle->GetComponent<Label>()->text, "标题");
    ASSERT_EQ(c->parts.size(), 2u);
    // References in a list are redirected one by one: the icon becomes the copied icon, while the
    // List stays the same node.
    EXPECT_EQ(c->parts[0].get(), cIcon);
    EXPECT_EQ(c->parts[1].get(), &list());
    EXPECT_EQ(c->clonedFrom, "CardTemplate");
    // The template itself is untouched.
    EXPECT_EQ(card->icon.get(), iconP);
}

TEST_F(Copy, TheCopyWakesInsideTheCallAndEnablesWhereShown) {
    Node* hidden = engine::Instantiate(templ(), list());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake CardTemplate"}));
    templ().SetActive(true);
    // Showing the template has just added its own OnEnable, which does not belong to the copy.
    Calls().clear();
    Node* shown = engine::Instantiate(templ(), list());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake CardTemplate", "OnEnable CardTemplate"}));
    Calls().clear();
    hidden->SetActive(true);
    // No second Awake: the hidden copy already woke inside Instantiate, so showing it only enables
    // it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnEnable CardTemplate"}));
    EXPECT_NE(shown, hidden);
}

TEST_F(Copy, UnregisteredComponentsAreLeftOutWithAWarning) {
    engine::LogCapture log;
    templ().AddComponent<scenetest::Unregistered>();
    Node* copy = engine::Instantiate(templ(), list());
    ASSERT_NE(copy, nullptr);
    // Only that component is dropped; the rest of the copy is still made.
    EXPECT_EQ(copy->GetComponent<scenetest::Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unregistered"));
}

TEST_F(Copy, ADestroyedTemplateIsRefused) {
    engine::LogCapture log;
    templ().Destroy();
    // A refusal gives a null result and a warning, so callers have to check the pointer they get.
    EXPECT_EQ(engine::Instantiate(templ(), list()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refused"));
}

}  // namespace
