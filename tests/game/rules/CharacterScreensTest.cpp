/*
 * Exercises the choice between two effort levels, where the player's stored status and the
 * buttons' tint must agree. Start binds a listener to each button and marks the level already in
 * force; a click then changes the status and moves the tint. OnDestroy takes the listeners off
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/rules/SelectEffortLevel.h"
#include "game/state/AvatarData.h"
#include "tests/game/rules/ScreenFixture.h"

namespace {

using Assets::Script::RoleWorkStatus;

using SelectEffortLevelTest = ScreenFixture;

TEST_F(SelectEffortLevelTest, ButtonsSetTheLevelAndTintTheChoice) {
    auto& leisure = NewButton("悠闲");
    auto& assiduous = NewButton("努力");
    auto& select = root_->AddComponent<SelectEffortLevel>();
    // Position gives the meaning: the first button sets leisure and the second assiduous. The list
    // must be filled before Start, which binds to what it finds there.
    select.selects = {&leisure, &assiduous};
    select.Start();
    // The level in force is marked from the start: leisure for a new player.
    EXPECT_EQ(ColorOf(leisure), SelectEffortLevel::kHighlight);
    EXPECT_EQ(ColorOf(assiduous), engine::Color::White());
    assiduous.Click();
    EXPECT_EQ(Player().roleWorkStatus, RoleWorkStatus::Assiduous);
    EXPECT_EQ(ColorOf(assiduous), SelectEffortLevel::kHighlight);
    EXPECT_EQ(ColorOf(leisure), engine::Color::White());
    leisure.Click();
    EXPECT_EQ(Player().roleWorkStatus, RoleWorkStatus::Leisure);
    // The colour is spelled out once in numbers, so a change to kHighlight itself is noticed too;
    // the other checks compare only with the constant.
    EXPECT_EQ(ColorOf(leisure), (engine::Color{9 / 255.0f, 1, 207 / 255.0f, 1}));
    EXPECT_EQ(ColorOf(assiduous), engine::Color::White());
}

TEST_F(SelectEffortLevelTest, AnAssiduousPlayerSeesAssiduousMarkedWhenTheHubOpens) {
    Player().roleWorkStatus = RoleWorkStatus::Assiduous;
    auto& leisure = NewButton("悠闲");
    auto& assiduous = NewButton("努力");
    auto& select = root_->AddComponent<SelectEffortLevel>();
    select.selects = {&leisure, &assiduous};
    select.Start();
    EXPECT_EQ(ColorOf(assiduous), SelectEffortLevel::kHighlight);
    EXPECT_EQ(ColorOf(leisure), engine::Color::White());
    // Start must only read the status. If it wrote one while marking the button, opening the hub
    // would change the player's choice.
    EXPECT_EQ(Player().roleWorkStatus, RoleWorkStatus::Assiduous);
}

TEST_F(SelectEffortLevelTest, DestroyRemovesItsListeners) {
    auto& leisure = NewButton("悠闲");
    auto& assiduous = NewButton("努力");
    auto& select = root_->AddComponent<SelectEffortLevel>();
    select.selects = {&leisure, &assiduous};
    select.Start();
    EXPECT_EQ(leisure.ListenerCount(), 1u);
    // Called directly so the buttons still exist and their listener counts can be read afterwards.
    select.OnDestroy();
    EXPECT_EQ(leisure.ListenerCount(), 0u);
    EXPECT_EQ(assiduous.ListenerCount(), 0u);
}

TEST_F(SelectEffortLevelTest, MissingButtonsAreLogged) {
    engine::LogCapture log;
    // The list of buttons is empty here, and Start has to report that and not reach into it.
    root_->AddComponent<SelectEffortLevel>().Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs two buttons"));
}

}  // namespace
