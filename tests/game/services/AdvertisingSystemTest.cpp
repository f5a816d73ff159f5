/*
 * Drives the reward video service through its whole course on a manual clock: a load request
 * starts the SDK if needed, the network answers with an ad, the ad plays, and the listeners get
 * one result. Most tests run over an offline SDK whose delays and outcomes are set by a script.
 * Others swap in a small SDK that answers inside the call, to produce callbacks in orders a normal
 * network would not. The last test leaves the service aside and checks how a reward's name and
 * amount change the game state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "game/rules/RuleState.h"
#include "game/services/Advertising_System.h"
#include "game/services/Get_permissions.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "platform/StoreSettings.h"
#include "platform/ad/OfflineAdSdk.h"
#include "support/NewGameState.h"

namespace {

using Assets::Script::User_Permissions::Advertising_System;
using RewardInfo = Advertising_System::RewardInfo;

// One ad service over a fresh offline network, driven on the manual clock.
class AdService : public ::testing::Test {
protected:
    void SetUp() override {
        // The game state is fresh for each test, and the SDK gets its script and is installed
        // before the service is built. Start and answer take 200 + 300 = 500 ms, and a video lasts
        // 2 seconds; the waits in the tests are chosen around these numbers.
        testsupport::StartNewGame(50);
        sdk.script.initMs = 200;
        sdk.script.answerMs = 300;
        sdk.script.videoSeconds = 2;
        platform::ad::PlazoAdSdk::Install(&sdk);
        ads = std::make_unique<Advertising_System>();
        ads->AddRewardVerifiedListener([this](RewardInfo r) { heard.push_back(r); });
    }
    void TearDown() override {
        // The service goes first, while its SDK is still installed. The pointer is then cleared
        // because the SDK is a member of this fixture and dies with it.
        ads.reset();
        platform::ad::PlazoAdSdk::Install(nullptr);
    }
    // Loads, waits the callers' second and plays.
    bool LoadAndPlay(const std::string& name = "体力", int count = 30) {
        ads->LoadDoubleRewardSplashAd(name, count, 9001);
        // A first load needs 500 ms, start included, so the ad is ready well within the second. If
        // the load failed, the play call returns false, and that is what this helper hands back.
        driver.advance(1000);
        return ads->PlayDoubleRewardVideoAd();
    }

    engine::testing::Driver driver;
    platform::ad::OfflineAdSdk sdk{platform::AdStandIn{}};
    std::unique_ptr<Advertising_System> ads;
    // Filled by the listener from SetUp, which holds this fixture's address. The list grows over a
    // whole test, so tests with several videos clear it between them.
    std::vector<RewardInfo> heard;
};

TEST_F(AdService, PlayBeforeLoadOrStartIsRefused) {
    engine::LogCapture log;
    // Nothing was requested yet, so this call must neither start the SDK nor play.
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Contains("PlazoAd 需要先初始化!")) << "the SDK has not started yet";

    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    EXPECT_EQ(sdk.InitCalls(), 1);
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "the SDK answers later, never inside the call";
    // At 250 ms the start (200 ms) is over, but the ad's answer, due at 500 ms, is not. The
    // refusal now has another cause than the one before.
    driver.advance(250);
    EXPECT_TRUE(log.Contains("初始化完毕"));
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "still loading: no ad yet";

    // The started SDK is shared, while the request belongs to one service. This one has no request
    // of its own, so it refuses without the line about starting first.
    Advertising_System fresh;
    log.Clear();
    EXPECT_FALSE(fresh.PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Entries().empty()) << "a fresh service with a started SDK says nothing";
}

TEST_F(AdService, AWatchedVideoVerifiesTheRequestedRewardOnce) {
    ASSERT_TRUE(LoadAndPlay("金钱", 500));
    // A short step lets the overlay appear while the countdown still shows the full 2 seconds. The
    // next step takes the clock to 2150 ms, past the end of the video.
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
    // Watching uses the ad up, so another play needs a new load.
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "a watched ad is not shown again";
}

// What each SDK call leaves in the log, in the order the SDK makes them.
TEST_F(AdService, EveryListenerCallLogsItsLine) {
    // Keeps Info lines only, in order, so the comparison below is exact and still ignores entries
    // of other levels.
    auto infoLines = [](const engine::LogCapture& log) {
        std::vector<std::string> lines;
        for (const auto& e : log.Entries())
            if (e.level == engine::LogLevel::Info) lines.push_back(e.text);
        return lines;
    };
    // One video outcome of the script and the full list of lines it must leave, from the load to
    // the close.
    struct Case {
        const char* video;
        std::vector<std::string> lines;
    };
    // These two lines open each of the three cases, as every round loads a new ad before it plays.
    const std::string load = "RewardVideo素材 Load 完毕! ad != null: True Thread On MainThread: True";
    const std::string cached = "RewardVideo素材 Cached 完毕! ad != null: True Thread On MainThread: True";
    const std::vector<Case> cases{
        {"watch",
         {load, cached, "播放奖励视频", "[Kiln::AD] RewardVideo OnAdShow", "[Kiln::AD] RewardVideo OnVideoComplete",
          "[Kiln::AD] RewardVideo OnRewardVerify rewardVerify: True rewardAmount: 30 rewardName: 体力 code: 0 msg: ",
          "[Kiln::AD] RewardVideo OnAdClose"}},
        {"skip",
         {load, cached, "播放奖励视频", "[Kiln::AD] RewardVideo OnAdShow", "[Kiln::AD] RewardVideo OnSkippedVideo",
          "[Kiln::AD] RewardVideo OnRewardVerify rewardVerify: False rewardAmount: 30 rewardName: 体力 code: 30001 "
          "msg: 未看完视频",
          "[Kiln::AD] RewardVideo OnAdClose"}},
        {"error",
         {load, cached, "播放奖励视频", "[Kiln::AD] RewardVideo OnAdShow", "[Kiln::AD] RewardVideo OnVideoError",
          "[Kiln::AD] RewardVideo OnRewardVerify rewardVerify: False rewardAmount: 30 rewardName: 体力 code: 30001 "
          "msg: 视频播放失败",
          "[Kiln::AD] RewardVideo OnAdClose"}},
    };
    // This round is a warm-up whose ad is never played; the next load replaces it. Without it the
    // first case would also hold the lines of the SDK's start.
    ads->LoadDoubleRewardSplashAd("金钱", 1, 9001);  // the SDK's start is not part of what follows
    driver.advance(3000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        sdk.script.video = c.video;
        // A new capture for each case, opened before the load, since the expected lines begin with
        // the load's own.
        engine::LogCapture log;
        ASSERT_TRUE(LoadAndPlay());
        driver.advance(3000);
        EXPECT_EQ(infoLines(log), c.lines);
    }
    engine::LogCapture log;
    // From here the network has no ad to give. The empty error message must come out as NULL in
    // the log, and the play call that follows adds its own refusal line.
    sdk.script.fill = false;
    sdk.script.loadErrorCode = 40001;
    sdk.script.loadErrorMessage = "";
    EXPECT_FALSE(LoadAndPlay());
    EXPECT_EQ(infoLines(log),
              (std::vector<std::string>{"加载激励视频错误! <color=#ff0000>错误 code: 40001 message: NULL</color>",
                                        "激励视频还没有加载好，无法播放"}));
}

TEST_F(AdService, SkippedFailedOrUnverifiedVideosReportFalseOnce) {
    // How the video ends, whether the network would verify it, and whether the player presses
    // skip. Only a watched, verified and unskipped video counts, and each case breaks one of
    // these.
    struct Case {
        const char* video;
        bool verify;
        bool pressSkip;
    };
    for (Case c : {Case{"watch", true, true}, Case{"skip", true, false}, Case{"error", true, false},
                   Case{"watch", false, false}}) {
        SCOPED_TRACE(std::string(c.video) + (c.verify ? "" : " unverified") + (c.pressSkip ? " pressed" : ""));
        // Cleared for each round, so the size of 1 below means one answer for this video and not a
        // running total.
        heard.clear();
        sdk.script.video = c.video;
        sdk.script.verify = c.verify;
        ASSERT_TRUE(LoadAndPlay());
        if (c.pressSkip) {
            // The button exists only once the video is on screen; 100 ms is still early in its 2
            // seconds.
            driver.advance(100);
            ASSERT_TRUE(driver.click("AdSkipButton"));
        }
        driver.advance(3000);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].RewardVerify);
        EXPECT_FALSE(driver.shown("AdVideoOverlay"));
        // Even a failed video must end the request, or the next round's load would be refused as
        // still pending.
        EXPECT_FALSE(ads->RequestPending());
    }
}

TEST_F(AdService, NoFillOrALoadErrorMeansNoAd) {
    // The first round has no ad and code 0, the second a real error code. Both must take the same
    // way out: a log line, a refused play and a request that is over.
    for (int code : {0, 40001}) {
        engine::LogCapture log;
        sdk.script.fill = false;
        sdk.script.loadErrorCode = code;
        EXPECT_FALSE(LoadAndPlay());
        EXPECT_TRUE(log.Contains("加载激励视频错误! <color=#ff0000>错误 code: "));
        EXPECT_FALSE(ads->RequestPending()) << "the player may ask again";
    }
    // No video was shown, so the listeners hear nothing at all, not even a false result.
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdService, ASecondLoadDisposesTheFirstAndAPendingOneIsRefused) {
    ads->LoadDoubleRewardSplashAd("体力", 30, 1);
    // Half of the SDK's 200 ms start has passed, so the first request is still waiting for it.
    driver.advance(100);
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("金钱", 100, 2);
    EXPECT_TRUE(log.Contains("广告请求进行中，本次请求已忽略")) << "the SDK is still starting";
    driver.advance(1000);
    // One ad only: the ignored request was dropped, not queued to run after the first.
    EXPECT_EQ(sdk.AdsCreated(), 1);
    ASSERT_TRUE(ads->AdReady());

    // A loaded ad that is not playing does not block a new request. The second ad is created at
    // once, and the old one can no longer be played while the new one loads.
    ads->LoadDoubleRewardSplashAd("知识点", 20, 3);
    EXPECT_EQ(sdk.AdsCreated(), 2);
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd()) << "the first ad went with the new request";
    driver.advance(1000);
    ASSERT_TRUE(ads->PlayDoubleRewardVideoAd());
    // The same line was logged earlier in this test, so without clearing, the next check would
    // pass on the old entry.
    log.Clear();
    ads->LoadDoubleRewardSplashAd("体力", 30, 1);
    EXPECT_TRUE(log.Contains("广告请求进行中，本次请求已忽略")) << "its video plays";
    driver.advance(3000);
    ASSERT_EQ(heard.size(), 1u);
    // The result belongs to the third request. Neither the two ignored ones nor the replaced first
    // one may leave a trace in it.
    EXPECT_EQ(heard[0].Name, "知识点");
    EXPECT_EQ(heard[0].Amount, 20);
    EXPECT_EQ(sdk.InitCalls(), 1) << "the SDK starts once";
}

TEST_F(AdService, TheStartHandsOverTheSettingsAndAControllerThatAllowsNothing) {
    Assets::Script::User_Permissions::Get_permissions button;
    engine::LogCapture log;
    // Pressed before any load, so the button must stop at the log line and must not start the SDK
    // by itself.
    button.RequestPermission();
    EXPECT_TRUE(log.Contains("PlazoAd 需要先初始化!"));
    EXPECT_FALSE(log.Contains("请求权限"));
    EXPECT_EQ(sdk.PermissionRequests(), 0) << "nothing is asked before the SDK started";

    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    // Enough for the 200 ms start, which hands over the settings and the controller. The ad's own
    // answer is not needed here.
    driver.advance(300);
    const auto& settings = platform::StoreSettings::Get();
    const auto& config = sdk.LastConfig();
    EXPECT_EQ(config.mediaId, settings.ad.mediaId);
    EXPECT_GE(config.mediaId, 1000000);
    EXPECT_LE(config.mediaId, 9999999);
    EXPECT_EQ(config.mediaKey.size(), 64u);
    EXPECT_EQ(config.mediaName, "Orvanta");
    EXPECT_EQ(config.mediaVersion, "1");
    EXPECT_EQ(config.channel, "plazo2");
    EXPECT_EQ(config.clientId, settings.plazo.clientId) << "the same client id as the store login";
    EXPECT_FALSE(config.debugLog) << "the SDK's debug log is off unless the settings turn it on";

    // The SDK asks this object what it may read on the device. Each permission must answer false
    // and each value must be empty, so that no device data goes out.
    auto controller = sdk.Controller();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->CanUseLocation());
    EXPECT_FALSE(controller->GetPlazoAdLocation());
    EXPECT_FALSE(controller->CanUsePhoneState());
    EXPECT_EQ(controller->GetDevImei(), "");
    EXPECT_FALSE(controller->CanUseWifiState());
    EXPECT_FALSE(controller->CanUseWriteExternal());
    EXPECT_FALSE(controller->GetDevOaid());
    EXPECT_FALSE(controller->Alist());
    EXPECT_FALSE(controller->CanUseAndroidId());
    EXPECT_FALSE(controller->ProvideCustomer());

    // The same button as above now reaches the SDK; only the finished start has changed.
    button.RequestPermission();
    EXPECT_EQ(sdk.PermissionRequests(), 1);
    EXPECT_TRUE(log.Contains("请求权限"));
}

TEST_F(AdService, ListenersHearFromLastAddedToFirstAndCanBeRemoved) {
    std::vector<int> order;
    // The returned handle names the listener, for adding it again or removing it later. The
    // fixture's own listener was added before both of these.
    auto first = ads->AddRewardVerifiedListener([&](RewardInfo) { order.push_back(1); });
    ads->AddRewardVerifiedListener([&](RewardInfo) { order.push_back(2); });
    // Adding by handle finds the listener already there and refuses. Had it been added twice, the
    // order below would hold a second 1.
    EXPECT_FALSE(ads->AddRewardVerifiedListener(first)) << "no duplicates";
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    ads->RemoveRewardVerifiedListener(first);
    order.clear();
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_EQ(order, (std::vector<int>{2}));
    // This takes the fixture's listener too. The list is cleared first because the two videos
    // above had filled it, so it stays empty only if nobody is called.
    ads->RemoveAllRewardVerifiedListeners();
    heard.clear();
    ASSERT_TRUE(LoadAndPlay());
    driver.advance(3000);
    EXPECT_TRUE(heard.empty());
}

// A network ad that loads at once and, when shown, does what the test's
// script says (by default: verifies twice, first claiming another reward).
class ScriptedAd final : public platform::ad::RewardAd {
public:
    using Show = std::function<void(ScriptedAd&)>;
    ScriptedAd(platform::ad::RewardAdRequest r, Show s) : request(std::move(r)), show(std::move(s)) {}
    void SetLoadListener(std::shared_ptr<platform::ad::RewardVideoAdLoadListener> l) override { load = l; }
    // Answers inside the call, so the load listener must be set before this. It also means a test
    // can play right after the load without moving the clock.
    void LoadAd() override { load->OnRewardVideoAdLoad(this); }
    void SetInteractionListener(std::shared_ptr<platform::ad::RewardVideoInteractionListener> l) override {
        interaction = l;
    }
    // Hands control to the script, which calls the interaction listener directly; that one must be
    // set before the ad is shown.
    void ShowRewardAd() override { show(*this); }
    // Only marks the ad. Both listeners stay in place, so a test can still send a callback from an
    // ad that was disposed.
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed; }
    std::string AdType() const override { return "RewardVideo"; }
    platform::ad::RewardAdRequest request;
    Show show;
    std::shared_ptr<platform::ad::RewardVideoAdLoadListener> load;
    std::shared_ptr<platform::ad::RewardVideoInteractionListener> interaction;
    bool disposed = false;
};

class ScriptedSdk final : public platform::ad::PlazoAdSdk {
public:
    // Reports a finished start, so the service goes straight to creating the ad and Init has
    // nothing to do.
    bool IsInitialized() const override { return true; }
    void Init(const platform::ad::AdConfig&, std::shared_ptr<platform::ad::PrivacyController>) override {}
    std::shared_ptr<platform::ad::RewardAd> CreateRewardAd(const platform::ad::RewardAdRequest& r) override {
        // The ad takes a copy of the script as it is now, so a test must set its script before the
        // load. The ad is also kept in last, where tests can reach it.
        last = std::make_shared<ScriptedAd>(r, show);
        return last;
    }
    void RequestPermissionIfNecessary() override {}
    // The first call claims 9999 of another reward, the second repeats the verification with what
    // was really requested, then the ad closes.
    ScriptedAd::Show show = [](ScriptedAd& ad) {
        ad.interaction->OnRewardVerify(&ad, true, 9999, "金钱", 0, "");
        ad.interaction->OnRewardVerify(&ad, true, ad.request.rewardCount, ad.request.rewardName, 0, "");
        ad.interaction->OnAdClose(&ad);
    };
    std::shared_ptr<ScriptedAd> last;
};

// A network that verifies twice, or claims another reward, still grants once
// and only what was asked for.
TEST_F(AdService, ADoubledOrMismatchedVerificationGrantsOnce) {
    ScriptedSdk twice;
    platform::ad::PlazoAdSdk::Install(&twice);
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    ASSERT_TRUE(ads->PlayDoubleRewardVideoAd());
    // The first claim is accepted as a verification, but name and amount come from the request: 30
    // 体力 and not 9999 金钱. The second one is dropped.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].RewardVerify);
    EXPECT_EQ(heard[0].Name, "体力");
    EXPECT_EQ(heard[0].Amount, 30);
    EXPECT_TRUE(log.Contains("奖励验证与请求不符"));
    EXPECT_TRUE(log.Contains("重复的奖励验证已忽略"));

    // A late verification of an ad that a new request disposed grants nothing.
    auto old = twice.last;
    // The new load replaces last, so the pointer taken above keeps the first ad alive for the late
    // call.
    ads->LoadDoubleRewardSplashAd("金钱", 100, 9001);
    old->interaction->OnRewardVerify(old.get(), true, 30, "体力", 0, "");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(old->disposed);
    platform::ad::PlazoAdSdk::Install(&sdk);
}

// An ad that closes without ever verifying: the caller hears "not verified"
// once, and the service takes the next request.
TEST_F(AdService, AnAdClosedWithoutVerificationAnswersNotVerifiedOnce) {
    ScriptedSdk closing;
    // The script closes twice on purpose: the first close must give the answer, the second must
    // add nothing.
    closing.show = [](ScriptedAd& ad) {
        ad.interaction->OnAdShow(&ad);
        ad.interaction->OnAdClose(&ad);
        ad.interaction->OnAdClose(&ad);
    };
    platform::ad::PlazoAdSdk::Install(&closing);
    const float money = Assets::Script::World::World_Data::Instance().Money->Value();
    ads->LoadDoubleRewardSplashAd("金钱", 500, 9001);
    ASSERT_TRUE(ads->PlayDoubleRewardVideoAd());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].RewardVerify);
    EXPECT_EQ(Assets::Script::World::World_Data::Instance().Money->Value(), money)
        << "the service grants nothing itself";
    EXPECT_FALSE(ads->RequestPending());
    // Shows that the request is really over: the new one is taken, and its ad is ready within the
    // call.
    ads->LoadDoubleRewardSplashAd("金钱", 500, 9001);
    EXPECT_TRUE(ads->AdReady());
    platform::ad::PlazoAdSdk::Install(&sdk);
}

TEST_F(AdService, AStartThatNeverEndsGivesUpWithALogLine) {
    sdk.script.initNever = true;
    engine::LogCapture log;
    ads->LoadDoubleRewardSplashAd("体力", 30, 9001);
    // Just past the service's own limit, so the request must have been given up by now and may no
    // longer count as pending.
    driver.advance(Advertising_System::kInitTimeoutMs + 100);
    EXPECT_TRUE(log.Contains("PlazoAd 初始化超时，本次广告请求已取消"));
    EXPECT_FALSE(ads->RequestPending());
    EXPECT_FALSE(ads->PlayDoubleRewardVideoAd());
    EXPECT_TRUE(log.Contains("PlazoAd 需要先初始化!"));
}

TEST(AdRewardDistribution, AppliesARewardByItsName) {
    // A reward and the values expected after it. Of the attributes, the first and the fifth are
    // the ones that the two attribute rewards here change.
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
        // Each row starts from a new game, or the rewards of earlier rows would add up.
        testsupport::StartNewGame(95, 10);
        auto& player = Assets::Script::GamerData::Instance().Game;
        // Set to 90 to leave room below the top: 90 + 30 stops at 100, and 90 - 200 stops at 0.
        // The attributes keep to the same range, as 95 + 10 gives 100 and 95 - 100 gives 0.
        player.Physical->Value(90);
        Advertising_System::RewardDistribution().Assignment(c.amount, c.name);
        auto& world = Assets::Script::World::World_Data::Instance();
        EXPECT_FLOAT_EQ(world.Money->Value(), c.money);
        EXPECT_FLOAT_EQ(world.knowledge->Value(), c.knowledge);
        EXPECT_FLOAT_EQ(player.Physical->Value(), c.stamina);
        EXPECT_EQ(player.Attributes[0].value, c.attribute0);
        EXPECT_EQ(player.Attributes[4].value, c.attribute4);
        // The second attribute is not named by any row, so it shows that a reward does not spill
        // over to its neighbours.
        EXPECT_EQ(player.Attributes[1].value, 95);
    }
}

}  // namespace
