/*
 * Checks the assistant screen: browsing with the two arrows, drawing the card, its entry
 * animations, and the greeting bubble. Each test replaces the shared assistant table, sets the
 * selected index by hand and calls the screen's methods directly. The screen makes its cards under
 * the content node from an inactive template, so the assertions read the finished card there.
 * Empty tables, stale indexes and unassigned parts must end in an error in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/hub/Rendar_Little_Assistant.h"
#include "game/state/Little_Assistant.h"

namespace {

using Assets::Script::Little_Assistant;
using Assets::Script::LittleAssistantData;

// The portrait is a ready sprite, while background and level are paths. A test can compare the
// portrait with the row's own, but for the other two it can check just that some sprite was found.
LittleAssistantData Assistant(const std::string& name, bool possessed) {
    LittleAssistantData a;
    a.name = name;
    a.isPossess = possessed;
    a.bG = "LittleAssistant/Background/01_tuanzi";
    a.levelPath = "LittleAssistant/Level/01_tuanzi";
    a.VerticalPainting = engine::SolidSprite(2, 2, 0xffffffff);
    return a;
}

class LittleAssistantTest : public HubFixture {
protected:
    // The base goes first because it makes the root node the screen hangs under. The shared table
    // is saved before any test replaces it.
    void SetUp() override {
        HubFixture::SetUp();
        saved_ = Little_Assistant::Instance().littleAssistantDatas;
        engine::Node& host = root->AddChild("Assistant");
        screen = &host.AddComponent<Rendar_Little_Assistant>();
        content = &host.AddChild("CardArea");
        engine::Node& templ = host.AddChild("Card");
        templ.AddComponent<engine::Image>();
        // The parts take their names from the screen's own constants. Each gets an image and an
        // animator, but no clips; a test that needs clips adds them to the template.
        for (const char* part : {Rendar_Little_Assistant::kPortrait, Rendar_Little_Assistant::kLevel,
                                 Rendar_Little_Assistant::kNameFrame}) {
            engine::Node& n = templ.AddChild(part);
            n.AddComponent<engine::Image>();
            n.AddComponent<engine::Animator>();
        }
        templ.FindPath(Rendar_Little_Assistant::kNameFrame)->AddChild("Name").AddComponent<engine::Text>();
        // The template stays hidden, and the card made from it has to be switched on, which the
        // drawing test checks.
        templ.SetActive(false);
        engine::Node& bubble = host.AddChild("Bubble");
        bubble.AddChild("Text").AddComponent<engine::Text>();
        // Starts closed, so an open bubble proves that the button opened it.
        bubble.SetActive(false);
        screen->LittleAssistantContent = content;
        screen->LittleAssistantTemplates = &templ;
        screen->LittleAssistantImage = &host.AddChild("Portrait").AddComponent<engine::Image>();
        screen->Tooltip = &bubble;
    }
    // Undoes SetUp in reverse: this fixture's table first, then the base.
    void TearDown() override {
        Little_Assistant::Instance().littleAssistantDatas = saved_;
        HubFixture::TearDown();
    }
    static void Table(std::vector<LittleAssistantData> rows) {
        Little_Assistant::Instance().littleAssistantDatas = std::move(rows);
    }
    // Skips nodes already marked destroyed, since such a node can still be among the children.
    // Without this a redraw could count the old card as well.
    std::vector<engine::Node*> Cards() const {
        std::vector<engine::Node*> cards;
        for (const auto& c : content->children())
            if (!c->destroyed()) cards.push_back(c.get());
        return cards;
    }

    Rendar_Little_Assistant* screen = nullptr;
    engine::Node* content = nullptr;

private:
    std::vector<LittleAssistantData> saved_;
};

// An arrow steps one row at a time, wraps at the ends and stops at the first possessed row. With A
// and C possessed, left from 0 wraps to 2 and right from 0 passes 1 to reach 2. With none
// possessed, right from 1 goes 2, 0 and back to 1, so the search must end after one turn.
TEST_F(LittleAssistantTest, BrowsingVisitsOnlyPossessedAssistantsAndWraps) {
    struct Case {
        std::vector<bool> possessed;
        int from;
        bool rightward;
        int to;
    };
    const std::vector<Case> cases = {
        {{true, false, true}, 2, true, 0},                                          // C -> A
        {{true, false, true}, 0, false, 2},                                         // A -> C, B skipped
        {{true, false, true}, 0, true, 2},    {{true, false, false}, 0, true, 0},   // only A: both arrows come back
        {{true, false, false}, 0, false, 0},  {{false, false, false}, 1, true, 1},  // none: one turn, the card stays
        {{false, false, false}, 1, false, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        Table({Assistant("A", c.possessed[0]), Assistant("B", c.possessed[1]), Assistant("C", c.possessed[2])});
        // Set anew for each case, because the same screen serves them all and the last move left
        // its own index behind.
        screen->selectIndex = c.from;
        c.rightward ? screen->Rightward() : screen->Leftwards();
        EXPECT_EQ(screen->selectIndex, c.to);
    }
    // Opened after the browsing cases, so the errors found below come from the two calls that
    // follow.
    engine::LogCapture log;
    Table({});
    screen->selectIndex = 0;
    screen->Rightward();
    EXPECT_EQ(screen->selectIndex, 0);
    Table({Assistant("A", true)});
    // The table has one row, so 0 is the sole valid index. The call must refuse 5 and leave it as
    // it is, neither clamping it nor reading past the row.
    screen->selectIndex = 5;
    screen->Leftwards();
    EXPECT_EQ(screen->selectIndex, 5) << "a stale index does nothing";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "littleAssistantDatas is null or empty."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assistant 5 is not in the assistant table"));
}

// Draws twice in a row before any frame runs. The second drawing has to replace the first card, so
// one is left and not two.
TEST_F(LittleAssistantTest, TheCardShowsTheSelectedAssistantAndIsDrawnOnce) {
    Table({Assistant("团子", true), Assistant("墨墨", true)});
    screen->selectIndex = 1;
    screen->InitRenaderLittleAssistant();
    screen->InitRenaderLittleAssistant();
    driver->frame();
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    engine::Node* card = cards[0];
    EXPECT_EQ(card->name(), "墨墨");
    EXPECT_TRUE(card->activeSelf());
    // The paths are spelled out here although the template was built from the constants, so a
    // constant that changes its value shows up in this test.
    EXPECT_EQ(card->FindPath("小助理名字/Name")->GetComponent<engine::Text>()->text(), "墨墨");
    EXPECT_EQ(card->FindPath("小助理图片")->GetComponent<engine::Image>()->sprite,
              Little_Assistant::Instance().littleAssistantDatas[1].VerticalPainting);
    EXPECT_NE(card->GetComponent<engine::Image>()->sprite, nullptr) << "its background";
    EXPECT_NE(card->FindPath("等级")->GetComponent<engine::Image>()->sprite, nullptr);
}

// Clips go to the portrait and the level badge but not to the name frame, so one call shows both
// the playing and the logged case.
TEST_F(LittleAssistantTest, TheEntryAnimationsRestartAndAMissingClipIsLogged) {
    Table({Assistant("团子", true)});
    auto* templ = screen->LittleAssistantTemplates.get();
    // Added to the template before the card is drawn, because the card gets its animators and
    // their clips from there.
    templ->FindPath(Rendar_Little_Assistant::kPortrait)->GetComponent<engine::Animator>()->AddClip("小助理出现", {});
    templ->FindPath(Rendar_Little_Assistant::kLevel)->GetComponent<engine::Animator>()->AddClip("等级飞入", {});
    screen->InitRenaderLittleAssistant();
    engine::LogCapture log;
    screen->PlayAnimation();
    engine::Node* card = Cards().at(0);
    EXPECT_EQ(card->FindPath("小助理图片")->GetComponent<engine::Animator>()->currentClip(), "小助理出现");
    EXPECT_EQ(card->FindPath("等级")->GetComponent<engine::Animator>()->currentClip(), "等级飞入");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "小助理名字框出现"));
    // The badge flies in from the right and comes to rest where the layout put it.
    engine::Node* badge = card->FindPath("等级");
    // The template's rectangle is the resting place. The badge must be away from it right after
    // the call and exactly on it one second later.
    const engine::RectSpec rest = templ->FindPath("等级")->rect();
    EXPECT_NE(badge->rect(), rest);
    Advance(1000);
    EXPECT_EQ(badge->rect(), rest);
}

// The name is inserted as it stands, with no fallback. An empty one leaves the full-width comma
// directly followed by the plain one.
TEST_F(LittleAssistantTest, TheGreetingSaysTheAssistantsNameLetterForLetter) {
    for (const std::string name : {"墨墨", ""}) {
        Table({Assistant(name, true)});
        screen->selectIndex = 0;
        // On the second round the bubble is already open from the first, and it must stay open
        // with the new text: the button does not toggle it.
        screen->OnButtonClicked();
        EXPECT_TRUE(screen->Tooltip->activeSelf());
        EXPECT_EQ(screen->Tooltip->child(0)->GetComponent<engine::Text>()->text(),
                  "你好，我是你的小助理，" + name + ",让我助你登上最伟大的漫画家吧。");
        EXPECT_EQ(screen->LittleAssistantImage->sprite,
                  Little_Assistant::Instance().littleAssistantDatas[0].VerticalPainting);
    }
    engine::LogCapture log;
    // With no bubble assigned, the greeting must log that and return without touching it.
    screen->Tooltip = nullptr;
    screen->IdentifyAssistant();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tooltip is not assigned."));
}

// An empty table does not stop the drawing: one card still appears, along with the error.
TEST_F(LittleAssistantTest, AnEmptyTableLeavesTheEmptyCardWithItsError) {
    engine::LogCapture log;
    Table({});
    screen->InitRenaderLittleAssistant();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "littleAssistantDatas is null or empty."));
    EXPECT_EQ(Cards().size(), 1u);
}

}  // namespace
