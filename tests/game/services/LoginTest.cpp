#include <thread>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/services/Advertising_System.h"
#include "game/services/UserLogin.h"
#include "platform/StoreSettings.h"

namespace {

using storetest::ComplianceVerification;
using storetest::StoreTest;
using PlazoLogin = StoreTest;
using ZentoLogin = StoreTest;

// Counts entries, not occurrences: an entry that holds the part twice adds one.
// LogCapture::Contains tells only that a line is there, while the double-answer case must know
// that it came once.
int CountContaining(const engine::LogCapture& log, const std::string& part) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(part) != std::string::npos;
    return n;
}

TEST_F(PlazoLogin, CurrentAccountTimesLoginOutcome) {
    struct Case {
        bool current;
        const char* login;
        const char* log;
        // Whether a compliance check must follow; in these cases that also decides between Load
        // and staying on Login.
        bool checks;
    };
    for (Case c : {Case{false, "ok", "登录成功，当前用户 ID：pz", true}, Case{true, "ok", nullptr, true},
                   Case{false, "cancel", "用户取消登录", false}, Case{true, "cancel", "用户取消登录", false},
                   Case{false, "fail", "登录失败，出现异常：登录服务暂不可用", false},
                   Case{true, "fail", "登录失败，出现异常：登录服务暂不可用", false}}) {
        SCOPED_TRACE(std::string(c.current ? "current, " : "none, ") + c.login);
        // A new store for each case starts its counters at zero. The assignment destroys the store
        // installed before, so Install has to follow before anything calls the SDK.
        plazo = std::make_unique<platform::plazo::OfflinePlazoSdk>(platform::PlazoStandIn{});
        platform::plazo::PlazoSdk::Install(plazo.get());
        plazo->script.currentAccount = c.current;
        plazo->script.login = c.login;
        AgreeOnFirstScene();
        engine::LogCapture log;
        ASSERT_TRUE(driver.click("PlazoLoginButton"));
        // At 400 ms an answer, the account query, the login and the second account query are done
        // by 1200 ms, so the check has been asked for by now. Its own answer, due at 1600 ms,
        // falls into the 1000 ms step further down.
        driver.advance(1300);
        EXPECT_EQ(plazo->state().logins, 1) << "the store's login runs also for a current account";
        EXPECT_EQ(plazo->state().lastScopes, (std::vector<std::string>{"public_profile"}));
        EXPECT_EQ(plazo->state().checks, c.checks ? 1 : 0);
        // True for the first row only: a login that succeeds over a current account must not log
        // this line.
        EXPECT_EQ(log.Contains("登录成功，当前用户 ID："), c.log && c.current == false && c.checks);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        driver.advance(1000);
        EXPECT_EQ(Scene(), c.checks ? "Load" : "Login");
        if (!c.checks) {
            // The player may try again.
            plazo->script.login = "ok";
            ASSERT_TRUE(driver.click("PlazoLoginButton"));
            driver.advance(2000);
            EXPECT_EQ(Scene(), "Load");
        }
    }
}

TEST_F(PlazoLogin, ACheckWithoutAnAccountLogsOutAndAFailedQueryIsLogged) {
    plazo->script.accountQueryFails = true;
    AgreeOnFirstScene();
    engine::LogCapture log;
    // Started without a button press, so the failing account query is the check's own; it ends in
    // a logout before any check reaches the store.
    ComplianceVerification::Instance().StartCheckCompliance();
    driver.advance(1000);
    EXPECT_TRUE(log.Contains("获取用户信息出现异常：网络连接失败"));
    EXPECT_EQ(plazo->state().logouts, 1);
    EXPECT_EQ(plazo->state().checks, 0);
    EXPECT_EQ(Scene(), "Login");
}

TEST_F(PlazoLogin, SwitchAccountLogsInAgainThenChecksAgain) {
    plazo->script.complianceCodes = {1001, 9002, 1000, 500};
    AgreeOnFirstScene();
    ASSERT_TRUE(driver.click("PlazoLoginButton"));
    driver.advance(10000);
    EXPECT_EQ(plazo->state().logins, 2);
    // Four checks against two logins: a further check does not always need a new login.
    EXPECT_EQ(plazo->state().checks, 4);
    // After 10 s the loading may already have moved on from Load, so the test asks only that Login
    // was left.
    EXPECT_NE(Scene(), "Login");
}

TEST_F(ZentoLogin, ACurrentUserEntersAtOnceWithoutALogin) {
    zento->script.currentUser = true;
    AgreeOnFirstScene();
    engine::LogCapture log;
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    // No advance() before this line: with a current user the click itself enters Load, and no
    // listener is set on the way.
    EXPECT_EQ(Scene(), "Load");
    EXPECT_EQ(zento->Logins(), 0);
    EXPECT_FALSE(zento->HasAntiAddictionListener());
    EXPECT_TRUE(log.Contains("Zento 当前用户 id: "));
}

TEST_F(ZentoLogin, AFailedLoginLogsItsCodeAndStays) {
    zento->script.login = "fail";
    AgreeOnFirstScene();
    engine::LogCapture log;
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    EXPECT_TRUE(zento->HasAntiAddictionListener()) << "set before the login starts";
    driver.advance(2000);
    EXPECT_TRUE(log.Contains("code:1004 -message:登录失败"));
    EXPECT_EQ(Scene(), "Login");
    EXPECT_TRUE(driver.shown("ZentoLoginButton"));
}

TEST_F(ZentoLogin, ALoginAnsweredByBothListenersEntersLoadOnce) {
    AgreeOnFirstScene();
    engine::LogCapture log;
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    driver.advance(1000);
    EXPECT_EQ(Scene(), "Load");
    EXPECT_EQ(CountContaining(log, "进入游戏："), 1);
    // Both listeners report the one success. The first enters the game and the second finds that
    // done and logs this line instead; without that guard Load would be entered twice.
    EXPECT_EQ(CountContaining(log, "已经进入游戏，忽略后到的结果"), 1);
    EXPECT_TRUE(log.Contains("初始化成功"));
    driver.advance(8000);
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(ZentoLogin, AntiAddictionAnswersFromAForeignThread) {
    zento->script.antiAddictionCode = 0;
    zento->script.login = "fail";
    AgreeOnFirstScene();
    auto* login = driver.find("LoginPanel")->GetComponent<Assets::Script::User_Permissions::UserLogin>();
    ASSERT_NE(login, nullptr);
    // 300 changes nothing, 2001 starts one more login and 100 enters Load. 100 has to come last,
    // because it leaves the scene whose panel owns the login component used here.
    for (int code : {300, 2001, 100}) {
        SCOPED_TRACE(code);
        const int logins = zento->Logins();
        ComplianceVerification::ZentoSingleListener listener(login);
        std::thread foreign([&] { listener.OnAnti(code, "anti"); });
        // Joined before the check, so the code has been handed over completely and the unchanged
        // scene shows that it waits for a frame.
        foreign.join();
        EXPECT_EQ(Scene(), "Login") << "nothing acts before the main thread takes it";
        driver.advance(16);
        EXPECT_EQ(zento->Logins(), logins + (code == 2001 ? 1 : 0));
        EXPECT_EQ(Scene(), code == 100 ? "Load" : "Login");
    }
}

TEST_F(ZentoLogin, AStartThatFailsIsLoggedAndTheButtonStillWorks) {
    zento->script.initFails = true;
    AgreeOnFirstScene();
    engine::LogCapture log;
    driver.advance(1000);
    // The capture began after agreeing, so this line comes from the start's answer, which arrives
    // during the 1000 ms.
    EXPECT_TRUE(log.Contains("初始化失败：网络不可用"));
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    driver.advance(1000);
    EXPECT_EQ(Scene(), "Load");
}

TEST_F(ZentoLogin, TheUnusedCombinedListenerAndThePermissionAnswer) {
    AgreeOnFirstScene();
    auto* login = driver.find("LoginPanel")->GetComponent<Assets::Script::User_Permissions::UserLogin>();
    ASSERT_NE(login, nullptr);
    engine::LogCapture log;
    Assets::Script::User_Permissions::UserLogin::UnionFcmListenerProxy fcm;
    struct Case {
        int code;
        int quits;
    };
    for (Case c : {Case{2003, 1}, Case{2005, 1}, Case{2004, 0}}) {
        SCOPED_TRACE(c.code);
        // Read anew in each turn, since the rows before may have raised the count. 2003 and 2005
        // add one quit and log no message; 2004 logs its message and adds none.
        const int before = Quits();
        std::thread foreign([&] { fcm.OnFailed(c.code, "防沉迷 " + std::to_string(c.code)); });
        foreign.join();
        EXPECT_EQ(Quits(), before);
        driver.advance(16);
        EXPECT_EQ(Quits(), before + c.quits);
        EXPECT_EQ(log.Contains("防沉迷 " + std::to_string(c.code)), c.quits == 0);
    }
    fcm.OnSucceed(platform::zento::ZentoUser{"z1", "小明", 1, "secret-token"});
    driver.advance(16);
    EXPECT_TRUE(log.Contains("nick: 小明"));
    EXPECT_FALSE(log.Contains("secret-token"));

    const int before = Quits();
    login->OnPermissionResult(true);
    // Checked without a frame in between: unlike the listener's answers, a permission result acts
    // within the call.
    EXPECT_TRUE(log.Contains("Permission granted!"));
    EXPECT_EQ(Quits(), before);
    login->OnPermissionResult(false);
    EXPECT_EQ(Quits(), before + 1);
}

// The keys, the token and a user's access token show up nowhere: not in a
// log line, the console, nor on a label of any screen on the way in.
TEST_F(StoreTest, SecretsNeverReachTheLogOrTheScreen) {
    const auto& settings = platform::StoreSettings::Get();
    // The lengths are asserted first because an empty search text is found in every string, which
    // would make the searches below fail for the wrong reason.
    ASSERT_EQ(settings.plazo.clientToken.size(), 40u);
    ASSERT_EQ(settings.ad.mediaKey.size(), 64u);
    engine::LogCapture log;
    std::vector<std::string> labels;
    // Copies the text of every label in the current tree, hidden ones included, as nothing here
    // asks whether a node is shown. It runs after each stage because a scene load replaces the
    // tree. walk is a named std::function so that it can call itself.
    auto collect = [&] {
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (auto* t = n.GetComponent<engine::Text>()) labels.push_back(t->text());
            for (const auto& c : n.children()) walk(*c);
        };
        walk(engine::SceneManager::World());
    };
    AgreeOnFirstScene();
    collect();
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    driver.advance(1000);
    collect();
    ASSERT_TRUE(zento->LastUser());
    const std::string accessToken = zento->LastUser()->accessToken;
    ASSERT_FALSE(accessToken.empty());

    // The Plazo road and an ad with the SDK's debug log, for good measure.
    ASSERT_TRUE(driver.load("Login"));
    ASSERT_TRUE(driver.click("AgreeButton"));
    ASSERT_TRUE(driver.click("PlazoLoginButton"));
    driver.advance(2000);
    {
        Assets::Script::User_Permissions::Advertising_System service;
        service.LoadDoubleRewardSplashAd("金钱", 100, 1);
        driver.advance(1000);
        ASSERT_TRUE(service.PlayDoubleRewardVideoAd());
        driver.advance(100);
        collect();
        driver.advance(6000);
    }
    // Without these two checks the searches below would also pass if the keys had never been used.
    EXPECT_EQ(ads->LastConfig().mediaKey, settings.ad.mediaKey) << "the key does reach the SDK";
    EXPECT_EQ(plazo->state().options.clientToken, settings.plazo.clientToken);

    for (const std::string& secret : {settings.plazo.clientToken, settings.ad.mediaKey, accessToken}) {
        for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
        for (const auto& line : log.ConsoleLines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const auto& label : labels) EXPECT_EQ(label.find(secret), std::string::npos) << label;
    }
    // A settings file that does not read says so without quoting it.
    platform::StoreSettings broken;
    log.Clear();
    // The real key stands in mediaId beside a mediaKey of the wrong type, so a message quoting the
    // text would carry it. The test asks for no entry at all; the false result is the only sign.
    EXPECT_FALSE(platform::StoreSettings::ReadText(
        R"({"ad": {"mediaKey": 5, "mediaId": ")" + settings.ad.mediaKey + "\"}}", broken));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
