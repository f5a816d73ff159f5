/*
 * Walks the first scene from the consent text to the main menu on the driver's manual clock. No
 * store starts until the player agrees, and refusing asks for a quit instead. Clicks act on the
 * scene, advance() lets the stores' answers arrive, and the scene name shows the result. One case
 * reads the shipped text itself, where the CRs that the label leaves out are still present.
 */
#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/ScrollList.h"

namespace {

using storetest::StoreTest;
using FirstScene = StoreTest;

TEST_F(FirstScene, ShowsTheConsentTextAndStartsTheStoresOnlyOnAgreeing) {
    ASSERT_TRUE(driver.load("Login"));
    EXPECT_TRUE(driver.shown("ConsentPanel"));
    EXPECT_FALSE(driver.shown("LoginPanel"));
    EXPECT_FALSE(driver.shown("CompliancePanel"));
    const std::string shown = driver.text("PrivacyText");
    EXPECT_NE(shown.find("欢迎使用《漫画家之路》"), std::string::npos);
    EXPECT_NE(shown.find("十、如何联系我们"), std::string::npos);
    EXPECT_EQ(shown.find('\r'), std::string::npos) << "the label shows line breaks, not CR glyphs";
    EXPECT_EQ(plazo->state().inits, 0) << "the stores wait for the player's consent";
    EXPECT_EQ(zento->Inits(), 0);

    ASSERT_TRUE(driver.click("AgreeButton"));
    EXPECT_FALSE(driver.shown("ConsentPanel"));
    EXPECT_TRUE(driver.shown("PlazoLoginButton"));
    EXPECT_TRUE(driver.shown("ZentoLoginButton"));
    EXPECT_EQ(plazo->state().inits, 1);
    EXPECT_EQ(zento->Inits(), 1);
    const auto& options = plazo->state().options;
    // The options are checked by length only; a setting of another length needs this line changed
    // with it.
    EXPECT_EQ(options.clientId.size(), 18u);
    EXPECT_EQ(options.clientToken.size(), 40u);
    EXPECT_FALSE(options.enableLog);
    ASSERT_EQ(plazo->state().further.size(), 1u);
    EXPECT_TRUE(plazo->state().further[0].showSwitchAccount);
    EXPECT_TRUE(plazo->state().further[0].useAgeRange);
    EXPECT_EQ(zento->GameId().size(), 5u);
    EXPECT_EQ(Quits(), 0);
}

TEST_F(FirstScene, TheShippedConsentTextHasCrLfLineBreaks) {
    auto text = engine::Resources::Instance().ReadText("Privacy/PrivacyConsent");
    ASSERT_TRUE(text);
    EXPECT_GT(text->size(), 15000u) << "about 7,400 characters, three bytes each";
    std::size_t lf = 0, crlf = 0;
    for (std::size_t i = 0; i < text->size(); ++i) {
        if ((*text)[i] != '\n') continue;
        ++lf;
        // Counts the LFs that follow a CR, so crlf equal to lf means that no bare LF is left.
        // "a\r\nb\n" would give lf 2 and crlf 1 and fail. The i > 0 test keeps i - 1 from wrapping
        // round when the text starts with LF.
        if (i > 0 && (*text)[i - 1] == '\r') ++crlf;
    }
    EXPECT_GT(lf, 50u);
    EXPECT_EQ(crlf, lf);
    for (const char* part : {"同意", "更新日期", "生效日期", "一、", "五、我们使用的第三方 SDK", "激励视频广告 SDK",
                             "\t", "十、如何联系我们", "联系人", "联系电话", "通信地址", "https://"})
        EXPECT_NE(text->find(part), std::string::npos) << part;
}

TEST_F(FirstScene, DisagreeingQuitsAtOnce) {
    ASSERT_TRUE(driver.load("Login"));
    ASSERT_TRUE(driver.click("DisagreeButton"));
    EXPECT_EQ(Quits(), 1);
    EXPECT_EQ(plazo->state().inits, 0);
}

TEST_F(FirstScene, DefaultLoginsGoThroughLoadToTheMainMenu) {
    for (const char* button : {"PlazoLoginButton", "ZentoLoginButton"}) {
        SCOPED_TRACE(button);
        AgreeOnFirstScene();
        ASSERT_TRUE(driver.click(button));
        ASSERT_TRUE(driver.click(button)) << "a second press changes nothing";
        // Two steps, because Load and MainMenu must both be seen: 2000 ms outlasts the login, 8000
        // ms more the loading.
        driver.advance(2000);
        EXPECT_EQ(Scene(), "Load");
        driver.advance(8000);
        EXPECT_EQ(Scene(), "MainMenu");
        EXPECT_TRUE(driver.shown("NewGameButton"));
        driver.advance(5000);
        EXPECT_EQ(Scene(), "MainMenu") << "no late answer loads \"Load\" again";
        EXPECT_EQ(Quits(), 0);
    }
}

}  // namespace
