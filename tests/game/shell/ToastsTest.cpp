/*
 * Drives the toast list and the tooltip on the manual clock and checks what shows, what is pooled
 * and when each thing ends. Each fixture calls the base SetUp first, since that resets the world,
 * then builds its nodes, wires the public fields and runs a frame at 0. The tests add text and
 * jump to exact milliseconds with FrameAt, so a deadline can be checked on both sides. Results are
 * read from active flags, counters and the current clip.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/RenderMessage.h"
#include "game/shell/Render_Tooltip.h"

namespace {

using Assets::Script::Rendering::Render_Tooltip;
using Assets::Script::Rendering::RenderMessage;

class Toasts : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        panel = &Add("Panel");
        auto& n = Add("Messages", panel);
        content = &Add("Content", &n);
        // The template sits beside Content, not inside it, so Shown() and childCount() see only
        // the items made from it.
        auto& tmpl = Add("Template", &n);
        Add("Label", &tmpl).AddComponent<engine::Text>();
        tmpl.SetActive(false);
        list = &n.AddComponent<RenderMessage>();
        list->messageTemplate = &tmpl;
        list->contentParent = content;
        FrameAt(0);
    }
    // Hidden items stay children of content while they wait in the pool, so childCount() would
    // count them too; only the active flag tells a showing toast.
    int Shown() const {
        int c = 0;
        for (const auto& ch : content->children()) c += ch->activeSelf() ? 1 : 0;
        return c;
    }
    engine::Node* panel = nullptr;
    engine::Node* content = nullptr;
    RenderMessage* list = nullptr;
};

TEST_F(Toasts, AnEmptyListHidesItselfAndATostShowsItAgain) {
    EXPECT_FALSE(list->node()->activeSelf());
    list->AddMessage("获得 <color=#ffff00>知识点</color>");
    EXPECT_TRUE(list->node()->activeSelf());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(content->child(0)->child(0)->GetComponent<engine::Text>()->text(), "获得 <color=#ffff00>知识点</color>");
}

TEST_F(Toasts, EachToastLeavesFiveSecondsAfterItsOwnStart) {
    list->AddMessage("一");
    FrameAt(400);
    list->AddMessage("二");
    FrameAt(900);
    list->AddMessage("三");
    // Starts at 0, 400 and 900 give ends at 5000, 5400 and 5900. The frame at 4999 proves that
    // nothing leaves a millisecond early.
    FrameAt(4999);
    EXPECT_EQ(Shown(), 3);
    FrameAt(5000);
    EXPECT_EQ(Shown(), 2);
    FrameAt(5400);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(list->node()->activeSelf());
    FrameAt(5900);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(list->node()->activeSelf());
    EXPECT_EQ(list->currentMessageCount, 0);
    EXPECT_EQ(list->PoolSize(), 3u);
}

TEST_F(Toasts, ALaterToastReusesAHiddenItem) {
    list->AddMessage("一");
    FrameAt(5000);
    list->AddMessage("二");
    // The item hidden at 5000 is taken from the pool again, so content still has one child and the
    // pool is back to 0.
    EXPECT_EQ(content->childCount(), 1u);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(list->PoolSize(), 0u);
}

TEST_F(Toasts, TwelveAtOnceAllShowAndAllGoBackToThePool) {
    for (int i = 0; i < 12; ++i) list->AddMessage("第" + std::to_string(i) + "条");
    EXPECT_EQ(Shown(), 12);
    FrameAt(5000);
    EXPECT_EQ(content->childCount(), 12u);
    EXPECT_EQ(list->PoolSize(), 12u);
    EXPECT_FALSE(list->node()->activeSelf());
}

TEST_F(Toasts, AToastLeavesOnTimeWhileAPanelAboveTheListIsHidden) {
    list->AddMessage("一");
    panel->SetActive(false);
    FrameAt(5000);
    panel->SetActive(true);
    // The deadline at 5000 passes while the panel is hidden. The checks wait for one more frame
    // after it returns, so they hold whether the toast goes during the hidden time or right after
    // it.
    FrameAt(5016);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(list->node()->activeSelf());
    EXPECT_EQ(list->currentMessageCount, 0);
}

TEST_F(Toasts, PendingLivesEndWithTheList) {
    list->AddMessage("一");
    panel->Destroy();
    FrameAt(16);
    FrameAt(6000);  // no tick reaches the freed list
    EXPECT_EQ(engine::TimerService::Instance().Count(), 0u);
}

class Tooltip : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto& n = Add("Tooltip");
        n.AddComponent<engine::Image>();
        animator = &n.AddComponent<engine::Animator>();
        // The clip is the default one, yet the tests expect it not to be current before the wait
        // is over, so currentClip() tells whether the delayed play has happened.
        animator->defaultClip = "pop";
        animator->AddClip("pop", {engine::SolidSprite(4, 4, 0xff0000ff)}, 1, false);
        label = &Add("Text", &n).AddComponent<engine::Text>();
        tooltip = &n.AddComponent<Render_Tooltip>();
        tooltip->TooltipText = label;
        FrameAt(0);
    }
    engine::Animator* animator = nullptr;
    engine::Text* label = nullptr;
    Render_Tooltip* tooltip = nullptr;
};

TEST_F(Tooltip, ShowsTheTextAtOnceAndPlaysItsClipThreeSecondsLater) {
    tooltip->RenderTooltip("主人，该休息了");
    EXPECT_EQ(label->text(), "主人，该休息了");
    EXPECT_NE(animator->currentClip(), "pop");
    FrameAt(2999);
    EXPECT_NE(animator->currentClip(), "pop");
    FrameAt(3000);
    EXPECT_EQ(animator->currentClip(), "pop");
}

TEST_F(Tooltip, ClosingDuringTheWaitEndsIt) {
    tooltip->RenderTooltip("主人");
    FrameAt(1000);
    tooltip->CloseTooltip();
    EXPECT_FALSE(tooltip->node()->activeSelf());
    // The wait begun at 0 would end at 3000, so 4000 is well past it. The zero routine count below
    // shows that the wait is gone, not just asleep on a hidden node.
    FrameAt(4000);
    EXPECT_NE(animator->currentClip(), "pop");
    EXPECT_EQ(engine::RoutineRunner::Instance().CountFor(*tooltip), 0u);
}

}  // namespace
