/*
 * Checks giving up a comic, from the arithmetic on the fans to the prompt that asks first. The
 * fixture builds a small hub with a hidden prompt, two pages and the button that carries the
 * component, and gives it a real timer manager. RenderTooltip opens the prompt, pauses the timers
 * and binds the two buttons; a click on one of them then either drops the comic or just closes the
 * prompt. Both ways out leave the timers paused and the listeners removed.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/AbandonPit.h"
#include "game/time/TimerManager.h"

namespace {

// It is the loss that is rounded, not the remainder: 5 fans lose 2.5, rounded to 2, and 3 stay,
// while 7 lose 3.5, rounded to 4, and 3 stay. A single fan loses 0.5, rounded to 0, and is kept.
// The last case needs exact arithmetic up to the largest int, which a float cannot hold.
TEST(AbandonFansTest, HalfTheFansGoRoundedHalfToEven) {
    struct Case {
        int fans, left;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {5, 3}, {7, 3}, {100, 50}, {2147483647, 1073741823}};
    for (const auto& c : cases) EXPECT_EQ(AbandonPit::FansAfterAbandon(c.fans), c.left) << c.fans;
}

class AbandonPitTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The timer service is shared by the whole process, so it is emptied before and after each
        // test to keep ticks from crossing over.
        engine::TimerService::Instance().Clear();
        root_ = engine::Node::NewRoot("Hub");
        tooltip_ = &root_->AddChild("Tooltip");
        label_ = &tooltip_->AddChild(AbandonPit::kPromptLabel).AddComponent<engine::Text>();
        confirm_ = &tooltip_->AddChild(AbandonPit::kConfirmButton).AddComponent<engine::Button>();
        cancel_ = &tooltip_->AddChild(AbandonPit::kCancelButton).AddComponent<engine::Button>();
        // Hidden at first, so that finding it active later proves RenderTooltip opened it.
        tooltip_->SetActive(false);
        noComic_ = &root_->AddChild("NoComic");
        noComic_->SetActive(false);
        production_ = &root_->AddChild("Production");
        button_ = &root_->AddChild("AbandonButton");
        pit_ = &button_->AddComponent<AbandonPit>();
        pit_->timerManager = &timers_;
        pit_->Tooltip = tooltip_;
        // The order matters: confirming shows the first entry and hides the second.
        pit_->comics = {noComic_, production_};
        // One timer that belongs to the comic's work and two that must survive its end; the
        // confirm test tells them apart by name.
        for (const char* name : {"Process", "Timer", "AutomaticRecovery"}) timers_.RegisterTimer(name, 500, [] {});
        timers_.StartAllTimers();
    }
    // The tree goes first, while timers_ still exists, because the component in it was given that
    // manager's address.
    void TearDown() override {
        root_.reset();
        engine::Node::FlushDestroyed();
        engine::TimerService::Instance().Clear();
    }

    TimerManager timers_;
    std::unique_ptr<engine::Node> root_;
    // Borrowed from the tree under root_; they dangle once TearDown has reset it.
    engine::Node *tooltip_ = nullptr, *noComic_ = nullptr, *production_ = nullptr, *button_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Button *confirm_ = nullptr, *cancel_ = nullptr;
    AbandonPit* pit_ = nullptr;
};

TEST_F(AbandonPitTest, PromptShowsTheQuestionAndPausesTheGame) {
    // Counted: the shown buttons below the prompt, not a hidden one nor the prompt's own.
    tooltip_->AddComponent<engine::Button>();
    engine::Node& hidden = tooltip_->AddChild("Hidden");
    hidden.AddComponent<engine::Button>();
    hidden.SetActive(false);
    engine::LogCapture log;
    pit_->RenderTooltip();
    EXPECT_TRUE(tooltip_->activeSelf());
    EXPECT_EQ(label_->text(), AbandonPit::kPromptText);
    EXPECT_FALSE(timers_.AllTimersStarted());
    EXPECT_TRUE(log.ConsoleContains("所有计时器已停止。"));
    // Four buttons hang on the prompt by now. Without its own and the hidden one, confirm and
    // cancel remain, so one console line must read exactly 2.
    auto lines = log.ConsoleLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2"), lines.end());
}

TEST_F(AbandonPitTest, ConfirmDropsTheComicAndHalvesTheFans) {
    Player().Fans = 5;
    // Holding the old record also keeps its address from being reused, so the inequality check
    // below cannot be fooled by a new record at the same place.
    auto old = ComicData::Instance().currentComic;
    old->name = "旧作";
    pit_->RenderTooltip();
    // Capturing starts after the prompt has opened, so only what the click logs is examined.
    engine::LogCapture log;
    confirm_->Click();
    EXPECT_FALSE(timers_.IsTimerExist("Process"));
    EXPECT_TRUE(timers_.IsTimerExist("Timer"));
    EXPECT_TRUE(timers_.IsTimerExist("AutomaticRecovery"));
    EXPECT_FALSE(log.ConsoleContains("计时器 ComicNumber 不存在。"));  // absent ones are skipped quietly
    EXPECT_NE(ComicData::Instance().currentComic, old);
    EXPECT_EQ(Comic().name, "");
    // An abandoned comic is not filed in the history, unlike a settled one.
    EXPECT_TRUE(ComicData::Instance().historyComic.empty());
    // Of 5 fans, 2.5 rounds to 2 lost, so 3 are left.
    EXPECT_EQ(Player().Fans, 3);
    EXPECT_TRUE(noComic_->activeSelf());
    EXPECT_FALSE(production_->activeSelf());
    EXPECT_FALSE(tooltip_->activeSelf());
    EXPECT_FALSE(button_->activeSelf());
    EXPECT_EQ(confirm_->ListenerCount(), 0u);
    EXPECT_EQ(cancel_->ListenerCount(), 0u);
    EXPECT_FALSE(timers_.AllTimersStarted());  // still paused
}

TEST_F(AbandonPitTest, CancelClosesAndKeepsTheGamePaused) {
    Player().Fans = 8;
    pit_->RenderTooltip();
    cancel_->Click();
    EXPECT_FALSE(tooltip_->activeSelf());
    EXPECT_EQ(Player().Fans, 8);
    EXPECT_TRUE(timers_.IsTimerExist("Process"));
    // Cancelling does not resume time: whoever relies on the timers after closing the prompt has
    // to start them again.
    EXPECT_FALSE(timers_.AllTimersStarted());
    EXPECT_EQ(confirm_->ListenerCount(), 0u);
}

// Opening twice without closing must not stack listeners. With two on the confirm button, one
// click would take 8 fans to 4 and then to 2.
TEST_F(AbandonPitTest, ReopeningBindsOnceAndHalvesOnce) {
    Player().Fans = 8;
    pit_->RenderTooltip();
    pit_->RenderTooltip();
    EXPECT_EQ(confirm_->ListenerCount(), 1u);
    cancel_->Click();
    pit_->RenderTooltip();
    EXPECT_EQ(confirm_->ListenerCount(), 1u);
    confirm_->Click();
    EXPECT_EQ(Player().Fans, 4);
}

// Both messages come from one call, so a missing label does not end the search for the buttons.
TEST_F(AbandonPitTest, APromptWithoutItsPartsIsLogged) {
    pit_->Tooltip = &root_->AddChild("Empty");
    engine::LogCapture log;
    pit_->RenderTooltip();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no label named 提示文本"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no button named 确定"));
}

}  // namespace
