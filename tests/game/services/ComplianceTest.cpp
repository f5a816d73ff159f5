/*
 * Checks what the game does with each outcome code of the store's compliance check: enter the
 * game, check again, switch the account, or refuse and quit. The codes go straight into the
 * handler, while a recording store notes the calls that the handler makes in return. The load gate
 * shows whether the game was entered, and the quit count whether it was left. Age, local time and
 * the clock are set by the tests, so the play window and the delay before quitting can be tried on
 * both sides of their limits.
 */
#include "RecordingPlazo.h"
#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "game/services/ComplianceVerification.h"

namespace {

using storetest::ComplianceVerification;
using storetest::LoadGate;
using storetest::RecordingPlazo;
using storetest::StoreTest;

// The outcome handler on the first scene, over a store that answers at once.
class Compliance : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        platform::plazo::PlazoSdk::Install(&store);
        // The store gets the same handler that the tests call, so the answer to a repeated check
        // comes back through it.
        store.SetComplianceCallback(ComplianceVerification::ComplianceCallback());
        ASSERT_TRUE(driver.load("Login"));
    }
    // Plays the part of the store's answer, then lets one frame pass for work that the handler
    // leaves to the next frame.
    void Outcome(int code) {
        ComplianceVerification::ComplianceCallback()(code, "");
        driver.advance(16);
    }
    RecordingPlazo store;
};

TEST_F(Compliance, EachOutcomeCodeDoesWhatItSays) {
    // The code, the store calls it must cause in this order, whether the game is entered, and a
    // log text; null means that the log is not checked.
    struct Case {
        int code;
        std::vector<std::string> calls;
        bool loads;
        const char* log;
    };
    const std::vector<Case> cases{
        {500, {}, true, nullptr},
        {1000, {"GetCurrentAccount", "CheckCompliance(u1)"}, false, nullptr},
        {9002, {"GetCurrentAccount", "CheckCompliance(u1)"}, false, nullptr},
        {1001,
         {"GetCurrentAccount", "Login(public_profile)", "GetCurrentAccount", "CheckCompliance(u1)"},
         false,
         nullptr},
        {1030, {}, false, "其他可选回调"},
        {1050, {}, false, "其他可选回调"},
        {4242, {}, false, "其他可选回调"},
        {1200, {}, false, nullptr},
        {1100, {"GetAgeRange"}, false, nullptr},  // age 18: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The gate stays entered once a row has loaded the game, as the first one does, so it is
        // opened again before each row.
        LoadGate::Reopen();
        store.calls.clear();
        engine::LogCapture log;
        Outcome(c.code);
        EXPECT_EQ(store.calls, c.calls);
        EXPECT_EQ(LoadGate::Entered(), c.loads);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        EXPECT_EQ(Quits(), 0);
    }
}

// A switch of account whose account query fails ends there: no login, no check.
TEST_F(Compliance, ASwitchWhoseAccountQueryFailsEndsTheHandling) {
    store.queryFails = true;
    engine::LogCapture log;
    Outcome(1001);
    // One call in the list shows that neither the login nor the check followed the failed query.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"GetCurrentAccount"}));
    EXPECT_TRUE(log.Contains("获取用户信息出现异常：网络连接失败"));
    EXPECT_FALSE(LoadGate::Entered());
    EXPECT_EQ(Scene(), "Login");
}

TEST_F(Compliance, NoAccountWhenACheckStartsLogsThePlayerOut) {
    store.hasAccount = false;
    Outcome(1000);
    EXPECT_EQ(store.calls, (std::vector<std::string>{"GetCurrentAccount", "Logout"}));
    EXPECT_EQ(Scene(), "Login");
}

TEST_F(Compliance, ARepeatedCheckNeverRecursesHoweverOftenItComesBack) {
    // The store answers 5000 checks with a repeat before it lets the player in. Were each check
    // started inside the last answer, the calls would pile up on the stack.
    store.codes.assign(5000, 1000);
    store.codes.push_back(500);
    ComplianceVerification::ComplianceCallback()(1000, "");
    // At one check a frame the 5001 answers fit into 5100 frames. The limit ends the loop if the
    // success never comes.
    for (int i = 0; i < 5100 && !LoadGate::Entered(); ++i) driver.frame();
    EXPECT_TRUE(LoadGate::Entered()) << "one check a frame, each through the service";
}

TEST_F(Compliance, AgeRangeAndLocalTimeDecide) {
    struct Case {
        int age;
        int hour, minute;
        bool loads;
        const char* refusal;  // shown on the panel, then the game quits
        const char* console;  // the standard-output line
    };
    const char* kWindow = "玩家需要在20:00到21:00之间游玩";
    const char* kInside = "当前时间在20:00到21:00之间。";
    const char* kOutside = "当前时间不在20:00到21:00之间。";
    // Both ends of the window count as inside: 21:00 enters and 21:01 is refused. Age 0 is refused
    // even at 20:30, before the time matters, -1 enters at 3:00 without a time check, and 18 does
    // nothing here.
    const std::vector<Case> cases{
        {8, 20, 0, true, nullptr, kInside},
        {8, 20, 30, true, nullptr, kInside},
        {8, 21, 0, true, nullptr, kInside},
        {8, 21, 1, false, kWindow, kOutside},
        {8, 19, 59, false, kWindow, kOutside},
        {16, 20, 30, true, nullptr, kInside},
        {16, 21, 1, false, kWindow, kOutside},
        {16, 19, 59, false, kWindow, kOutside},
        {0, 20, 30, false, "玩家年龄未满8周岁，无法进行游戏。", nullptr},
        {0, 9, 0, false, "玩家年龄未满8周岁，无法进行游戏。", nullptr},
        {-1, 3, 0, true, nullptr, nullptr},
        {18, 20, 30, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // Rows leave the scene changed, by a shown panel or by entering the game, so each starts
        // on a fresh one. Quits are never reset and are compared with the count before the row.
        ASSERT_TRUE(driver.load("Login"));
        LoadGate::Reopen();
        const int quits = Quits();
        store.ageRange = c.age;
        localTime = {c.hour, c.minute};
        engine::LogCapture log;
        Outcome(1100);
        EXPECT_EQ(LoadGate::Entered(), c.loads);
        if (c.console) {
            EXPECT_EQ(log.ConsoleLines(), (std::vector<std::string>{c.console}));
        } else {
            EXPECT_TRUE(log.ConsoleLines().empty());
        }
        if (c.refusal) {
            EXPECT_TRUE(driver.shown("CompliancePanel"));
            EXPECT_EQ(driver.text("提示文本"), c.refusal);
            // With the 16 ms inside Outcome this makes 2916 ms, just short of three seconds; the
            // next step goes to 3116 ms.
            driver.advance(2900);
            EXPECT_EQ(Quits(), quits) << "the player gets three seconds to read it";
            driver.advance(200);
            EXPECT_EQ(Quits(), quits + 1);
        } else {
            EXPECT_FALSE(driver.shown("CompliancePanel"));
            // Longer than the delay of a refusal, so a quit that was wrongly scheduled would show
            // up.
            driver.advance(3500);
            EXPECT_EQ(Quits(), quits);
        }
    }
}

TEST_F(Compliance, ARefusalFindsTheTextOfAHiddenPanelOrQuitsWithoutOne) {
    store.ageRange = 0;
    ASSERT_FALSE(driver.shown("CompliancePanel"));
    ASSERT_EQ(driver.text("提示文本"), "") << "hidden: the driver sees nothing yet";
    Outcome(1100);
    EXPECT_TRUE(driver.shown("CompliancePanel"));
    EXPECT_TRUE(driver.shown("提示文本"));
    driver.advance(3100);
    EXPECT_EQ(Quits(), 1);

    // Past the first scene the panel is gone: log and quit, touching nothing.
    ASSERT_TRUE(driver.load("Load"));
    engine::LogCapture log;
    // The age is still 0, so this is the same refusal. With no panel to read there is no wait
    // either: the second quit comes within the one frame of Outcome.
    Outcome(1100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "合规提示面板已不在，游戏退出：玩家年龄未满8周岁"));
    EXPECT_EQ(Quits(), 2);
}

TEST_F(Compliance, NothingEntersTheGameWhileARefusalQuits) {
    store.ageRange = 0;
    Outcome(1100);
    ASSERT_TRUE(driver.shown("CompliancePanel"));
    engine::LogCapture log;
    // Two late successes by different ways, the handler and the listener's OnAnti. Neither may
    // enter the game or change the text on the panel.
    Outcome(500);
    ComplianceVerification::ZentoSingleListener(nullptr).OnAnti(100, "");
    driver.advance(1000);
    EXPECT_EQ(Scene(), "Login");
    EXPECT_TRUE(log.Contains("游戏即将退出，忽略后到的结果"));
    EXPECT_EQ(driver.text("提示文本"), "玩家年龄未满8周岁，无法进行游戏。");
    // The clock is now past three seconds from the refusal. One quit in total means that the late
    // results neither cancelled it nor added another.
    driver.advance(2100);
    EXPECT_EQ(Quits(), 1);
}

TEST_F(Compliance, ALateSuccessOnceInTheGameIsLoggedAndIgnored) {
    Outcome(500);
    driver.advance(1000);
    ASSERT_EQ(Scene(), "Load");
    engine::LogCapture log;
    Outcome(500);
    driver.advance(1000);
    EXPECT_TRUE(log.Contains("已经进入游戏，忽略后到的结果"));
    // Time for the loading screen to run to its end and reach the main menu, which a second start
    // would have put off.
    driver.advance(7000);
    EXPECT_EQ(Scene(), "MainMenu") << "the loading screen did not start over";
}

}  // namespace
