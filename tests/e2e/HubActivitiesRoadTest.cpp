// The hub's side activities as a player walks them in the shipped scenes:
// the study screen's three tabs with plain and double rewards, the phone's
// clock, mini-games and wallpaper, the little assistant, and the reader feed
// of a comic that was made, published and rated on the way.
// Buttons are pressed twice and tabs walked back and forth; a toast counts
// only when its item is shown on screen.
// HUB_SHOTS_DIR=/some/dir writes a picture at each stop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/InputRouter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hub/FeedBackCreate.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/time/TimerManager.h"
#include "platform/ad/OfflineAdSdk.h"
#include "tests/e2e/ShellRoad.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::GamerData;
using Assets::Script::World::World_Data;
using engine::testing::Driver;
using shellroad::Widget;

void Shot(Driver& d, const char* name) { testsupport::ShotIfAsked(d, "HUB_SHOTS_DIR", name); }

float Money() { return World_Data::Instance().Money->Value(); }
float Knowledge() { return World_Data::Instance().knowledge->Value(); }
float Stamina() { return GamerData::Instance().Game.Physical->Value(); }
int Storyboard() { return GamerData::Instance().Game.Attributes[2].value; }

// The texts of the toasts the player sees now, oldest first.
std::vector<std::string> ShownToasts(Driver& d) {
    std::vector<std::string> shown;
    if (!d.shown("MessageList")) return shown;
    engine::Node* content = d.find("MessageList")->FindPath("Content");
    if (!content) return shown;
    for (const auto& item : content->children()) {
        if (!item->activeInHierarchy()) continue;
        engine::Node* label = item->FindPath("Text");
        if (auto* text = label && label->activeInHierarchy() ? label->GetComponent<engine::Text>() : nullptr)
            shown.push_back(text->text());
    }
    return shown;
}

int ToastsWith(Driver& d, const std::string& part) {
    int n = 0;
    for (const auto& text : ShownToasts(d))
        if (text.find(part) != std::string::npos) ++n;
    return n;
}

std::string AllToasts(Driver& d) {
    std::string all;
    for (const auto& text : ShownToasts(d)) all += text + "\n";
    return all;
}

// Each phone tab keeps its icon above its label, apart, and both inside the
// tab with room to its edges.
void ExpectTabLabelsClearOfIconsAndEdges(Driver& d) {
    constexpr float kMargin = 4;
    for (const char* tab : {"MessageTab", "GameTab", "WallpaperTab"}) {
        engine::Node* node = d.find(tab);
        ASSERT_NE(node, nullptr) << tab;
        engine::Node* icon = node->FindPath("Icon");
        engine::Node* label = node->FindPath("Label");
        ASSERT_TRUE(icon && label) << tab;
        const auto t = node->WorldRect(), i = icon->WorldRect(), l = label->WorldRect();
        EXPECT_GE(i.y, t.y + kMargin) << tab;
        EXPECT_GE(l.y, i.y + i.height + kMargin) << tab << ": the label runs into the icon";
        EXPECT_LE(l.y + l.height, t.y + t.height - kMargin) << tab << ": the label touches the tab's edge";
        EXPECT_GE(l.x, t.x) << tab;
        EXPECT_LE(l.x + l.width, t.x + t.width) << tab;
        auto* text = label->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << tab;
        EXPECT_LE(static_cast<float>(text->fontSize), l.height) << tab << ": the letters overflow the label";
    }
}

// A press and release at the middle of the object, routed as the window
// routes the pointer: the topmost shown target takes it.
void PressThroughTheWindow(Driver& d, const std::string& name) {
    engine::Node* node = d.find(name);
    ASSERT_NE(node, nullptr) << name;
    const auto r = node->WorldRect();
    const float x = r.x + r.width / 2, y = r.y + r.height / 2;
    engine::render::InputRouter router;
    router.PointerDown(engine::SceneManager::World(), x, y);
    router.PointerUp(engine::SceneManager::World(), x, y);
    d.frame();
}

// Lets every toast run out, so the next one is seen on its own.
void ClearToasts(Driver& d) {
    d.advance(5200);
    EXPECT_TRUE(ShownToasts(d).empty()) << AllToasts(d);
}

// Clicks the row at that position among the shown rows of that name under
// `container`, as a player taps it.
bool ClickRow(Driver& d, const std::string& container, const std::string& rowName, int position) {
    // "Page/List/Content" names a list by its page, since every list has a Content.
    const auto slash = container.find('/');
    engine::Node* list = d.find(container.substr(0, slash));
    if (list && slash != std::string::npos) list = list->FindPath(container.substr(slash + 1));
    if (!list) return false;
    int at = 0;
    for (const auto& row : list->children()) {
        if (!row->activeInHierarchy() || row->name() != rowName) continue;
        if (at++ != position) continue;
        auto* button = row->GetComponent<engine::Button>();
        const bool ok = button && button->Click();
        d.frame();
        return ok;
    }
    return false;
}

// Every row of that name under the list has a picture on its "icon".
void EveryRowHasItsPicture(Driver& d, const std::string& page, const std::string& rowName, std::size_t rows) {
    engine::Node* list = d.find(page)->FindPath("List");
    ASSERT_NE(list, nullptr) << page;
    std::size_t seen = 0;
    for (const auto& row : list->child(0)->children()) {
        if (row->name() != rowName) continue;
        ++seen;
        auto* icon = row->FindPath("icon")->GetComponent<engine::Image>();
        EXPECT_TRUE(icon && icon->sprite) << page << " row " << seen;
    }
    EXPECT_EQ(seen, rows) << page;
}

// Exactly one of the study screen's pages is shown: the named one.
void OnlyPageShown(Driver& d, const std::string& page) {
    for (const char* p : {"ReadPage", "LearnPage", "OrdersPage"}) EXPECT_EQ(d.shown(p), page == p) << p;
}

constexpr const char* kGameList = "GamePage/List/Content";

class HubActivitiesRoad : public ::testing::Test {
protected:
    void SetUp() override {
        sdk.script.initMs = 100;
        sdk.script.answerMs = 100;
        sdk.script.videoSeconds = 1;
        platform::ad::PlazoAdSdk::Install(&sdk);
        shellroad::IntoTheHub(d);
    }
    void TearDown() override {
        TimerManager::Instance().StopAllTimers();
        platform::ad::PlazoAdSdk::Install(nullptr);
    }

    platform::ad::OfflineAdSdk sdk;
    Driver d;
};

TEST_F(HubActivitiesRoad, StudyTabsPlainAndDoubleRewardsAndEveryToast) {
    if (HasFatalFailure()) return;
    EXPECT_FALSE(d.shown("Study"));
    ASSERT_TRUE(d.click("StudyButton"));
    ASSERT_TRUE(d.shown("Study"));
    OnlyPageShown(d, "ReadPage");
    EveryRowHasItsPicture(d, "ReadPage", "item", JsonData::Instance().Reads.size());
    EveryRowHasItsPicture(d, "LearnPage", "item", JsonData::Instance().Learns.size());
    EveryRowHasItsPicture(d, "OrdersPage", "item", JsonData::Instance().Orders.size());
    Shot(d, "hub_study_read");

    // Nothing chosen yet: neither button does anything.
    const float money0 = Money(), stamina0 = Stamina(), knowledge0 = Knowledge();
    ASSERT_TRUE(d.click("OrdinaryButton"));
    ASSERT_TRUE(d.click("DoubleButton"));
    d.advance(1200);
    EXPECT_EQ(Money(), money0);
    EXPECT_EQ(Stamina(), stamina0);
    EXPECT_FALSE(d.shown("AdVideoScreen"));
    EXPECT_TRUE(ShownToasts(d).empty()) << AllToasts(d);

    // The first book read twice: two charges, two toasts on screen.
    ASSERT_TRUE(ClickRow(d, "ReadContent", "item", 0));
    ASSERT_TRUE(d.click("OrdinaryButton"));
    ASSERT_TRUE(d.click("OrdinaryButton"));
    const auto& book = JsonData::Instance().Reads.at(0);
    EXPECT_EQ(Money(), money0 - 2 * book.buy);
    EXPECT_EQ(Stamina(), stamina0 - 2 * book.exertsStamina);
    EXPECT_GE(Knowledge(), knowledge0 + 2 * book.min);
    EXPECT_LE(Knowledge(), knowledge0 + 2 * (book.max - 1));
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>知识点</color>增加了"), 2) << AllToasts(d);
    Shot(d, "hub_study_read_done");
    ClearToasts(d);

    // Tabs back and forth, each pressed twice: one page at a time.
    for (const auto& [tab, page] : std::vector<std::pair<std::string, std::string>>{{"LearnTab", "LearnPage"},
                                                                                    {"OrdersTab", "OrdersPage"},
                                                                                    {"ReadTab", "ReadPage"},
                                                                                    {"OrdersTab", "OrdersPage"},
                                                                                    {"LearnTab", "LearnPage"}}) {
        ASSERT_TRUE(d.click(tab));
        ASSERT_TRUE(d.click(tab));
        OnlyPageShown(d, page);
    }
    Shot(d, "hub_study_learn");

    // A course: "分镜大师课" raises 分镜 and takes its price and stamina.
    const int storyboard0 = Storyboard();
    const float money1 = Money(), stamina1 = Stamina();
    ASSERT_TRUE(ClickRow(d, "LearnContent", "item", 2));
    ASSERT_TRUE(d.click("OrdinaryButton"));
    const auto& course = JsonData::Instance().Learns.at(2);
    EXPECT_GT(Storyboard(), storyboard0);
    EXPECT_LE(Storyboard(), std::min(100, storyboard0 + course.max - 1));
    EXPECT_EQ(Money(), money1 - course.buy);
    EXPECT_EQ(Stamina(), stamina1 - course.exertsStamina);
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>分镜</color>增加了"), 1) << AllToasts(d);
    ClearToasts(d);

    // Orders: a double order through a watched video, its button pressed twice.
    ASSERT_TRUE(d.click("OrdersTab"));
    OnlyPageShown(d, "OrdersPage");
    ASSERT_TRUE(ClickRow(d, "OrdersContent", "item", 0));
    Shot(d, "hub_study_orders");
    const float money2 = Money(), stamina2 = Stamina();
    ASSERT_TRUE(d.click("DoubleButton"));
    ASSERT_TRUE(d.click("DoubleButton"));  // ignored: the first request runs
    d.advance(1100);
    EXPECT_TRUE(d.shown("AdVideoScreen"));
    Shot(d, "hub_study_video");
    EXPECT_EQ(Money(), money2) << "nothing is paid before the video verifies";
    d.advance(3000);
    EXPECT_FALSE(d.shown("AdVideoScreen"));
    EXPECT_EQ(Money(), money2 + 240);
    EXPECT_EQ(Stamina(), stamina2 - 10);
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>金钱</color>增加了<color=#ff0000>240</color>"), 1) << AllToasts(d);
    d.advance(6000);
    EXPECT_EQ(Money(), money2 + 240) << "one video, one reward";
    ClearToasts(d);

    // A skipped video: the failure toast, nothing taken or given.
    sdk.script.video = "skip";
    const float money3 = Money(), stamina3 = Stamina();
    ASSERT_TRUE(d.click("DoubleButton"));
    d.advance(1100);
    d.advance(1000);
    EXPECT_EQ(Money(), money3);
    EXPECT_EQ(Stamina(), stamina3);
    EXPECT_EQ(ToastsWith(d, "视频没有看完"), 1) << AllToasts(d);
    ClearToasts(d);

    // No ad to show: "广告加载失败", nothing taken.
    sdk.script.video = "watch";
    sdk.script.fill = false;
    ASSERT_TRUE(d.click("DoubleButton"));
    d.advance(1100);
    d.advance(500);
    EXPECT_EQ(Money(), money3);
    EXPECT_EQ(Stamina(), stamina3);
    EXPECT_EQ(ToastsWith(d, "非常抱歉，广告加载失败"), 1) << AllToasts(d);
    sdk.script.fill = true;
    ClearToasts(d);

    // Too tired for the order; then out of money for a book.
    GamerData::Instance().Game.Physical->Value(15);
    ASSERT_TRUE(d.click("OrdinaryButton"));
    EXPECT_EQ(ToastsWith(d, "体力不足"), 1) << AllToasts(d);
    EXPECT_EQ(Stamina(), 15);
    GamerData::Instance().Game.Physical->Value(80);
    World_Data::Instance().Money->Value(30);
    ASSERT_TRUE(d.click("ReadTab"));
    ASSERT_TRUE(d.click("OrdinaryButton"));  // the book chosen at the start, price 30
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>0</color>元"), 1) << AllToasts(d);
    EXPECT_EQ(Money(), 30);
    Shot(d, "hub_study_refused");
    // The toasts lie over the tabs and the close button; a real press there
    // still reaches the tab under them.
    ASSERT_EQ(ShownToasts(d).size(), 2u);
    PressThroughTheWindow(d, "OrdersTab");
    OnlyPageShown(d, "OrdersPage");
    ASSERT_TRUE(d.click("OrdinaryButton"));  // an order costs nothing
    EXPECT_EQ(Money(), 150);
    ClearToasts(d);

    // The phone opens over the study screen and closes back onto it.
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_TRUE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    EXPECT_TRUE(d.shown("Study"));
    // Closed and opened again: the page last chosen is still there.
    ASSERT_TRUE(d.click("CloseStudyButton"));
    EXPECT_FALSE(d.shown("Study"));
    ASSERT_TRUE(d.click("StudyButton"));
    EXPECT_TRUE(d.shown("Study"));
    OnlyPageShown(d, "OrdersPage");
    ASSERT_TRUE(d.click("StudyButton"));
    EXPECT_FALSE(d.shown("Study"));
}

TEST_F(HubActivitiesRoad, PhoneClockGamesWallpaperAndTheAssistant) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(d.click("PhoneButton"));
    ASSERT_TRUE(d.shown("MessageApp"));
    EXPECT_EQ(d.text("PhoneTime"), "8:00");
    const engine::Sprite morning = Widget<engine::Image>(d, "DayIcon")->sprite;
    EXPECT_TRUE(morning);
    ExpectTabLabelsClearOfIconsAndEdges(d);
    Shot(d, "hub_phone_messages");

    // Mini-games: a plain one twice, then an ad game whose video is watched.
    ASSERT_TRUE(d.click("GameTab"));
    ASSERT_TRUE(d.shown("GamePage"));
    EveryRowHasItsPicture(d, "GamePage", "游戏", JsonData::Instance().PlayerGamerDatas.size());
    Shot(d, "hub_phone_games");
    GamerData::Instance().Game.Physical->Value(80);
    const float money0 = Money();
    ASSERT_TRUE(ClickRow(d, kGameList, "游戏", 0));
    ASSERT_TRUE(d.click("PlayButton"));
    EXPECT_EQ(Stamina(), 90);
    ASSERT_TRUE(d.click("PlayButton"));  // the choice was used: nothing
    EXPECT_EQ(Stamina(), 90);
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>体力</color>增加了<color=#ff0000>10</color>"), 1) << AllToasts(d);
    ASSERT_TRUE(ClickRow(d, kGameList, "游戏", 0));
    ASSERT_TRUE(d.click("PlayButton"));
    EXPECT_EQ(Stamina(), 100) << "held at 100";
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>体力</color>增加了<color=#ff0000>10</color>"), 2) << AllToasts(d);
    EXPECT_EQ(Money(), money0) << "playing takes no money";
    ClearToasts(d);

    GamerData::Instance().Game.Physical->Value(50);
    ASSERT_TRUE(ClickRow(d, kGameList, "游戏", 2));  // 星星收集: 25 through a video
    ASSERT_TRUE(d.click("PlayButton"));
    ASSERT_TRUE(ClickRow(d, kGameList, "游戏", 2));
    ASSERT_TRUE(d.click("PlayButton"));  // ignored: the first video runs
    d.advance(1100);
    EXPECT_TRUE(d.shown("AdVideoScreen"));
    EXPECT_EQ(Stamina(), 50);
    d.advance(3000);
    EXPECT_FALSE(d.shown("AdVideoScreen"));
    EXPECT_EQ(Stamina(), 75);
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>体力</color>增加了<color=#ff0000>25</color>"), 1) << AllToasts(d);
    d.advance(6000);
    EXPECT_EQ(Stamina(), 75) << "one video, one reward";
    ClearToasts(d);

    // 飞镖达人 asks for 500 in the purse.
    World_Data::Instance().Money->Value(420);
    ASSERT_TRUE(ClickRow(d, kGameList, "游戏", 3));
    ASSERT_TRUE(d.click("PlayButton"));
    d.advance(1500);
    EXPECT_EQ(ToastsWith(d, "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>80</color>元"), 1) << AllToasts(d);
    EXPECT_FALSE(d.shown("AdVideoScreen"));
    EXPECT_EQ(Stamina(), 75);
    ClearToasts(d);

    // Wallpaper: set before choosing gives the first picture; then the second.
    ASSERT_TRUE(d.click("WallpaperTab"));
    ASSERT_TRUE(d.shown("WallpaperPage"));
    EXPECT_FALSE(d.shown("GamePage"));
    ASSERT_TRUE(d.click("SetButton"));
    EXPECT_EQ(Widget<engine::Image>(d, "Screen")->sprite, Widget<engine::Image>(d, "Thumb0")->sprite);
    EXPECT_TRUE(d.shown("Frame0")) << "the first picture stands chosen";
    ASSERT_TRUE(d.click("Thumb1"));
    EXPECT_TRUE(d.shown("Frame1"));
    EXPECT_FALSE(d.shown("Frame0"));
    ASSERT_TRUE(d.click("SetButton"));
    ASSERT_TRUE(d.click("SetButton"));
    EXPECT_EQ(Widget<engine::Image>(d, "Screen")->sprite, Widget<engine::Image>(d, "Thumb1")->sprite);
    Shot(d, "hub_phone_wallpaper");
    ASSERT_TRUE(d.click("GameTab"));
    ASSERT_TRUE(d.click("MessageTab"));
    EXPECT_FALSE(d.shown("WallpaperPage"));
    EXPECT_FALSE(d.shown("GamePage"));

    // The phone button closes and opens; the clock runs and the phone follows.
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_TRUE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("ClockButton"));
    for (int i = 0; i < 40 && d.text("PhoneTime") != "14:00"; ++i) d.advance(300);
    ASSERT_TRUE(d.click("ClockButton"));
    EXPECT_EQ(d.text("PhoneTime"), "14:00");
    EXPECT_NE(Widget<engine::Image>(d, "DayIcon")->sprite, morning) << "the afternoon has its own icon";
    EXPECT_EQ(Widget<engine::Image>(d, "Screen")->sprite, Widget<engine::Image>(d, "Thumb1")->sprite);
    Shot(d, "hub_phone_afternoon");
    ASSERT_TRUE(d.click("CloseButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));  // one press opens a phone another button closed
    EXPECT_TRUE(d.shown("MessageApp"));
    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_FALSE(d.shown("MessageApp"));
    ClearToasts(d);

    // The little assistant: the first card, browsing both ways, the greeting.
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
    ASSERT_TRUE(d.click("RightArrow"));
    EXPECT_TRUE(d.shown("团子")) << "past the last it wraps";
    ASSERT_TRUE(d.click("LeftArrow"));
    EXPECT_TRUE(d.shown("阿橘"));
    ASSERT_TRUE(d.click("LeftArrow"));
    EXPECT_TRUE(d.shown("墨墨"));
    EXPECT_EQ(d.find("CardArea")->childCount(), 1u) << "one card at a time";
    engine::Node* card = d.find("CardArea")->child(0);
    for (engine::Node* part :
         {card, card->FindPath("小助理图片"), card->FindPath("等级"), card->FindPath("小助理名字")}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->GetComponent<engine::Image>()->sprite) << part->name();
    }
    ASSERT_TRUE(d.click("GreetButton"));
    ASSERT_TRUE(d.click("GreetButton"));
    EXPECT_TRUE(d.shown("Greeting"));
    EXPECT_EQ(d.text("GreetingText"), "你好，我是你的小助理，墨墨,让我助你登上最伟大的漫画家吧。");
    d.advance(600);
    Shot(d, "hub_assistant_greeting");
    ASSERT_TRUE(d.click("Greeting"));
    EXPECT_FALSE(d.shown("Greeting"));
    ASSERT_TRUE(d.click("CloseAssistantButton"));
    EXPECT_FALSE(d.shown("Assistant"));
    ASSERT_TRUE(d.click("AssistantButton"));
    EXPECT_TRUE(d.shown("墨墨")) << "the card shown last comes back";
    ASSERT_TRUE(d.click("CloseAssistantButton"));
}

// One comic through the form, the platform picker, the audit and the rating;
// the rating's continue button starts the feed, which then adds a review an
// hour, keeps ten and reads newest last.
TEST_F(HubActivitiesRoad, TheReaderFeedFollowsAPublishedComic) {
    if (HasFatalFailure()) return;
    EXPECT_FALSE(d.shown("ReviewsArea"));
    ASSERT_TRUE(d.click("ProductionButton"));
    shellroad::FillTheComicForm(d, "星海漫游");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(d.click("StartButton"));
    ASSERT_TRUE(d.click("ClockButton"));
    for (int i = 0; i < 200 && !d.shown("KnowledgeInput"); ++i) d.advance(1000);
    ASSERT_TRUE(d.shown("KnowledgeInput"));
    EXPECT_EQ(ComicData::Instance().currentComic->comicStart, ComicStart::TreatPublish);
    EXPECT_FALSE(d.shown("ReviewsArea")) << "no feed while the comic waits to be published";
    ASSERT_TRUE(d.click("Option1"));
    ASSERT_TRUE(d.click("ConfirmButton"));
    ASSERT_TRUE(d.click("平台1"));
    ASSERT_TRUE(d.click("SubmitButton"));
    EXPECT_EQ(ComicData::Instance().currentComic->comicStart, ComicStart::Published);
    d.advance(12000);
    ASSERT_TRUE(d.shown("Rating"));
    ASSERT_TRUE(d.click("ContinueButton"));
    ASSERT_TRUE(d.shown("ReviewsArea"));

    auto* feed = Widget<Feedback::FeedBackCreate>(d, "ReviewsArea");
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->watching());
    auto shownReviews = [&] {
        std::vector<std::string> texts;
        for (const auto& item : d.find("ReviewsArea")->FindPath("Feed/List/Content")->children())
            if (item->activeInHierarchy())
                texts.push_back(item->FindPath("Text")->GetComponent<engine::Text>()->text());
        return texts;
    };
    // The clock may already run (the production panel asks for it); run it
    // hour by hour and count.
    if (!TimerManager::Instance().AllTimersStarted()) {
        ASSERT_TRUE(d.click("ClockButton"));
    }
    const std::size_t before = shownReviews().size();
    d.advance(300);
    EXPECT_EQ(shownReviews().size(), before + 1) << "one review an hour";
    for (int i = 0; i < 14; ++i) d.advance(300);
    const auto reviews = shownReviews();
    EXPECT_EQ(reviews.size(), 10u) << "ten at most";
    EXPECT_EQ(feed->queue().size(), 10u);
    engine::Node* list = d.find("ReviewsArea")->FindPath("Feed/List/Content");
    EXPECT_EQ(feed->queue().back().get()->siblingIndex(), static_cast<int>(list->childCount()) - 1)
        << "the newest at the bottom";
    for (const auto& text : reviews) EXPECT_FALSE(text.empty());
    // The feed reads below the open production panel and on the home view.
    Shot(d, "hub_feed_behind_production");
    if (d.shown("ProductionArea")) {
        ASSERT_TRUE(d.click("ProductionButton"));
    }
    EXPECT_FALSE(d.shown("ProductionArea"));
    EXPECT_TRUE(d.shown("ReviewsArea"));
    d.advance(300);
    EXPECT_EQ(shownReviews().size(), 10u);
    Shot(d, "hub_feed");
}

}  // namespace
