/*
 * Checks three apps of the in-game phone: the clock with its open button, the stamina games, and
 * the wallpaper picker. Each test builds its page in code and runs a frame so that the components
 * start before anything is clicked. Games and wallpapers work in two steps, a click that chooses
 * and a confirm that acts, and the tests check that the first step changes nothing by itself.
 * Results are read from the shared game state and the real toast list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hub/HubTints.h"
#include "game/hub/PlayeGameAPP.h"
#include "game/hub/Render_Mobile.h"
#include "game/hub/wallpaper.h"
#include "game/state/ImageData.h"

namespace {

using Assets::Script::app::PlayeGameAPP;
using Assets::Script::app::PlayerGameData;
using Assets::Script::app::wallpaper;
using Assets::Script::Rendering::Render_Mobile;

// The reply is the stamina gained. The buy value is money the player must hold, not a charge, and
// an ad game pays out after a video.
PlayerGameData Game(int reply, int buy, bool isAd) {
    PlayerGameData g;
    g.text = "小游戏";
    g.illustrate = "玩一玩";
    g.icon = "PlayGame/01_tangguo";
    g.Reply = reply;
    g.buy = buy;
    g.isAd = isAd;
    return g;
}

class PhoneAppsTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        savedIcons_ = ImageData::Instance().HoursIcons;
        // One colour for each part of the day, in the order the phone indexes them, so a wrong
        // icon cannot pass for the right one.
        ImageData::Instance().HoursIcons = {engine::SolidSprite(2, 2, 0xff0000ff),
                                            engine::SolidSprite(2, 2, 0x00ff00ff),
                                            engine::SolidSprite(2, 2, 0x0000ffff)};
    }
    void TearDown() override {
        ImageData::Instance().HoursIcons = savedIcons_;
        HubFixture::TearDown();
    }
    // The table is replaced before the page is added and the frame is run, as the rows are made
    // from it when the page starts.
    void BuildGames(std::vector<PlayerGameData> games) {
        JsonData::Instance().PlayerGamerDatas = std::move(games);
        engine::Node& host = root->AddChild("GamePage");
        app = &host.AddComponent<PlayeGameAPP>();
        engine::Node& templ = host.AddChild("Row");
        templ.AddComponent<engine::Image>();
        templ.AddComponent<engine::Button>();
        templ.AddChild("名字").AddComponent<engine::Text>();
        templ.AddChild("介绍").AddComponent<engine::Text>();
        templ.AddChild("icon").AddComponent<engine::Image>();
        templ.SetActive(false);
        app->gameTemplate = &templ;
        app->content = &host.AddChild("Content");
        // Sends the page's messages to the fixture's toast list; LastToast reads from there.
        app->MessageContainers = toastList;
        driver->frame();
    }
    engine::Node* Row(int i) const { return app->content->child(static_cast<std::size_t>(i)); }
    // Chooses a row and confirms it. A failed assertion here leaves this helper before Confirm,
    // but the test that called it goes on.
    void Play(int i) {
        ASSERT_TRUE(Row(i)->GetComponent<engine::Button>()->Click());
        app->Confirm();
    }

    PlayeGameAPP* app = nullptr;

private:
    std::vector<engine::Sprite> savedIcons_;
};

// The time shown is whatever follows the last dash: "2024-1-1-8:00" gives "8:00" and
// "2024-01-02-06:00" gives "06:00", with no zero added or removed. Hours 6 and 8 take icon 0, 14
// takes icon 1 and 23 takes icon 2.
TEST_F(PhoneAppsTest, ThePhoneShowsTheTimeOfDayWithItsDayPartIcon) {
    engine::Node& phone = root->AddChild("Phone");
    auto& mobile = phone.AddComponent<Render_Mobile>();
    mobile.Timer = &phone.AddChild("Time").AddComponent<engine::Text>();
    mobile.hours = &phone.AddChild("Icon").AddComponent<engine::Image>();
    driver->frame();
    EXPECT_EQ(mobile.Timer->text(), "8:00") << "drawn once when it starts";
    const auto& icons = ImageData::Instance().HoursIcons;
    struct Case {
        const char* clock;
        const char* shown;
        std::size_t icon;
    };
    for (const Case& c : {Case{"2024-03-05-14:00", "14:00", 1}, Case{"2024-1-1-8:00", "8:00", 0},
                          Case{"2024-01-01-23:00", "23:00", 2}, Case{"2024-01-02-06:00", "06:00", 0}}) {
        // No frame runs between the tick and the checks, so the phone must redraw as soon as the
        // clock changes.
        Tick(c.clock);
        EXPECT_EQ(mobile.Timer->text(), c.shown) << c.clock;
        EXPECT_EQ(mobile.hours->sprite, icons[c.icon]) << c.clock;
    }
    // Text without a dash comes back whole.
    EXPECT_EQ(Render_Mobile::TimeOfDay("8:00"), "8:00");
}

// The button must go by the phone's actual state and not by a flag of its own.
TEST_F(PhoneAppsTest, ThePhoneButtonOpensAndClosesWhateverClosedItLast) {
    engine::Node& phone = root->AddChild("Phone");
    auto& mobile = phone.AddComponent<Render_Mobile>();
    phone.SetActive(false);
    driver->frame();
    mobile.OnOpen();
    EXPECT_TRUE(phone.activeSelf());
    mobile.OnOpen();
    EXPECT_FALSE(phone.activeSelf());
    mobile.OnOpen();
    // Hides the phone without telling the button. A remembered "open" would make the next press
    // close it again; the press has to open it.
    phone.SetActive(false);  // its back button
    mobile.OnOpen();
    EXPECT_TRUE(phone.activeSelf());
    driver->frame();
    // Shown and hidden many times, it still watches the clock once, and not after it is gone.
    const auto& clock = Assets::Script::World_Timer::Instance()._observable;
    EXPECT_EQ(clock.WatcherCount("Timer"), 1u);
    // The watcher has to be gone once a frame has run after this, or the clock would keep calling
    // a phone that no longer exists.
    phone.Destroy();
    driver->frame();
    EXPECT_EQ(clock.WatcherCount("Timer"), 0u);
}

TEST_F(PhoneAppsTest, APlainGameGivesStaminaHeldAtAHundredAndTakesNoMoney) {
    // A new game starts with 1000 money, so these prices are free, exactly affordable and one
    // short.
    BuildGames({Game(20, 0, false), Game(15, 1000, false), Game(15, 1001, false)});
    // 90 + 20 would be 110, so the cap at 100 applies. The toast still names the full 20.
    SetStamina(90);
    Play(0);
    EXPECT_EQ(Stamina(), 100);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>体力</color>增加了<color=#ff0000>20</color>");
    SetStamina(50);
    Play(1);  // money equal to the price is enough
    EXPECT_EQ(Stamina(), 65);
    EXPECT_EQ(Money(), 1000);
    // 1001 - 1000 leaves 1 missing, which the toast must name. Stamina stays at 65.
    Play(2);
    EXPECT_EQ(Stamina(), 65);
    EXPECT_EQ(LastToast(), "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>1</color>元");
    // The choice is cleared even when the game was refused, so the extra Confirm below has nothing
    // to act on.
    EXPECT_EQ(app->gameIndex, -1);
    app->Confirm();  // nothing chosen
    EXPECT_EQ(Stamina(), 65);
    // The highlight is separate from the choice: it stays on the last clicked row after the index
    // is cleared, while the rows clicked before it go back to white.
    EXPECT_EQ(Row(2)->GetComponent<engine::Image>()->color, game::hub::HubTints::kChosenGame) << "the highlight stays";
    EXPECT_EQ(Row(0)->GetComponent<engine::Image>()->color, engine::Color::White());
}

TEST_F(PhoneAppsTest, AnAdGameGivesItsStaminaOncePerVerifiedVideo) {
    BuildGames({Game(15, 0, true)});
    SetStamina(40);
    Play(0);
    EXPECT_EQ(Stamina(), 40) << "nothing before the video";
    // Must add neither a second request nor a second reward: one request is recorded below, and 40
    // + 15 gives 55, not 70.
    Play(0);  // while the first request runs: ignored
    WatchVideo();
    ASSERT_EQ(sdk.requests.size(), 1u);
    EXPECT_EQ(sdk.requests[0].rewardName, "体力");
    EXPECT_EQ(sdk.requests[0].rewardCount, 15);
    EXPECT_EQ(sdk.requests[0].spaceId, RewardedVideo::kPlayGamePlacement);
    EXPECT_EQ(Stamina(), 55);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>体力</color>增加了<color=#ff0000>15</color>");
    // Once the first video has finished, a new one may be asked for and pays again: 55 + 15 = 70.
    Play(0);
    WatchVideo();
    EXPECT_EQ(Stamina(), 70);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>体力</color>增加了<color=#ff0000>15</color>");
    // A skipped video gives nothing and says nothing; an ad that does not load says so.
    Advance(6000);
    ASSERT_TRUE(Toasts().empty());
    // The toasts so far have expired and the list was seen empty, so an empty list after this
    // video means that skipping said nothing.
    sdk.inner.script.video = "skip";
    Play(0);
    WatchVideo();
    EXPECT_EQ(Stamina(), 70);
    EXPECT_TRUE(Toasts().empty());
    // The video setting is still "skip", but with no ad loaded it is not reached, so the load
    // failure is what gets reported.
    sdk.inner.script.fill = false;
    Play(0);
    WatchVideo();
    EXPECT_EQ(LastToast(), "<color=#ffff00>非常抱歉，广告加载失败</color>");
    EXPECT_EQ(Stamina(), 70);
}

// Confirm copies the chosen thumbnail's picture to the target, and falls back to the first when
// none was clicked.
TEST_F(PhoneAppsTest, TheWallpaperIsTheChosenThumbnailOrTheFirst) {
    engine::Node& host = root->AddChild("Wallpapers");
    auto& picker = host.AddComponent<wallpaper>();
    picker.targetImage = &host.AddChild("Screen").AddComponent<engine::Image>();
    std::vector<engine::Sprite> pictures;
    for (int i = 0; i < 3; ++i) {
        engine::Node& thumb = host.AddChild("Thumb" + std::to_string(i));
        // Gives 0x111111ff, 0x222222ff and 0x333333ff: three different opaque greys, so each
        // picture can be told from the others.
        pictures.push_back(engine::SolidSprite(2, 2, 0x11111100u * static_cast<uint32_t>(i + 1) | 0xffu));
        thumb.AddComponent<engine::Image>().SetSprite(pictures.back());
        picker.selectWallpaper.emplace_back(&thumb.AddComponent<engine::Button>());
    }
    engine::Node& confirm = host.AddChild("Confirm");
    picker.Confim = &confirm.AddComponent<engine::Button>();
    driver->frame();
    ASSERT_TRUE(picker.Confim->Click());
    EXPECT_EQ(picker.targetImage->sprite, pictures[0]);
    // The target still shows picture 0 after this click and changes to picture 2 at the next
    // confirm.
    ASSERT_TRUE(picker.selectWallpaper[2]->Click());
    EXPECT_EQ(picker.targetImage->sprite, pictures[0]) << "a thumbnail only chooses";
    ASSERT_TRUE(picker.Confim->Click());
    EXPECT_EQ(picker.targetImage->sprite, pictures[2]);
}

}  // namespace
