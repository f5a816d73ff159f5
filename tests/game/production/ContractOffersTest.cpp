/*
 * Follows a contract offer through the phone: it is posted as a row in the message list, a click
 * opens it in the contract panel, RenderDetailedContracts shows its terms and sets the comic's
 * state, and a signing button concludes it and clears the rows. The current comic in ComicData is
 * the state these parts share, and an offer stays tied to the comic it was made to. The tests also
 * cover offers whose comic has been replaced, and the phone's dot, ring and animation, which
 * depend on whether rows are waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AuditRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/PhoneAlert.h"
#include "game/production/Render_CharacterMessages.h"
#include "game/production/messageApp.h"
#include "game/rules/Contract_signing.h"
#include "game/rules/E_BookAgency.h"
#include "game/state/ImageData.h"
#include "game/state/PublishingHouseData.h"

namespace {

using Assets::Script::Publishing_house::PublishingHouseData;
using Assets::Script::Publishing_house::PublishingHouseType;

// The phone's message list with its row template and the contract panel.
class ContractOffersTest : public RoadScreensFixture {
protected:
    void SetUp() override {
        RoadScreensFixture::SetUp();
        engine::Node& phoneNode = root_->AddChild("Phone");
        app = &phoneNode.AddComponent<messageApp>();
        // Rows are made from this hidden template, and the tests look up "Caption" and the avatar
        // by these child names.
        engine::Node& templ = phoneNode.AddChild("Template");
        templ.AddComponent<engine::Button>();
        templ.AddChild("Caption").AddComponent<engine::Text>();
        templ.AddChild(messageApp::kAvatar).AddComponent<engine::Image>();
        templ.SetActive(false);
        list = &phoneNode.AddChild("Content");
        engine::Node& panelNode = phoneNode.AddChild("签约邀请");
        panel = &panelNode.AddComponent<Render_CharacterMessages>();
        panel->title = &panelNode.AddChild("Title").AddComponent<engine::Text>();
        panel->characterName = &panelNode.AddChild("Name").AddComponent<engine::Text>();
        panel->DetailContract = &panelNode.AddChild("Detail").AddComponent<engine::Text>();
        panel->logo = &panelNode.AddChild("Logo").AddComponent<engine::Image>();
        // The order matters: index 0 is the group for platform offers and index 1 the one for
        // publishing houses, and Shown and the tests below rely on it.
        for (const char* g : {"TerraceGroup", "HouseGroup"}) {
            engine::Node& group = panelNode.AddChild(g);
            group.SetActive(false);
            panel->ContractedGroup.emplace_back(&group);
        }
        panelNode.SetActive(false);
        // One node carries both the sound and the animator, so a single reference is enough to
        // ring the phone or to silence it.
        ringer = &root_->AddChild("Ringer");
        audio = &ringer->AddComponent<engine::AudioSource>();
        animator = &ringer->AddComponent<engine::Animator>();
        app->messageTemplates = &templ;
        app->content = list;
        app->characterMessages = &panelNode;
        app->phone = ringer;
        // Both ids are 0 because the id picks the logo, and each logo list below holds a single
        // sprite at index 0.
        terrace.id = 0;
        terrace.Name = "星河漫读";
        terrace.Brokerage = 0.25f;
        house.id = 0;
        house.name = "晨星出版社";
        house.buyout = 5000;
        house.startingDivide = 0.1f;
        house.maxDivide = 0.35f;
        // The logo lists belong to shared singletons, so they are kept here and put back in
        // TearDown.
        savedTerraceLogos_ = ImageData::Instance().Terrace;
        savedHouseLogos_ = PublishingHouseData::Instance().publishingHouseLogos;
        // The two lists get different sprites, so a row that took its logo from the wrong list
        // would be noticed.
        ImageData::Instance().Terrace = {engine::SolidSprite(4, 4, 0xff0000ff)};
        PublishingHouseData::Instance().publishingHouseLogos = {engine::SolidSprite(4, 4, 0x00ff00ff)};
    }
    void TearDown() override {
        // The logos go back first and the base class, which was set up first, is torn down last.
        ImageData::Instance().Terrace = savedTerraceLogos_;
        PublishingHouseData::Instance().publishingHouseLogos = savedHouseLogos_;
        RoadScreensFixture::TearDown();
    }
    // Destroyed nodes stay among the children until FlushDestroyed, so they are filtered out here.
    // The name check keeps to nodes that are offer rows. The pointers are good for as long as the
    // nodes live, so the list is fetched again after a change.
    std::vector<engine::Node*> Rows() const {
        std::vector<engine::Node*> rows;
        for (const auto& c : list->children())
            if (!c->destroyed() && c->name() == messageApp::kRowName) rows.push_back(c.get());
        return rows;
    }
    static std::string Caption(engine::Node* row) {
        return row->FindPath("Caption")->GetComponent<engine::Text>()->text();
    }
    // Takes 0 for the platform group or 1 for the house group, with no range check.
    bool Shown(int group) const { return panel->ContractedGroup[static_cast<std::size_t>(group)]->activeSelf(); }

    messageApp* app = nullptr;
    Render_CharacterMessages* panel = nullptr;
    engine::Node *list = nullptr, *ringer = nullptr;
    engine::AudioSource* audio = nullptr;
    engine::Animator* animator = nullptr;
    Terrace terrace;
    PublishingHouseType house;

private:
    std::vector<engine::Sprite> savedTerraceLogos_, savedHouseLogos_;
};

TEST_F(ContractOffersTest, OffersAreRowsInPostingOrderWithTheirLogos) {
    app->RenderTerraceMessageList(terrace);
    // The same platform posts twice and gets two rows: offers are not merged.
    app->RenderTerraceMessageList(terrace);
    app->RenderPublishingHouseMessageList(house);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Rows stand in the order of posting, the oldest first, whichever kind they are.
    EXPECT_EQ(Caption(rows[0]), "平台签约");
    EXPECT_EQ(Caption(rows[1]), "平台签约");
    EXPECT_EQ(Caption(rows[2]), "实体书签约");
    EXPECT_EQ(rows[0]->FindPath(messageApp::kAvatar)->GetComponent<engine::Image>()->sprite,
              ImageData::Instance().Terrace[0]);
    EXPECT_EQ(rows[2]->FindPath(messageApp::kAvatar)->GetComponent<engine::Image>()->sprite,
              PublishingHouseData::Instance().publishingHouseLogos[0]);
    // A record whose id has no logo still gets its row.
    house.id = 7;
    app->RenderPublishingHouseMessageList(house);
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(ContractOffersTest, DetailsSetTheStateAndShowOnlyThatKindsButtons) {
    app->RenderTerraceMessageList(terrace);
    app->RenderPublishingHouseMessageList(house);
    auto rows = Rows();
    // The later row is opened first, so the panel has to follow the clicked row and not the order
    // of the list.
    ASSERT_TRUE(rows[1]->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(panel->node()->activeSelf());
    EXPECT_EQ(panel->title->text(), "签约邀请");
    EXPECT_EQ(panel->characterName->text(), "签约邀请签约合同说明以及签约合同");
    // Opening an offer leaves the terms empty; they are filled in by the separate call to
    // RenderDetailedContracts.
    EXPECT_EQ(panel->DetailContract->text(), "");
    EXPECT_EQ(panel->logo->sprite, PublishingHouseData::Instance().publishingHouseLogos[0]);
    panel->RenderDetailedContracts();
    EXPECT_EQ(Comic().comicStart, ComicStart::Sale);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_NE(panel->DetailContract->text().find("5000"), std::string::npos);
    // Shares are stored as fractions and shown as percentages with two decimals, so the maxDivide
    // of 0.35 reads 35.00%.
    EXPECT_NE(panel->DetailContract->text().find("35.00%"), std::string::npos);

    ASSERT_TRUE(rows[0]->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Shown(1));  // a newly opened offer hides the last one's buttons
    panel->RenderDetailedContracts();
    EXPECT_EQ(Comic().comicStart, ComicStart::Shelves);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    // The platform's Brokerage of 0.25, shown in the same form.
    EXPECT_NE(panel->DetailContract->text().find("25.00%"), std::string::npos);
}

TEST_F(ContractOffersTest, SigningEitherContractRemovesEveryOfferRow) {
    // Kind 0 signs with the platform, 1 sells to the house outright and 2 agrees on a share. Both
    // sorts of offer are posted each time, so one signature must clear the other sort as well.
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        // Without this reset the signature of the round before would still be set, and the checks
        // on the agency would prove nothing.
        Comic().agency = {};
        app->RenderTerraceMessageList(terrace);
        app->RenderPublishingHouseMessageList(house);
        // Set by hand, because no row is clicked in this test.
        Comic().signingPhysicalComicBook.publishingHouse = house;
        engine::Node& buttons = root_->AddChild("Buttons");
        if (kind == 0) {
            auto& sign = buttons.AddComponent<E_BookAgency>();
            sign.messageContent = app->node();
            sign.IsE_BookAgency();
            EXPECT_TRUE(Comic().agency.isE_bookAgency);
        } else {
            auto& sign = buttons.AddComponent<Contract_signing>();
            sign.messageContent = app->node();
            kind == 1 ? sign.Buyout() : sign.DivideInto();
            EXPECT_TRUE(Comic().agency.isSigningPhysicalBookAgency);
        }
        // Checked before and after the flush: the rows count as gone as soon as the contract is
        // signed, and they do not come back when the nodes are really removed.
        EXPECT_TRUE(Rows().empty());
        engine::Node::FlushDestroyed();
        EXPECT_TRUE(Rows().empty());
        // The template is no row and stays.
        EXPECT_NE(app->messageTemplates.get(), nullptr);
        // Each round builds its own button node, so the old one is removed before the next.
        buttons.Destroy();
        engine::Node::FlushDestroyed();
    }
}

// An offer is for the comic it was made to: once another comic is in
// production (after a settlement, an abandonment or a load) its details and
// its signing buttons refuse with a word, and the comic after it keeps its
// state, its contracts and its money; the panel closes.
TEST_F(ContractOffersTest, AnOfferForAnEndedComicIsRefused) {
    engine::Node& terraceGroup = *panel->ContractedGroup[0];
    engine::Node& houseGroup = *panel->ContractedGroup[1];
    auto& platformSign = terraceGroup.AddChild("Sign").AddComponent<E_BookAgency>();
    auto& buyout = houseGroup.AddChild("Buyout").AddComponent<Contract_signing>();
    auto& divide = houseGroup.AddChild("Divide").AddComponent<Contract_signing>();
    // All three buttons point at the phone's node, which is where a signing looks for the offer
    // rows.
    platformSign.messageContent = buyout.messageContent = divide.messageContent = app->node();
    const auto money = [] { return Assets::Script::World::World_Data::Instance().Money->Value(); };
    // One entry for each way to act on an offer. The house flag chooses which kind of offer is
    // posted and opened before the press.
    const struct {
        const char* what;
        bool house;
        std::function<void()> press;
    } presses[] = {
        {"details", false, [&] { panel->RenderDetailedContracts(); }},
        {"platform signing", false, [&] { platformSign.IsE_BookAgency(); }},
        {"buy-out", true, [&] { buyout.Buyout(); }},
        {"revenue share", true, [&] { divide.DivideInto(); }},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        // From the second round on, the current comic is the one put in place by the round before,
        // so each offer is made to a comic that is still in production at that moment.
        Comic().signingPhysicalComicBook.publishingHouse = house;
        press.house ? app->RenderPublishingHouseMessageList(house) : app->RenderTerraceMessageList(terrace);
        // The newest row is the last one. Older rows may still be in the list, so the offer just
        // posted is taken from the end.
        ASSERT_TRUE(Rows().back()->GetComponent<engine::Button>()->Click());
        ASSERT_TRUE(panel->node()->activeSelf());
        // The offer's comic ends; another is in production.
        auto next = std::make_shared<ComicType>();
        next->name = "下一部";
        // The new comic has the same house on record, so a refusal cannot come from there being no
        // house to sign with; it has to come from the change of comic.
        next->signingPhysicalComicBook.publishingHouse = house;
        // Replacing the pointer is all it takes to end the old comic here. The offer was opened
        // before this, so it still belongs to the earlier one.
        ComicData::Instance().currentComic = next;
        // Read after the swap and just before the press, so that any change is due to the press
        // alone.
        const float before = money();
        engine::LogCapture log;
        press.press();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                 std::string("Told the player: ") + Render_CharacterMessages::kStaleOffer));
        // The state of a comic nobody has touched: this test does not set it, so it shows that the
        // refused details did not move it on.
        EXPECT_EQ(next->comicStart, ComicStart::TreatPublish);
        EXPECT_FALSE(next->agency.isE_bookAgency);
        EXPECT_FALSE(next->agency.isSigningPhysicalBookAgency);
        EXPECT_FLOAT_EQ(money(), before);
        // A refusal also closes the panel and hides both button groups, so the stale offer cannot
        // be pressed a second time from there.
        EXPECT_FALSE(panel->node()->activeSelf());
        EXPECT_FALSE(terraceGroup.activeSelf());
        EXPECT_FALSE(houseGroup.activeSelf());
    }
    // The comic an offer was made to signs it.
    app->RenderTerraceMessageList(terrace);
    // The counterpart to the refusals: with no change of comic in between, the same steps set the
    // state, sign the contract and clear the rows, including those that were refused above.
    ASSERT_TRUE(Rows().back()->GetComponent<engine::Button>()->Click());
    panel->RenderDetailedContracts();
    EXPECT_EQ(Comic().comicStart, ComicStart::Shelves);
    platformSign.IsE_BookAgency();
    EXPECT_TRUE(Comic().agency.isE_bookAgency);
    EXPECT_TRUE(Rows().empty());
}

// Shown with an offer whose comic has ended, the panel closes on its frame.
TEST_F(ContractOffersTest, TheOpenPanelClosesOnceItsComicHasEnded) {
    app->RenderTerraceMessageList(terrace);
    ASSERT_TRUE(Rows().back()->GetComponent<engine::Button>()->Click());
    // Update is called by hand in place of a frame. The first call must leave the panel open, so
    // that the second shows the effect of the new comic.
    panel->Update();
    EXPECT_TRUE(panel->node()->activeSelf()) << "its comic is still in production";
    ComicData::Instance().currentComic = std::make_shared<ComicType>();
    panel->Update();
    EXPECT_FALSE(panel->node()->activeSelf());
}

TEST_F(ContractOffersTest, ShutDownPhoneSilencesTheRingAndTheAnimation) {
    // Sound and animation are switched on directly, so the test needs no offer and no alert.
    animator->SetBool("play", true);
    audio->Play();
    app->ShutDownPhone();
    EXPECT_FALSE(animator->GetBool("play"));
    EXPECT_FALSE(audio->isPlaying());
    app->ShutDownPhone();  // silent already: nothing changes
    EXPECT_FALSE(animator->GetBool("play"));
}

// The red dot, ring and shake stay while an offer waits and stop once a
// signing has taken the rows, in the same frame; without a list to look in
// the phone is left as it is.
TEST_F(ContractOffersTest, ThePhoneCallsWhileAnOfferWaitsAndStopsOnceNoneDoes) {
    engine::Node& dot = root_->AddChild("RedDot");
    dot.SetActive(false);
    app->RenderTerraceMessageList(terrace);
    app->RenderPublishingHouseMessageList(house);
    // The dot was hidden above, so finding it active further down shows both that Raise turned it
    // on and that the quiet check left it on.
    PhoneAlert::Raise(ringer, &dot);
    ASSERT_TRUE(PhoneAlert::OffersWaiting(app->node()));
    // Quieting is conditional: with two offers in the list this call must change nothing.
    PhoneAlert::QuietWhenNoOffers(ringer, &dot, app->node());
    EXPECT_TRUE(dot.activeSelf());
    EXPECT_TRUE(animator->GetBool("play"));

    PhoneAlert::QuietWhenNoOffers(ringer, &dot, nullptr);
    EXPECT_TRUE(dot.activeSelf());

    engine::Node& buttons = root_->AddChild("Buttons");
    auto& sign = buttons.AddComponent<E_BookAgency>();
    sign.messageContent = app->node();
    sign.IsE_BookAgency();
    // The rows are marked destroyed but not yet flushed, so OffersWaiting must pass over such
    // nodes, as Rows does.
    EXPECT_FALSE(PhoneAlert::OffersWaiting(app->node())) << "rows going at the end of the frame wait no more";
    PhoneAlert::QuietWhenNoOffers(ringer, &dot, app->node());
    EXPECT_FALSE(dot.activeSelf());
    EXPECT_FALSE(animator->GetBool("play"));
    EXPECT_FALSE(audio->isPlaying());
    // Flushed after the checks, so that they ran in the same frame as the signing.
    engine::Node::FlushDestroyed();
}

}  // namespace
