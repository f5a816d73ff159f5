// The hub's side activities as a player walks them in the shipped scenes:
// the study screen's three tabs with a plain and a double reward, the phone's
// clock, mini-games and wallpaper, the little assistant and the reader feed.
// HUB_SHOTS_DIR=/some/dir writes a picture at each stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/FeedBackCreate.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/TimerManager.h"
#include "platform/ad/OfflineAdSdk.h"
#include "tests/e2e/ShellRoad.h"

namespace {

using Assets::Script::GamerData;
using Assets::Script::World::World_Data;
using engine::testing::Driver;
using shellroad::Widget;

void Shot(Driver& d, const char* name) {
    const char* dir = std::getenv("HUB_SHOTS_DIR");
    if (dir && *dir) {
        EXPECT_TRUE(d.screenshot(std::string(dir) + "/" + name + ".png")) << name;
    }
}

float Money() { return World_Data::Instance().Money->Value(); }
float Knowledge() { return World_Data::Instance().knowledge->Value(); }
float Stamina() { return GamerData::Instance().Game.Physical->Value(); }

// The toast list's shown texts, newest last.
std::string Toasts(Driver& d) {
    std::string all;
    engine::Node* list = d.find("MessageList");
    if (!list || !list->activeInHierarchy()) return all;
    engine::Node* content = list->FindPath("Content");
    for (const auto& item : content->children())
        if (item->activeSelf())
            if (auto* text = item->FindPath("Text")->GetComponent<engine::Text>()) all += text->text() + "\n";
    return all;
}

TEST(HubActivitiesRoad, StudyPhoneAssistantAndFeedThroughTheShippedHub) {
    platform::ad::OfflineAdSdk sdk;
    sdk.script.initMs = 100;
    sdk.script.answerMs = 100;
    sdk.script.videoSeconds = 1;
    platform::ad::PlazoAdSdk::Install(&sdk);
    Driver d;
    shellroad::IntoTheHub(d);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(d.shown("Study"));
    EXPECT_FALSE(d.shown("ReviewsArea"));

    // ---- study: the reading tab first, a plain read of the first book
    ASSERT_TRUE(d.click("StudyButton"));
    ASSERT_TRUE(d.shown("Study"));
    EXPECT_TRUE(d.shown("ReadPage"));
    EXPECT_FALSE(d.shown("LearnPage"));
    Shot(d, "hub_study_read");
    const float money0 = Money(), stamina0 = Stamina();
    ASSERT_TRUE(d.click("OrdinaryButton"));  // no row chosen: nothing
    EXPECT_EQ(Money(), money0);
    ASSERT_TRUE(d.click("item"));
    ASSERT_TRUE(d.click("OrdinaryButton"));
    EXPECT_EQ(Money(), money0 - 30);
    EXPECT_EQ(Stamina(), stamina0 - 5);
    EXPECT_GE(Knowledge(), 3.0f);
    EXPECT_LT(Knowledge(), 8.0f);
    EXPECT_NE(Toasts(d).find("知识点"), std::string::npos) << Toasts(d);
    Shot(d, "hub_study_read_done");

    // ---- orders: a double order through a watched video
    ASSERT_TRUE(d.click("OrdersTab"));
    EXPECT_TRUE(d.shown("OrdersPage"));
    EXPECT_FALSE(d.shown("ReadPage"));
    ASSERT_TRUE(d.click("item"));
    const float money1 = Money(), stamina1 = Stamina();
    ASSERT_TRUE(d.click("DoubleButton"));
    ASSERT_TRUE(d.click("DoubleButton"));  // the second press waits for the first video
    d.advance(1100);
    EXPECT_TRUE(d.shown("AdVideoScreen"));
    Shot(d, "hub_study_video");
    EXPECT_EQ(Money(), money1) << "nothing is paid before the video verifies";
    d.advance(3000);
    EXPECT_FALSE(d.shown("AdVideoScreen"));
    EXPECT_EQ(Money(), money1 + 240);
    EXPECT_EQ(Stamina(), stamina1 - 10);
    EXPECT_NE(Toasts(d).find("金钱</color>增加了<color=#ff0000>240"), std::string::npos) << Toasts(d);
    d.advance(6000);

    // ---- courses, and back to reading: the tab remembers its row
    ASSERT_TRUE(d.click("LearnTab"));
    EXPECT_TRUE(d.shown("LearnPage"));
    Shot(d, "hub_study_learn");
    ASSERT_TRUE(d.click("ReadTab"));
    const float knowledge1 = Knowledge();
    ASSERT_TRUE(d.click("OrdinaryButton"));
    EXPECT_GT(Knowledge(), knowledge1);
    ASSERT_TRUE(d.click("CloseStudyButton"));
    EXPECT_FALSE(d.shown("Study"));
    d.advance(6000);

    // ---- the phone: clock, mini-games, wallpaper
    ASSERT_TRUE(d.click("PhoneButton"));
    ASSERT_TRUE(d.shown("MessageApp"));
    EXPECT_EQ(d.text("PhoneTime"), "8:00");
    Shot(d, "hub_phone_messages");
    ASSERT_TRUE(d.click("GameTab"));
    ASSERT_TRUE(d.shown("GamePage"));
    Shot(d, "hub_phone_games");
    GamerData::Instance().Game.Physical->Value(80);
    ASSERT_TRUE(d.click("游戏"));
    ASSERT_TRUE(d.click("PlayButton"));
    EXPECT_EQ(Stamina(), 90);
    EXPECT_NE(Toasts(d).find("体力</color>增加了<color=#ff0000>10"), std::string::npos) << Toasts(d);
    ASSERT_TRUE(d.click("PlayButton"));  // no game chosen again: nothing
    EXPECT_EQ(Stamina(), 90);
    ASSERT_TRUE(d.click("WallpaperTab"));
    ASSERT_TRUE(d.shown("WallpaperPage"));
    ASSERT_TRUE(d.click("Thumb1"));
    ASSERT_TRUE(d.click("SetButton"));
    EXPECT_EQ(Widget<engine::Image>(d, "Screen")->sprite, Widget<engine::Image>(d, "Thumb1")->sprite);
    Shot(d, "hub_phone_wallpaper");
    ASSERT_TRUE(d.click("MessageTab"));
    EXPECT_FALSE(d.shown("WallpaperPage"));
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_TRUE(d.shown("MessageApp"));
    // The clock runs: the phone follows it.
    ASSERT_TRUE(d.click("ClockButton"));
    for (int i = 0; i < 40 && d.text("PhoneTime") != "14:00"; ++i) d.advance(300);
    EXPECT_EQ(d.text("PhoneTime"), "14:00");
    ASSERT_TRUE(d.click("ClockButton"));
    Shot(d, "hub_phone_afternoon");
    ASSERT_TRUE(d.click("CloseButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));  // one press opens a phone another button closed
    EXPECT_TRUE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));

    // ---- the little assistant
    ASSERT_TRUE(d.click("AssistantButton"));
    ASSERT_TRUE(d.shown("Assistant"));
    EXPECT_TRUE(d.shown("团子"));
    d.advance(600);
    Shot(d, "hub_assistant");
    ASSERT_TRUE(d.click("RightArrow"));
    EXPECT_TRUE(d.shown("墨墨"));
    EXPECT_FALSE(d.shown("团子"));
    ASSERT_TRUE(d.click("RightArrow"));
    EXPECT_TRUE(d.shown("阿橘")) << "小铃 is not the player's";
    ASSERT_TRUE(d.click("LeftArrow"));
    EXPECT_TRUE(d.shown("墨墨"));
    ASSERT_TRUE(d.click("GreetButton"));
    EXPECT_TRUE(d.shown("Greeting"));
    EXPECT_EQ(d.text("GreetingText"), "你好，我是你的小助理，墨墨,让我助你登上最伟大的漫画家吧。");
    Shot(d, "hub_assistant_greeting");
    ASSERT_TRUE(d.click("Greeting"));
    EXPECT_FALSE(d.shown("Greeting"));
    ASSERT_TRUE(d.click("CloseAssistantButton"));
    EXPECT_FALSE(d.shown("Assistant"));

    // ---- the reader feed, as the rating panel shows it for a comic that is out
    ComicData::Instance().currentComic->comicStart = ComicStart::Published;
    ComicData::Instance().currentComic->e_Book.score = 80;
    engine::Node* reviews = d.find("ReviewsArea");
    ASSERT_NE(reviews, nullptr);
    reviews->SetActive(true);
    ASSERT_TRUE(d.click("ClockButton"));
    d.advance(300 * 12);
    ASSERT_TRUE(d.click("ClockButton"));
    auto* feed = reviews->GetComponent<Feedback::FeedBackCreate>();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->queue().size(), 10u);
    Shot(d, "hub_feed");
    TimerManager::Instance().StopAllTimers();
    platform::ad::PlazoAdSdk::Install(nullptr);
}

}  // namespace
