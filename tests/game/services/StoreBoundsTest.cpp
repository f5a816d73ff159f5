// Store settings that would lock the player out: answer times and outcome
// texts are read into bounds, and a login that never answers tells the player
// on the first scene and lets them press again.
#include <cstdint>
#include <limits>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "game/services/UserLogin.h"
#include "platform/StoreSettings.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::User_Permissions::UserLogin;
using platform::StoreSettings;
using storetest::LoadGate;
using storetest::StoreTest;

// The LL makes the product 64 bits wide: 31,536,000,000 does not fit into a 32-bit int.
constexpr int64_t kYearMs = 365LL * 24 * 3600 * 1000;

std::string SettingsText(const std::string& plazoStandIn, const std::string& zentoStandIn = "{}",
                         const std::string& adStandIn = "{}") {
    return R"({"plazo":{"clientId":"id","standIn":)" + plazoStandIn + R"(},"zento":{"gameId":"12345","standIn":)" +
           zentoStandIn + R"(},"ad":{"standIn":)" + adStandIn + "}}";
}

TEST(StoreSettingsBounds, AnswerTimesAndOutcomesAreReadIntoBounds) {
    // One settings text with the values expected for both stores, so a row also shows that a bad
    // value in one store leaves the other alone.
    struct Case {
        std::string text;
        int64_t plazoMs;
        std::string plazoLogin;
        int64_t zentoMs;
        std::string zentoLogin;
        const char* log;  // nullptr: nothing to say
    };
    const std::string year = std::to_string(kYearMs);
    const std::string max = std::to_string(std::numeric_limits<int64_t>::max());
    // Both ends of 0..10000 belong to the range: 10000 passes silently, 10001 becomes 10000 with a
    // warning, and -5 becomes 0. An unknown outcome falls back to "ok" and does not make the read
    // fail.
    const Case cases[] = {
        {SettingsText(R"({"answerMs":400})"), 400, "ok", 400, "ok", nullptr},
        {SettingsText(R"({"answerMs":10000})"), 10000, "ok", 400, "ok", nullptr},
        {SettingsText(R"({"answerMs":10001})"), 10000, "ok", 400, "ok",
         "plazo.standIn.answerMs 10001 is out of 0..10000; 10000 is used"},
        {SettingsText(R"({"answerMs":)" + year + "}"), 10000, "ok", 400, "ok", "plazo.standIn.answerMs 31536000000"},
        {SettingsText(R"({"answerMs":)" + max + "}", R"({"answerMs":)" + max + "}"), 10000, "ok", 10000, "ok",
         "zento.standIn.answerMs 9223372036854775807 is out of 0..10000"},
        {SettingsText(R"({"answerMs":-5})"), 0, "ok", 400, "ok", "-5 is out of 0..10000; 0 is used"},
        {SettingsText(R"({"login":"cancel"})"), 400, "cancel", 400, "ok", nullptr},
        {SettingsText(R"({"login":"perhaps"})"), 400, "ok", 400, "ok",
         "plazo.standIn.login is not an outcome the stand-in knows; \"ok\" is used"},
        {SettingsText("{}", R"({"login":"cancel"})"), 400, "ok", 400, "ok",
         "zento.standIn.login is not an outcome the stand-in knows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        StoreSettings s;
        ASSERT_TRUE(StoreSettings::ReadText(c.text, s));
        EXPECT_EQ(s.plazo.standIn.answerMs, c.plazoMs);
        EXPECT_EQ(s.plazo.standIn.login, c.plazoLogin);
        EXPECT_EQ(s.zento.standIn.answerMs, c.zentoMs);
        EXPECT_EQ(s.zento.standIn.login, c.zentoLogin);
        if (c.log) {
            // A part match at warning level, so a row may give just the piece of the message that
            // matters to it.
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.log));
        } else {
            // A value within bounds must not log anything, at whatever level.
            EXPECT_TRUE(log.Entries().empty());
        }
        EXPECT_FALSE(log.Contains("perhaps")) << "the file's own texts stay out of the log";
    }
    // The ad stand-in's times, length and outcome too.
    StoreSettings ad;
    // Three numbers above their limits and an unknown outcome in one object: each is corrected by
    // itself, and the read still succeeds.
    ASSERT_TRUE(StoreSettings::ReadText(
        SettingsText("{}", "{}",
                     R"({"initMs":)" + max + R"(,"answerMs":)" + year + R"(,"videoSeconds":100000,"video":"x"})"),
        ad));
    EXPECT_EQ(ad.ad.standIn.initMs, StoreSettings::kMaxAnswerMs);
    EXPECT_EQ(ad.ad.standIn.answerMs, StoreSettings::kMaxAnswerMs);
    EXPECT_EQ(ad.ad.standIn.videoSeconds, StoreSettings::kMaxVideoSeconds);
    EXPECT_EQ(ad.ad.standIn.video, "watch");
}

class StoreBounds : public StoreTest {
protected:
    // The node must be shown as well as hold the text; a right text on a hidden label does not
    // count.
    bool HintSays(const std::string& text) { return driver.shown("LoginHint") && driver.text("LoginHint") == text; }
};

// Settings of a year and of INT64_MAX, read into bounds, log the player in.
TEST_F(StoreBounds, BoundedSettingsLogThePlayerIn) {
    const std::string max = std::to_string(std::numeric_limits<int64_t>::max());
    for (const std::string& ms : {std::to_string(kYearMs), max}) {
        SCOPED_TRACE(ms);
        StoreSettings s;
        ASSERT_TRUE(StoreSettings::ReadText(
            SettingsText(R"({"answerMs":)" + ms + R"(,"login":"??"})", R"({"answerMs":)" + ms + "}"), s));
        UseStandIns(s.plazo.standIn, s.zento.standIn, s.ad.standIn);
        LoadGate::Reopen();
        AgreeOnFirstScene();
        ASSERT_TRUE(driver.click("PlazoLoginButton"));
        // Four answers at the 10,000 ms cap take 40,000 ms, and the extra 100 ms let the last one
        // act.
        driver.advance(4 * StoreSettings::kMaxAnswerMs + 100);  // account, login; account, compliance
        EXPECT_EQ(Scene(), "Load");
    }
}

// A store that never answers within the bound: the player is told on the login
// panel, may press again, and the late answer of the first press is dropped.
TEST_F(StoreBounds, ALoginWithNoAnswerTellsThePlayerWhoMayTryAgain) {
    // INT64_MAX adds an edge of its own: a due time formed as now plus answerMs would overflow as
    // soon as now is above zero.
    for (int64_t answerMs : {kYearMs, std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(answerMs);
        platform::PlazoStandIn slow;
        slow.answerMs = answerMs;  // straight to the stand-in, past the settings' bounds
        UseStandIns(slow, platform::ZentoStandIn{}, platform::AdStandIn{});
        LoadGate::Reopen();
        AgreeOnFirstScene();
        // The panel's normal hint, read before the press, is what the label must show while
        // waiting and again after the second press.
        const std::string hint = driver.text("LoginHint");
        engine::LogCapture log;
        ASSERT_TRUE(driver.click("PlazoLoginButton"));
        // The two steps enclose the 30,000 ms bound: 29,900 ms is still waiting, 30,100 ms is past
        // it.
        driver.advance(UserLogin::kAnswerBoundMs - 100);
        EXPECT_TRUE(HintSays(hint)) << "still waiting";
        driver.advance(200);
        EXPECT_TRUE(HintSays(UserLogin::kNoAnswer));
        testsupport::ShotIfAsked(driver, "STORE_SHOTS_DIR", "login_no_answer");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Plazo 登录在 30000 ms 内没有回应"));
        EXPECT_EQ(Scene(), "Login");
        // Pressed again, the store answers now.
        plazo->script.answerMs = 100;
        ASSERT_TRUE(driver.click("PlazoLoginButton"));
        EXPECT_TRUE(HintSays(hint)) << "the notice goes with the new attempt";
        // A whole login takes four answers, here 4 x 100 = 400 ms.
        driver.advance(400);
        EXPECT_EQ(Scene(), "Load");
        // One check in all: the attempt that was given up never got as far as asking for
        // compliance.
        EXPECT_EQ(plazo->state().checks, 1);
    }
}

TEST_F(StoreBounds, AZentoLoginWithNoAnswerTellsThePlayerToo) {
    platform::ZentoStandIn slow;
    slow.answerMs = kYearMs;
    UseStandIns(platform::PlazoStandIn{}, slow, platform::AdStandIn{});
    AgreeOnFirstScene();
    engine::LogCapture log;
    ASSERT_TRUE(driver.click("ZentoLoginButton"));
    // One step past the bound is enough here; the Zento path has its own warning text but shows
    // the same notice.
    driver.advance(UserLogin::kAnswerBoundMs + 100);
    EXPECT_TRUE(HintSays(UserLogin::kNoAnswer));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Zento 登录在 30000 ms 内没有回应"));
    EXPECT_EQ(Scene(), "Login");
}

// A store that answers (here: a failed login) is not given up on later.
TEST_F(StoreBounds, AnAnsweredLoginIsNotReportedAsUnanswered) {
    platform::PlazoStandIn failing;
    failing.login = "fail";
    UseStandIns(failing, platform::ZentoStandIn{}, platform::AdStandIn{});
    AgreeOnFirstScene();
    const std::string hint = driver.text("LoginHint");
    ASSERT_TRUE(driver.click("PlazoLoginButton"));
    // The failure arrives early and the clock then runs to 31,000 ms. A wait left running after
    // the answer would replace the hint at 30,000 ms.
    driver.advance(UserLogin::kAnswerBoundMs + 1000);
    EXPECT_TRUE(HintSays(hint));
}

}  // namespace
