#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "game/rules/RuleState.h"
#include "game/services/Advertising_System.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "platform/ad/OfflineAdSdk.h"
#include "support/NewGameState.h"

namespace {

using Assets::Script::User_Permissions::Advertising_System;
using RewardInfo = Advertising_System::RewardInfo;

// One ad service over a fresh offline network, driven on the manual clock.
class AdService : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartNewGame(50);
        sdk.script.initMs = 200;
        sdk.script.answerMs = 300;
        sdk.script.videoSeconds = 2;
        platform::ad::PlazoAdSdk::Install(&sdk);
        ads = std::make_unique<Advertising_System>();
        ads->AddRewardVerifiedListener([this](RewardInfo r) { heard.push_back(r); });
    }
    void TearDown() override {
        ads.reset();
        platform::ad::PlazoAdSdk::Install(nullptr);
    }
    // Loads, waits the callers' second and plays.
    bool LoadAndPlay(const std::string& name = "体力", int count = 30) {
        ads->LoadDoubleRewardSplashAd(name, count, 9001);
        driver.advance(1000);
        return ads->PlayDoubleRewardVideoAd();
    }

    engine::testing::Driver driver;
    platform::ad::OfflineAdSdk sdk{platform::AdStandIn{}};
    std::unique_ptr<Advertising_System> ads;
    std::vector<RewardInfo> heard;
};

TEST_F(AdService, PlayBeforeLoadOrStartIsRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Contains("PlazoAd 需要先初始化!")) << "the SDK has not started yet";

    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    EXPECT_EQ(sdk.InitCalls(), 1);
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "the SDK answers later, never inside the call";
    driver.advance(250);
    EXPECT_TRUE(log.Contains("初始化完毕"));
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "still loading: no ad yet";

    Advertising_System fresh;
    log.Clear();
    EXPECT_FALSE(fresh.PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Entries().empty()) << "a fresh service with a started SDK says nothing";
}

TEST_F(AdService, AWatchedVideoVerifiesTheRequestedRewardOnce) {
    ASSERT_TRUE(LoadAndPlay("金钱", 500));
    driver.advance(50);
    EXPECT_TRUE(driver.shown("AdVideoOverlay")) << "the video plays on an overlay";
    EXPECT_EQ(driver.text("AdCountdownText"), "2");
    EXPECT_TRUE(heard.empty());
    driver.advance(2100);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].RewardVerify);
    EXPECT_EQ(heard[0].Name, "金钱");
    EXPECT_EQ(heard[0].Amount, 500);
    EXPECT_FALSE(driver.shown("AdVideoOverlay"));
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "a watched ad is not shown again";
}

TEST_F(AdService, SkippedFailedOrUnverifiedVideosReportFalseOnce) {
    struct Case {
        const char* video;
        bool verify;
        bool pressSkip;
    };
    for (Case c : {Case{"watch", true, true}, Case{"skip", true, false}, Case{"error", true, false},
                   Case{"watch", false, false}}) {
        SCOPED_TRACE(std::string(c.video) + (c.verify ? "" : " unverified") + (c.pressSkip ? " pressed" : ""));
        heard.clear();
        sdk.script.video = c.video;
        sdk.script.verify = c.verify;
        ASSERT_TRUE(LoadAndPlay());
        if (c.pressSkip) {
            driver.advance(100);
            ASSERT_TRUE(driver.click("AdSkipButton"));
        }
        driver.advance(3000);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].RewardVerify);
        EXPECT_FALSE(driver.shown("AdVideoOverlay"));
        EXPECT_FALSE(ads->RequestPending());
    }
}

TEST_F(AdService, NoFillOrALoadErrorMeansNoAd) {
    for (int code : {0, 40001}) {
        engine::LogCapture log;
        sdk.script.fill = false;
        sdk.script.loadErrorCode = code;
        EXPECT_FALSE(LoadAndPlay());
        EXPECT_TRUE(log.Contains("加载激励视频错误! <color=#ff0000>错误 code: "));
        EXPECT_FALSE(ads->RequestPending()) << "the player may ask again";
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdService, ASecondLoadDisposesTheFirstAndAPendingOneIsRefused) {
    ads->LoadDoubleRewardSplashAd("体力", 30, 1);
    driver.advance(100);
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("金钱", 100, 2);
    EXPECT_TRUE(log.Contains("广告请求进行中，本次请求已忽略")) << "the SDK is still starting";
    driver.advance(1000);
    EXPECT_EQ(sdk.AdsCreated(), 1);
    ASSERT_TRUE(ads->AdReady());

    ads->LoadDoubleRewardSplashAd("知识点", 20, 3);
    EXPECT_EQ(sdk.AdsCreated(), 2);
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "the first ad went with the new request";
    driver.advance(1000);
    ASSERT_TRUE(ads->PlayDoubleRewardVideoAd());
    log.Clear();
    ads->LoadDoubleRewardSplashAd("体力", 30, 1);
    EXPECT_TRUE(log.Contains("广告请求进行中，本次请求已忽略")) << "its video plays";
    driver.advance(3000);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Name, "知识点");
    EXPECT_EQ(heard[0].Amount, 20);
    EXPECT_EQ(sdk.InitCalls(), 1) << "the SDK starts once";
}

TEST_F(AdService, ListenersHearFromLastAddedToFirstAndCanBeRemoved) {
    std::vector<int> order;
    auto first = ads->AddRewardVerifiedListener([&](RewardInfo) { order.push_back(1); });
    ads->AddRewardVerifiedListener([&](RewardInfo) { order.push_back(2); });
    EXPECT_FALSE(ads->AddRewardVerifiedListener(first)) << "no duplicates";
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    ads->RemoveRewardVerifiedListener(first);
    order.clear();
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_EQ(order, (std::vector<int>{2}));
    ads->RemoveAllRewardVerifiedListeners();
    heard.clear();
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_TRUE(heard.empty());
}

// A network that verifies twice, or claims another reward, still grants once
// and only what was asked for.
class DoubleVerifyingAd final : public platform::ad::RewardAd {
public:
    explicit DoubleVerifyingAd(platform::ad::RewardAdRequest r) : request(std::move(r)) {}
    void SetLoadListener(std::shared_ptr<platform::ad::RewardVideoAdLoadListener> l) override { load = l; }
    void LoadAd() override { load->OnRewardVideoAdLoad(this); }
    void SetInteractionListener(std::shared_ptr<platform::ad::RewardVideoInteractionListener> l) override {
        interaction = l;
    }
    void ShowRewardAd() override {
        interaction->OnRewardVerify(this, true, 9999, "金钱", 0, "");
        interaction->OnRewardVerify(this, true, request.rewardCount, request.rewardName, 0, "");
        interaction->OnAdClose(this);
    }
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed; }
    std::string AdType() const override { return "RewardVideo"; }
    platform::ad::RewardAdRequest request;
    std::shared_ptr<platform::ad::RewardVideoAdLoadListener> load;
    std::shared_ptr<platform::ad::RewardVideoInteractionListener> interaction;
    bool disposed = false;
};

class DoubleVerifyingSdk final : public platform::ad::PlazoAdSdk {
public:
    bool IsInitialized() const override { return true; }
    void Init(const platform::ad::AdConfig&, std::shared_ptr<platform::ad::PrivacyController>) override {}
    std::shared_ptr<platform::ad::RewardAd> CreateRewardAd(const platform::ad::RewardAdRequest& r) override {
        last = std::make_shared<DoubleVerifyingAd>(r);
        return last;
    }
    void RequestPermissionIfNecessary() override {}
    std::shared_ptr<DoubleVerifyingAd> last;
};

TEST_F(AdService, ADoubledOrMismatchedVerificationGrantsOnce) {
    DoubleVerifyingSdk twice;
    platform::ad::PlazoAdSdk::Install(&twice);
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    ASSERT_TRUE(ads->PlayDoubleRewardVideoAd());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].RewardVerify);
    EXPECT_EQ(heard[0].Name, "体力");
    EXPECT_EQ(heard[0].Amount, 30);
    EXPECT_TRUE(log.Contains("奖励验证与请求不符"));
    EXPECT_TRUE(log.Contains("重复的奖励验证已忽略"));

    // A late verification of an ad that a new request disposed grants nothing.
    auto old = twice.last;
    ads->LoadDoubleRewardSplashAd("金钱", 100, 9001);
    old->interaction->OnRewardVerify(old.get(), true, 30, "体力", 0, "");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(old->disposed);
    platform::ad::PlazoAdSdk::Install(&sdk);
}

TEST_F(AdService, AStartThatNeverEndsGivesUpWithALogLine) {
    sdk.script.initNever = true;
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    driver.advance(Advertising_System::kInitTimeoutMs + 100);
    EXPECT_TRUE(log.Contains("PlazoAd 初始化超时，本次广告请求已取消"));
    EXPECT_FALSE(ads->RequestPending());
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Contains("PlazoAd 需要先初始化!"));
}

TEST(AdRewardDistribution, AppliesARewardByItsName) {
    struct Case {
        const char* name;
        int amount;
        float money, knowledge, stamina;
        int attribute0, attribute4;
    };
    // Start: money 1000, knowledge 10, stamina 90, attributes 95.
    for (Case c : {Case{"知识点", 20, 1000, 30, 90, 95, 95}, Case{"金钱", 500, 1500, 10, 90, 95, 95},
                   Case{"体力", 30, 1000, 10, 100, 95, 95}, Case{"体力", -200, 1000, 10, 0, 95, 95},
                   Case{"画技", 10, 1000, 10, 90, 100, 95}, Case{"速度", -100, 1000, 10, 90, 95, 0},
                   Case{"错误", 10, 1000, 10, 90, 95, 95}, Case{"", 10, 1000, 10, 90, 95, 95}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.amount));
        testsupport::StartNewGame(95, 10);
        auto& player = Assets::Script::GamerData::Instance().Game;
        player.Physical->Value(90);
        Advertising_System::RewardDistribution().Assignment(c.amount, c.name);
        auto& world = Assets::Script::World::World_Data::Instance();
        EXPECT_FLOAT_EQ(world.Money->Value(), c.money);
        EXPECT_FLOAT_EQ(world.knowledge->Value(), c.knowledge);
        EXPECT_FLOAT_EQ(player.Physical->Value(), c.stamina);
        EXPECT_EQ(player.Attributes[0].value, c.attribute0);
        EXPECT_EQ(player.Attributes[4].value, c.attribute4);
        EXPECT_EQ(player.Attributes[1].value, 95);
    }
}

}  // namespace
