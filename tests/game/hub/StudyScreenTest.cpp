/*
 * Drives the study screen, where a chosen row trades stamina and money for knowledge, an attribute
 * or money, either at once or doubled after a rewarded video. Tests fill the JsonData tables first
 * and then call Build, which wires three tabs, pages and lists and runs a frame so that the rows
 * exist. Tab and Pick choose a row, OnClickRead_Ordinary or OnClickRead_Double acts on it, and the
 * shared player values and the last toast show the outcome. For videos, Advance moves time on,
 * WatchVideo carries the ad to its end and the scripted sdk records what was requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hub/HubMessages.h"
#include "game/hub/HubTints.h"
#include "game/hub/Rendar_Study_area.h"

namespace {

using Assets::Script::Rendering::Rendar_Study_area;

::Read ReadRow(int min, int max, int buy, int stamina) {
    ::Read r;
    r.text = "读物";
    // One real picture path serves every reading row; the row test expects it to load into a
    // sprite that is not null.
    r.iconPath = "Study/Read/01_rumen";
    r.min = min;
    r.max = max;
    r.buy = buy;
    r.exertsStamina = stamina;
    return r;
}

::Learn Course(int attributeIndex, int min, int max, int buy, int stamina) {
    ::Learn l;
    l.text = "课程";
    // The index is passed through unchecked, so tests can make courses for attributes that do not
    // exist, such as 7 or -1.
    l.attributeIndex = attributeIndex;
    l.min = min;
    l.max = max;
    l.buy = buy;
    l.exertsStamina = stamina;
    return l;
}

::Orders Order(int addMoney, int stamina) {
    ::Orders o;
    o.text = "委托";
    // An order carries a payment and a stamina cost but no price, unlike a reading or a course.
    o.addMoney = addMoney;
    o.exertsStamina = stamina;
    return o;
}

// The study screen with its three tabs and pages, built in code.
class StudyScreenTest : public HubFixture {
protected:
    void Build() {
        engine::Node& host = root->AddChild("Study");
        screen = &host.AddComponent<Rendar_Study_area>();
        engine::Node& templ = host.AddChild("Row");
        templ.AddComponent<engine::Image>();
        templ.AddComponent<engine::Button>();
        templ.AddChild("icon").AddComponent<engine::Image>();
        templ.AddChild("名字").AddComponent<engine::Text>();
        templ.AddChild("说明").AddComponent<engine::Text>();
        // The template itself stays hidden; the rows made from it are expected to be active.
        templ.SetActive(false);
        screen->item = &templ;
        for (int i = 0; i < 3; ++i) {
            engine::Node& tab = host.AddChild("Tab" + std::to_string(i));
            screen->Selects.emplace_back(&tab.AddComponent<engine::Button>());
            engine::Node& page = host.AddChild("Page" + std::to_string(i));
            // Only the first page starts visible, matching the tab the screen starts on, so tests
            // of readings pick a row without pressing a tab.
            page.SetActive(i == 0);
            screen->Contents.emplace_back(&page);
            lists[i] = &page.AddChild("List");
        }
        screen->ReadContent = lists[0];
        screen->LearnContent = lists[1];
        screen->OrdersContent = lists[2];
        screen->MessageContainers = toastList;
        driver->frame();
    }
    std::vector<engine::Node*> Rows(int tab) const {
        std::vector<engine::Node*> rows;
        // Filtering by name leaves out any child of the list that is not a row made by the screen.
        for (const auto& c : lists[tab]->children())
            if (c->name() == Rendar_Study_area::kRowName) rows.push_back(c.get());
        return rows;
    }
    // A failed ASSERT in a helper returns from the helper alone; the calling test is marked as
    // failed but runs on.
    void Tab(int i) { ASSERT_TRUE(screen->Selects[static_cast<std::size_t>(i)]->Click()); }
    void Pick(int tab, int row) {
        // at() throws when the row is missing, where plain indexing would read past the vector.
        ASSERT_TRUE(Rows(tab).at(static_cast<std::size_t>(row))->GetComponent<engine::Button>()->Click());
    }

    Rendar_Study_area* screen = nullptr;
    engine::Node* lists[3] = {};
};

TEST_F(StudyScreenTest, RowsComeFromTheTablesWithTheirTextsAndIcons) {
    JsonData::Instance().Reads = {ReadRow(3, 8, 30, 5), ReadRow(6, 12, 80, 8)};
    JsonData::Instance().Reads[1].text = "分镜构图指南";
    JsonData::Instance().Reads[1].illustrate = "学会用镜头讲故事";
    JsonData::Instance().Learns = {Course(0, 1, 4, 200, 15)};
    JsonData::Instance().Orders = {};
    Build();
    ASSERT_EQ(Rows(0).size(), 2u);
    EXPECT_EQ(Rows(1).size(), 1u);
    EXPECT_EQ(Rows(2).size(), 0u);
    engine::Node* row = Rows(0)[1];
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->FindPath("名字")->GetComponent<engine::Text>()->text(), "分镜构图指南");
    EXPECT_EQ(row->FindPath("说明")->GetComponent<engine::Text>()->text(), "学会用镜头讲故事");
    EXPECT_NE(row->FindPath("icon")->GetComponent<engine::Image>()->sprite, nullptr);
}

TEST_F(StudyScreenTest, StaminaMustStayAtTenAndMoneyAbovePrice) {
    // Each case sits on one side of a limit. Stamina 30 less 20 leaves 10, which is allowed; less
    // 21 leaves 9, which is refused. Money must be above the price, not equal to it: 30 against 30
    // is refused with a shortfall of 0, 29.5 falls 0.5 short, and 31 pays and leaves 1.
    struct Case {
        float stamina, money;
        int cost, price;
        bool paid;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {30, 1000, 20, 30, true, "恭喜，<color=#ffff00>知识点</color>增加了<color=#ff0000>5</color>"},
        {30, 1000, 21, 30, false, "体力不足"},
        {100, 30, 5, 30, false, "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>0</color>元"},
        {100, 29.5f, 5, 30, false, "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>0.5</color>元"},
        {100, 31, 5, 30, true, "恭喜，<color=#ffff00>知识点</color>增加了<color=#ff0000>5</color>"},
    };
    JsonData::Instance().Reads = {};
    // Rows are added in the order of the cases, so row i belongs to case i. Min and max are both
    // 5, which fixes the gain without a draw.
    for (const Case& c : cases) JsonData::Instance().Reads.push_back(ReadRow(5, 5, c.price, c.cost));
    Build();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        SetStamina(c.stamina);
        SetMoney(c.money);
        // Knowledge carries over from one case to the next, so the gain is measured against the
        // value just before the press.
        const float knowledge = Knowledge();
        Pick(0, static_cast<int>(i));
        screen->OnClickRead_Ordinary();
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Stamina(), c.paid ? c.stamina - c.cost : c.stamina);
        EXPECT_EQ(Money(), c.paid ? c.money - c.price : c.money);
        EXPECT_EQ(Knowledge(), c.paid ? knowledge + 5 : knowledge);
    }
}

TEST_F(StudyScreenTest, GainsAreDrawnFromMinUpToMax) {
    JsonData::Instance().Reads = {ReadRow(5, 5, 1, 1), ReadRow(5, 8, 1, 1), ReadRow(9, 4, 1, 1)};
    Build();
    Pick(0, 0);
    rng.Push(7);
    screen->OnClickRead_Ordinary();
    EXPECT_EQ(Knowledge(), 5) << "an empty range gives min and draws nothing";
    EXPECT_EQ(rng.Remaining(), 1u);
    // The unread 7 is thrown away here; otherwise it would be the first draw of the next row and
    // shift the ones that follow.
    rng = engine::ScriptedRng{};
    Pick(0, 1);
    float before = Knowledge();
    // The range 5 to 8 leaves out its upper end, so gains are 5, 6 or 7. A draw of 8 is pulled
    // down to 7 and a draw of 4 up to 5.
    for (int draw : {5, 6, 7, 8, 4}) {  // 8 and 4 lie outside and come back to 7 and 5
        rng.Push(draw);
        screen->OnClickRead_Ordinary();
        const float gain = Knowledge() - before;
        EXPECT_EQ(gain, draw > 7 ? 7 : draw < 5 ? 5 : draw);
        before = Knowledge();
    }
    engine::LogCapture log;
    Pick(0, 2);
    // With min 9 and max 4 there is no range to draw from. The row still pays 9, and the bad table
    // entry is reported in the log.
    screen->OnClickRead_Ordinary();
    EXPECT_EQ(Knowledge() - before, 9) << "min above max gives min";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "min 9 above max 4"));
}

TEST_F(StudyScreenTest, ACourseRaisesItsAttributeWithinTheLimitAndChargesOnce) {
    // The first course names an existing attribute; 7 and -1 lie past either end and must be
    // refused.
    JsonData::Instance().Learns = {Course(2, 3, 3, 240, 15), Course(7, 3, 3, 240, 15), Course(-1, 3, 3, 240, 15)};
    Build();
    Tab(1);
    Pick(1, 0);
    screen->OnClickRead_Ordinary();
    // Attributes start at 50, money at 1000 and stamina at 100, so one course of 3 points gives
    // 53, 760 and 85.
    EXPECT_EQ(Attribute(2), 53);
    EXPECT_EQ(Money(), 760);
    EXPECT_EQ(Stamina(), 85);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>分镜</color>增加了<color=#ff0000>3</color>");
    // 99 plus 3 would be 102, so this press runs into the upper limit. Attribute 0 is checked as
    // well, to show that the gain went to index 2 alone.
    Assets::Script::GamerData::Instance().Game.Attributes[2].value = 99;
    screen->OnClickRead_Ordinary();
    EXPECT_EQ(Attribute(2), 100) << "held within 0..100";
    EXPECT_EQ(Attribute(0), 50);
    for (int row : {1, 2}) {
        engine::LogCapture log;
        const float money = Money(), stamina = Stamina();
        Pick(1, row);
        screen->OnClickRead_Ordinary();
        // The doubled press must be refused before any ad is asked for, or the player would watch
        // a video for nothing; the empty request list at the end confirms it.
        screen->OnClickRead_Double();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not exist; refused"));
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Stamina(), stamina);
    }
    EXPECT_TRUE(sdk.requests.empty());
}

TEST_F(StudyScreenTest, AnOrderCostsNothingSoAnEmptyPurseTakesItToo) {
    JsonData::Instance().Orders = {Order(300, 20)};
    Build();
    Tab(2);
    Pick(2, 0);
    // Money of 0 would fail the test "above the price" even at a price of 0, so the order passes
    // only if that test is skipped for orders.
    SetMoney(0);
    screen->OnClickRead_Ordinary();
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Stamina(), 80);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>金钱</color>增加了<color=#ff0000>300</color>");
}

TEST_F(StudyScreenTest, ADoubleOrderPaysAndChargesOnlyOnATrueVerification) {
    JsonData::Instance().Orders = {Order(300, 20)};
    Build();
    Tab(2);
    Pick(2, 0);
    screen->OnClickRead_Double();
    screen->OnClickRead_Double();  // pending: ignored
    // After 1200 ms the request has gone out but the reward is not yet verified, which is the
    // moment to see that nothing has been paid or charged.
    Advance(1200);
    ASSERT_EQ(sdk.requests.size(), 1u);
    EXPECT_EQ(sdk.requests[0].rewardName, "金钱");
    // The request already carries the doubled amount, 300 times 2, while the stamina cost stays at
    // the single 20.
    EXPECT_EQ(sdk.requests[0].rewardCount, 600);
    EXPECT_EQ(sdk.requests[0].spaceId, RewardedVideo::kOrdersPlacement);
    EXPECT_EQ(Money(), 1000) << "nothing before the verification";
    EXPECT_EQ(Stamina(), 100);
    WatchVideo();
    EXPECT_EQ(Money(), 1600);
    EXPECT_EQ(Stamina(), 80);
    EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>金钱</color>增加了<color=#ff0000>600</color>");
    EXPECT_FALSE(screen->video().Pending());

    // A video that verifies false, one that is skipped, one that fails: nothing taken.
    for (const char* video : {"watch", "skip", "error"}) {
        SCOPED_TRACE(video);
        sdk.inner.script.video = video;
        // Verification is set to fail only for the watched video, so each round has a single cause
        // for paying nothing.
        sdk.inner.script.verify = std::string(video) != "watch";
        screen->OnClickRead_Double();
        WatchVideo();
        EXPECT_EQ(Money(), 1600);
        EXPECT_EQ(Stamina(), 80);
        EXPECT_EQ(LastToast(), Rendar_Study_area::kVideoUnwatched);
        Advance(6000);
    }
    // One request from the paid order and one from each of the three unpaid rounds.
    EXPECT_EQ(sdk.requests.size(), 4u);
}

TEST_F(StudyScreenTest, ADoubleRewardTestsStaminaAndMoneyAgainWhenItArrives) {
    JsonData::Instance().Reads = {ReadRow(10, 10, 300, 20)};
    Build();
    Pick(0, 0);
    screen->OnClickRead_Double();
    Advance(1500);   // the video plays
    // The press was made at 100 stamina, but 25 less 20 leaves 5, under the 10 that must remain,
    // so the reward is refused on arrival.
    SetStamina(25);  // spent meanwhile
    WatchVideo();
    EXPECT_EQ(Stamina(), 25);
    EXPECT_EQ(Knowledge(), 0);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(LastToast(), "体力不足");
    Advance(6000);
    SetStamina(100);
    screen->OnClickRead_Double();
    Advance(1500);
    // Money now equals the price of 300, and equal is not enough, so the shortfall shown is 0.
    SetMoney(300);
    WatchVideo();
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Knowledge(), 0);
    EXPECT_EQ(LastToast(), "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>0</color>元");
}

TEST_F(StudyScreenTest, AVideoThatDoesNotPlayTakesNothing) {
    JsonData::Instance().Reads = {ReadRow(10, 10, 300, 20)};
    // No ad is available, so the request ends in the failure toast instead of waiting for a
    // reward.
    sdk.inner.script.fill = false;
    Build();
    Pick(0, 0);
    screen->OnClickRead_Double();
    Advance(1200);
    EXPECT_EQ(LastToast(), "<color=#ffff00>非常抱歉，广告加载失败</color>");
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(screen->video().Pending()) << "the next press asks again";
}

TEST_F(StudyScreenTest, EachTabKeepsItsOwnChoice) {
    JsonData::Instance().Reads = {ReadRow(4, 4, 10, 1)};
    JsonData::Instance().Learns = {Course(1, 2, 2, 10, 1)};
    Build();
    screen->OnClickRead_Ordinary();  // nothing chosen yet: nothing
    EXPECT_TRUE(Toasts().empty());
    Pick(0, 0);
    Tab(1);
    EXPECT_FALSE(screen->Contents[0]->activeSelf());
    EXPECT_TRUE(screen->Contents[1]->activeSelf());
    Pick(1, 0);
    Tab(0);
    screen->OnClickRead_Ordinary();
    // The course was picked last, yet the press on the first tab pays the reading. Attribute 1
    // keeps its 50 until its own tab is shown again.
    EXPECT_EQ(Knowledge(), 4);
    EXPECT_EQ(Attribute(1), 50);
    Tab(1);
    screen->OnClickRead_Ordinary();
    EXPECT_EQ(Attribute(1), 52);
    // The chosen row is marked in its own list.
    EXPECT_EQ(Rows(1)[0]->GetComponent<engine::Image>()->color, game::hub::HubTints::kChosenStudy);
}

TEST_F(StudyScreenTest, HidingTheScreenDuringTheWaitEndsThatRequest) {
    JsonData::Instance().Reads = {ReadRow(10, 10, 300, 20)};
    Build();
    Pick(0, 0);
    screen->OnClickRead_Double();
    // Hiding ends the pending request, so the video that finishes while the screen is hidden pays
    // nothing. The second request runs to its end and gives 20 knowledge for 300 money.
    screen->node()->SetActive(false);
    WatchVideo();
    screen->node()->SetActive(true);
    EXPECT_FALSE(screen->video().Pending());
    EXPECT_EQ(Money(), 1000);
    screen->OnClickRead_Double();
    WatchVideo();
    EXPECT_EQ(Money(), 700);
    EXPECT_EQ(Knowledge(), 20);
}

// Closed within a moment of the double press, while the ad still loads, then
// reopened for another row: the old ad is gone, the new row gets its own
// video, its own reward and its own price, once.
TEST_F(StudyScreenTest, ReopenedWhileTheOldAdLoadsTheNewRowPlaysItsOwnVideo) {
    JsonData::Instance().Reads = {ReadRow(10, 10, 300, 20), ReadRow(3, 3, 100, 10)};
    // 20 ms falls inside the SDK's 50 ms start and 300 ms inside the ad's load, so the screen is
    // closed once in each phase.
    for (int64_t closeAfter : {int64_t{20}, int64_t{300}}) {
        SCOPED_TRACE("closed after " + std::to_string(closeAfter) + " ms");
        sdk.inner.script.answerMs = 400;
        // The screen is built once and kept for both rounds, which is why requests, money, stamina
        // and knowledge are set back by hand.
        if (!screen) Build();
        sdk.requests.clear();
        SetMoney(1000);
        SetStamina(100);
        Assets::Script::World::World_Data::Instance().knowledge->Value(0);
        engine::LogCapture log;
        Pick(0, 0);
        screen->OnClickRead_Double();
        Advance(closeAfter);  // first the SDK's start (50 ms), then the load
        screen->node()->SetActive(false);
        Advance(50);
        screen->node()->SetActive(true);
        Pick(0, 1);
        screen->OnClickRead_Double();
        EXPECT_FALSE(log.Contains("广告请求进行中"));
        Advance(1500);
        // A failure toast here would mean that the old ad had got in the way of the new request.
        EXPECT_NE(LastToast(), game::hub::HubMessages::kAdFailed) << "the new video plays";
        Advance(1500);
        EXPECT_EQ(LastToast(), "恭喜，<color=#ffff00>知识点</color>增加了<color=#ff0000>6</color>");
        Advance(6000);  // anything the old ad might still say
        EXPECT_EQ(Knowledge(), 6) << "the new row's doubled gain, once";
        EXPECT_EQ(Money(), 900);
        EXPECT_EQ(Stamina(), 90);
        // The abandoned press may have left a request of its own, so the last one is examined. Its
        // count is 6, twice the new row's 3, and not the 20 of the old row.
        ASSERT_FALSE(sdk.requests.empty());
        EXPECT_EQ(sdk.requests.back().rewardCount, 6);
        EXPECT_FALSE(screen->video().Pending());
    }
}

}  // namespace
