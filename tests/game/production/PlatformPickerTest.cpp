/*
 * Checks the platform picker, from the cards it builds out of the Terraces table to the hand-over
 * to the audit. Start() makes a card per platform, a click marks a card and stores its index, and
 * Submission() publishes the comic there, swaps the release area for the review area and starts
 * the audit. The fixture fills JsonData and ImageData with three platforms and calls Start() in
 * the tests, not in SetUp, so that a test can change the setup first.
 */
#include <gtest/gtest.h>

#include "ProductionFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/PlatformAuditStarter.h"
#include "game/production/RenderTerrace.h"
#include "game/state/ImageData.h"

namespace {

// Takes the place of the real audit and counts how often it is started, which shows both that a
// submission reached it and that it did so once.
class CountingAudit : public engine::Component, public PlatformAuditStarter {
public:
    void RenderAuditRegion() override { ++audits; }
    int audits = 0;
};

// The names follow the order of the favourites, not that of the table: {2, 0} gives "冒险 | 校园".
// Indexes outside the table, below zero or past the end, are left out. The last argument picks the
// wording for a full list: 0 for types, 1 for themes.
TEST(FavoriteTextTest, AllOfAListNamesOrTheAllText) {
    const std::vector<MappingTable> themes = {{0, "校园"}, {1, "职场"}, {2, "冒险"}};
    struct Case {
        std::vector<int> favorites;
        int index;
        std::string text;
    };
    const Case cases[] = {
        {{2, 0}, 1, "冒险 | 校园"}, {{0, 0, 0}, 1, "全主题"},  // equal counts alone decide
        {{0, 1, 2}, 0, "全类型"},   {{0, 1}, 0, "校园 | 职场"}, {{}, 1, ""}, {{1, 9}, 1, "职场"}, {{-1, 2}, 0, "冒险"},
    };
    for (const auto& c : cases) EXPECT_EQ(RenderTerrace::AddFavorite(themes, c.favorites, c.index), c.text);
    // Zero favourites against zero entries are equal counts as well, so an empty table gives the
    // text for all types, not an empty one.
    EXPECT_EQ(RenderTerrace::AddFavorite(std::vector<MappingTable>{}, {}, 0), "全类型");
    engine::LogCapture log;
    RenderTerrace::AddFavorite(themes, {1, 9}, 1);
    EXPECT_TRUE(log.ConsoleContains("Index 9 is out of range."));
}

class PlatformPickerTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        auto& t = JsonData::Instance();
        Terrace a;
        a.Name = "星河";
        // The three ratings are chosen for the star row: 3.5 needs a half star, while 6 and 5.5 go
        // beyond the five stars of a card.
        a.Character = 3.5f;
        a.Brokerage = 0.3f;
        a.FavoriteType = {0, 1, 2};
        a.FavoriteThemes = {2, 0};
        a.Synopsis = "综合平台";
        // Copied from the first platform, so the favourites and the synopsis are the same on all
        // three; the name and the rating differ, and here the share too.
        Terrace b = a;
        b.Name = "青柠";
        b.Character = 6;
        b.Brokerage = 0.25f;
        Terrace c = a;
        c.Name = "夜航";
        c.Character = 5.5f;
        t.Terraces = {a, b, c};
        // Saved for TearDown, because the logos live in a singleton that other tests use.
        savedLogos_ = ImageData::Instance().Terrace;
        ImageData::Instance().Terrace = {engine::SolidSprite(2, 2, 0xff0000ff), engine::SolidSprite(2, 2, 0x00ff00ff),
                                         engine::SolidSprite(2, 2, 0x0000ffff)};
        host_ = &root_->AddChild("Platform");
        release_ = &host_->AddChild("Release");
        review_ = &host_->AddChild("Review");
        review_->SetActive(false);
        content_ = &release_->AddChild("Content");
        engine::Node& card = release_->AddChild("Card");
        card.AddComponent<engine::Button>();
        card.AddComponent<engine::Image>();
        card.AddChild("logo").AddComponent<engine::Image>();
        // The caption name appears twice on purpose: lookups go by name, and the captions must
        // stay untouched while the named texts around them are filled.
        for (const char* n : {"Name", "标题", "Types", "标题", "Themes", "Brokerage", "Synopsis"})
            card.AddChild(n).AddComponent<engine::Text>();
        for (int s = 0; s < 5; ++s) {
            // The five stars share one name, so their order among the children is what tells them
            // apart. They start empty, so a filled star was filled by the picker.
            auto& star = card.AddChild("星").AddComponent<engine::Image>();
            star.SetFillAmount(0);
        }
        engine::Node& border = card.AddChild("边框");
        border.AddComponent<engine::Image>();
        border.SetActive(false);
        card.SetActive(false);
        // The audit sits on the picker's own object, the first of two places covered by the tests;
        // the other is the review area.
        audit_ = &host_->AddComponent<CountingAudit>();
        picker_ = &host_->AddComponent<RenderTerrace>();
        picker_->terraceContent = content_;
        picker_->terraceTemplates = &card;
        picker_->ReleaseArea = release_;
        picker_->ReviewAreaPlatform = review_;
    }
    void TearDown() override {
        ImageData::Instance().Terrace = savedLogos_;
        ProductionFixture::TearDown();
    }
    // Cards are found by their name, "平台" and the position in the table, and the result is null
    // when there is no such card.
    engine::Node* Card(int i) { return content_->FindPath(std::string("平台") + std::to_string(i)); }
    // Walks the children because a lookup by name would return a single star; the result keeps
    // their order from left to right.
    std::vector<engine::Image*> Stars(int i) {
        std::vector<engine::Image*> out;
        for (const auto& ch : Card(i)->children())
            if (ch->name() == "星") out.push_back(ch->GetComponent<engine::Image>());
        return out;
    }
    std::string TextOf(int card, const char* name) {
        return Card(card)->FindPath(name)->GetComponent<engine::Text>()->text();
    }
    bool Border(int i) { return Card(i)->FindPath("边框")->activeSelf(); }

    std::vector<engine::Sprite> savedLogos_;
    engine::Node *host_ = nullptr, *release_ = nullptr, *review_ = nullptr, *content_ = nullptr;
    CountingAudit* audit_ = nullptr;
    RenderTerrace* picker_ = nullptr;
};

TEST_F(PlatformPickerTest, CardsShowLogoNameFavouritesShareAndSynopsis) {
    picker_->Start();
    ASSERT_NE(Card(2), nullptr);
    EXPECT_EQ(Card(0)->FindPath("logo")->GetComponent<engine::Image>()->sprite, ImageData::Instance().Terrace[0]);
    EXPECT_EQ(TextOf(0, "Name"), "星河");
    // Three favourite types against three in the table give the text for all types, while two
    // themes out of three are listed by name.
    EXPECT_EQ(TextOf(0, "Types"), "全类型");
    EXPECT_EQ(TextOf(0, "Themes"), "冒险 | 校园");
    // The share is stored as a fraction and shown as a whole percentage: 0.3 becomes 30%.
    EXPECT_EQ(TextOf(0, "Brokerage"), "30%");
    EXPECT_EQ(TextOf(1, "Brokerage"), "25%");
    EXPECT_EQ(TextOf(0, "Synopsis"), "综合平台");
    EXPECT_EQ(TextOf(0, "标题"), "");  // captions are never written
}

TEST_F(PlatformPickerTest, StarsFillByTheRatingAndAShortRowIsAnError) {
    engine::LogCapture log;
    picker_->Start();
    // A rating of 3.5 fills stars 0 to 2, half of star 3 and nothing of star 4.
    auto half = Stars(0);
    for (int s = 0; s < 3; ++s) EXPECT_FLOAT_EQ(half[s]->fillAmount, 1) << s;
    EXPECT_FLOAT_EQ(half[3]->fillAmount, 0.5f);
    EXPECT_EQ(half[3]->color, engine::Color::Yellow());
    EXPECT_FLOAT_EQ(half[4]->fillAmount, 0);
    for (auto* s : Stars(1)) EXPECT_FLOAT_EQ(s->fillAmount, 1);
    for (auto* s : Stars(2)) EXPECT_FLOAT_EQ(s->fillAmount, 1);
    const auto entries = log.Entries();
    // Both ratings above five fill the whole row, yet exactly one entry is logged over the three
    // cards. Reporting each rating above five would make it two.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) { return e.text == RenderTerrace::kStarsShort; }),
              1);
}

TEST_F(PlatformPickerTest, ClickingMarksOneCardAndSubmissionPublishesThereAndStartsTheAudit) {
    picker_->Start();
    // With no card chosen a submission must change nothing: the comic still waits for publication
    // and no audit starts.
    picker_->Submission();
    EXPECT_EQ(Comic().comicStart, ComicStart::TreatPublish);
    EXPECT_EQ(audit_->audits, 0);
    Card(2)->GetComponent<engine::Button>()->Click();
    // The second click takes the mark and the index away from card 2, so the comic goes to the
    // platform at position 0.
    Card(0)->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Border(0));
    EXPECT_FALSE(Border(2));
    EXPECT_EQ(picker_->selectTerraceIndex, 0);
    picker_->Submission();
    EXPECT_EQ(Comic().comicStart, ComicStart::Published);
    EXPECT_EQ(Comic().e_Book.terrace.Name, "星河");
    EXPECT_EQ(audit_->audits, 1);
    EXPECT_FALSE(release_->activeSelf());
    EXPECT_TRUE(review_->activeSelf());
}

// The second place to look for an audit: this picker's object has none, so the one below the
// review area must start. The fixture's audit belongs to another object and must stay at zero.
TEST_F(PlatformPickerTest, AnAuditMountedInTheReviewAreaStartsWhenThePickersObjectHasNone) {
    auto* mounted = &review_->AddChild("Audit").AddComponent<CountingAudit>();
    auto& bare = root_->AddChild("BarePicker").AddComponent<RenderTerrace>();
    bare.terraceContent = content_;
    bare.terraceTemplates = picker_->terraceTemplates;
    bare.ReleaseArea = release_;
    bare.ReviewAreaPlatform = review_;
    // Only this picker is started here, so the cards in the shared content node are its own and
    // the click below reaches it.
    bare.Start();
    Card(0)->GetComponent<engine::Button>()->Click();
    bare.Submission();
    EXPECT_EQ(mounted->audits, 1);
    EXPECT_EQ(audit_->audits, 0);
}

TEST_F(PlatformPickerTest, ANewComicFindsNothingChosenAndThePickerUp) {
    // Switched off and on before Start(), when there are no cards yet; this must neither fail nor
    // disturb the choice made later.
    host_->SetActive(false);
    host_->SetActive(true);
    picker_->Start();
    Card(1)->GetComponent<engine::Button>()->Click();
    picker_->Submission();
    host_->SetActive(false);
    // The same comic coming back keeps its choice.
    host_->SetActive(true);
    EXPECT_EQ(picker_->selectTerraceIndex, 1);
    host_->SetActive(false);
    // The comic is replaced while the picker is off, so the change can be noticed when it is
    // switched on again. A new object counts as a new comic, and the choice, the border and the
    // two areas go back to their first state.
    ComicData::Instance().currentComic = std::make_shared<ComicType>();
    host_->SetActive(true);
    EXPECT_EQ(picker_->selectTerraceIndex, -1);
    EXPECT_FALSE(Border(1));
    EXPECT_TRUE(release_->activeSelf());
    EXPECT_FALSE(review_->activeSelf());
    // The old choice of card 1 must not publish the new comic: with the index at -1 the submission
    // does nothing.
    picker_->Submission();
    EXPECT_EQ(Comic().comicStart, ComicStart::TreatPublish);
}

}  // namespace
