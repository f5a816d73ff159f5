// The player's way in: the first scene with its consent panel, a store login
// with the stand-in stores as they ship (the settings file), the loading
// screen and the main menu. Screenshots on request (SHELL_SHOTS_DIR).
#include <gtest/gtest.h>

#include "ShellRoad.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollList.h"
#include "game/services/Advertising_System.h"
#include "game/services/StoreFixture.h"
#include "platform/StoreSettings.h"

namespace {

using Assets::Script::User_Permissions::Advertising_System;
using engine::SceneManager;
using shellroad::Shot;
using storetest::LoadGate;

// Counts log entries, not occurrences: the comparison adds 0 or 1, so an entry that holds the text
// twice still counts once.
int CountContaining(const engine::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(part) != std::string::npos;
    return n;
}

// The stand-ins as the shipped settings file makes them, as a player's run has.
class FirstSceneRoad : public storetest::StoreTest {
protected:
    void SetUp() override {
        shellroad::FreshProcessState();
        StoreTest::SetUp();
        const auto& s = platform::StoreSettings::Get();
        UseStandIns(s.plazo.standIn, s.zento.standIn, s.ad.standIn);
        localTime = {14, 0};
    }
    engine::testing::Driver& d = driver;
};

// Both stores run in one test body, so the second pass starts after the first has already entered
// the game. The gate is reopened for that reason, and the log capture is made inside the loop so
// that its counts start from zero for each store.
TEST_F(FirstSceneRoad, ConsentThenEitherStoreIntoTheMainMenu) {
    for (const char* store : {"PlazoLoginButton", "ZentoLoginButton"}) {
        SCOPED_TRACE(store);
        LoadGate::Reopen();
        engine::LogCapture log;
        ASSERT_TRUE(d.load("Login"));
        d.frame();
        EXPECT_TRUE(d.shown("ConsentPanel"));
        EXPECT_TRUE(d.shown("PrivacyText"));
        EXPECT_FALSE(d.shown("PlazoLoginButton"));
        EXPECT_FALSE(d.click("PlazoLoginButton")) << "no login before consent";
        Shot(d, "FirstSceneConsent");
        auto* scroll = shellroad::Widget<engine::ScrollList>(d, "PrivacyScroll");
        ASSERT_NE(scroll, nullptr);
        // Without overflow the scroll positions below would all show the same text.
        EXPECT_GT(scroll->Overflow(), 0.0f) << "the whole text is longer than the panel";
        // The position becomes part of the shot's name: 0.3, 0.55 and 1.0 give the endings 30, 55
        // and 100.
        for (float at : {0.3f, 0.55f, 1.0f}) {
            scroll->SetNormalizedPosition(at);
            d.frame();
            Shot(d, "FirstSceneConsent" + std::to_string(static_cast<int>(at * 100)));
        }
        EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1.0f);

        ASSERT_TRUE(d.click("AgreeButton"));
        EXPECT_FALSE(d.click("AgreeButton")) << "the consent panel is gone";
        EXPECT_FALSE(d.click("DisagreeButton"));
        d.frame();
        EXPECT_TRUE(d.shown("PlazoLoginButton"));
        EXPECT_TRUE(d.shown("ZentoLoginButton"));
        Shot(d, "FirstSceneLogins");

        ASSERT_TRUE(d.click(store));
        // The second press must still be accepted by the button; that it has no effect is proved
        // by the single entry message counted below.
        ASSERT_TRUE(d.click(store)) << "pressed twice while the store answers";
        d.advance(3000);
        ASSERT_EQ(SceneManager::Current(), "Load");
        EXPECT_EQ(CountContaining(log, "进入游戏："), 1);
        d.advance(8000);
        ASSERT_EQ(SceneManager::Current(), "MainMenu");
        EXPECT_TRUE(d.shown("NewGameButton"));
        // Waits on in the menu, so that an answer to the second press has time to arrive and do
        // harm if it could.
        d.advance(5000);
        EXPECT_EQ(SceneManager::Current(), "MainMenu") << "a late store answer does not restart the loader";
        EXPECT_EQ(CountContaining(log, "进入游戏："), 1);
        EXPECT_EQ(Quits(), 0);
    }
}

// Which store wins is left open. What matters is one entry into the game and at least one later
// result logged as ignored.
TEST_F(FirstSceneRoad, BothStoresPressedOneAfterTheOtherEnterOnce) {
    engine::LogCapture log;
    ASSERT_TRUE(d.load("Login"));
    ASSERT_TRUE(d.click("AgreeButton"));
    ASSERT_TRUE(d.click("ZentoLoginButton"));
    ASSERT_TRUE(d.click("PlazoLoginButton"));
    d.advance(4000);
    EXPECT_EQ(SceneManager::Current(), "Load");
    EXPECT_EQ(CountContaining(log, "进入游戏："), 1);
    EXPECT_GE(CountContaining(log, "已经进入游戏，忽略后到的结果"), 1);
    d.advance(8000);
    EXPECT_EQ(SceneManager::Current(), "MainMenu");
}

TEST_F(FirstSceneRoad, AnUnderageRefusalStaysThreeSecondsThenQuits) {
    plazo->script.complianceCodes = {1100};
    plazo->script.ageRange = 0;
    ASSERT_TRUE(d.load("Login"));
    ASSERT_TRUE(d.click("AgreeButton"));
    ASSERT_TRUE(d.click("PlazoLoginButton"));
    // Polls for at most 40 steps of 100 ms. Small steps matter: the panel is at most about 100 ms
    // old when the loop stops, so the wait of 2800 ms below ends before its three seconds are up,
    // and 300 ms more passes them.
    for (int i = 0; i < 40 && !d.shown("CompliancePanel"); ++i) d.advance(100);
    ASSERT_TRUE(d.shown("CompliancePanel"));
    EXPECT_TRUE(d.shown("提示文本"));
    EXPECT_EQ(d.text("提示文本"), "玩家年龄未满8周岁，无法进行游戏。");
    Shot(d, "FirstSceneCompliance");
    // A store login pressed now (the driver reaches under the panel) does not
    // take the refused player into the game.
    d.click("ZentoLoginButton");
    d.advance(2800);
    EXPECT_EQ(SceneManager::Current(), "Login");
    EXPECT_EQ(Quits(), 0);
    EXPECT_TRUE(d.shown("CompliancePanel"));
    d.advance(300);
    EXPECT_EQ(Quits(), 1);
    EXPECT_EQ(SceneManager::Current(), "Login");
}

// Refusing consent quits at once, with neither store initialised.
TEST_F(FirstSceneRoad, DisagreeingQuits) {
    ASSERT_TRUE(d.load("Login"));
    ASSERT_TRUE(d.click("DisagreeButton"));
    EXPECT_EQ(Quits(), 1);
    EXPECT_EQ(plazo->state().inits, 0);
    EXPECT_EQ(zento->Inits(), 0);
}

// The shipped ad stand-in over the main menu: a countdown and a skip button.
TEST_F(FirstSceneRoad, TheAdOverlayCountsDownAndSkips) {
    ASSERT_TRUE(d.load("MainMenu"));
    Advertising_System service;
    std::vector<Advertising_System::RewardInfo> heard;
    service.AddRewardVerifiedListener([&](Advertising_System::RewardInfo r) { heard.push_back(r); });
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        // Both rounds share one service and one listener, so the list is emptied to let the count
        // of one hold for each round.
        heard.clear();
        service.LoadDoubleRewardSplashAd("金钱", 200, 1);
        d.advance(1000);
        ASSERT_TRUE(service.PlayDoubleRewardVideoAd());
        d.advance(100);
        ASSERT_TRUE(d.shown("AdVideoOverlay"));
        EXPECT_TRUE(d.shown("AdSkipButton"));
        const std::string first = d.text("AdCountdownText");
        EXPECT_FALSE(first.empty());
        if (!skip) Shot(d, "AdOverlay");
        d.advance(1000);
        // The texts are compared as numbers, since as strings "9" would sort after "10". std::stoi
        // throws if the text does not start with a number.
        EXPECT_LT(std::stoi(d.text("AdCountdownText")), std::stoi(first));
        if (skip) {
            ASSERT_TRUE(d.click("AdSkipButton"));
            EXPECT_FALSE(d.click("AdSkipButton")) << "the overlay closed with the first press";
        } else {
            // Waits the full video length although part of it has already run, which leaves a
            // margin past the end.
            d.advance(platform::StoreSettings::Get().ad.standIn.videoSeconds * 1000);
        }
        d.frame();
        EXPECT_FALSE(d.shown("AdVideoOverlay"));
        ASSERT_EQ(heard.size(), 1u);
        // A skipped video is still reported, with the same name and amount but RewardVerify false,
        // so a listener has to check that flag before it pays out.
        EXPECT_EQ(heard[0].RewardVerify, !skip);
        EXPECT_EQ(heard[0].Name, "金钱");
        EXPECT_EQ(heard[0].Amount, 200);
        EXPECT_TRUE(d.shown("NewGameButton")) << "the menu is still there under it";
    }
}

}  // namespace
