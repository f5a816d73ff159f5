/*
 * Runs the signing components on a small scene tree and checks what they leave in the comic's
 * contract record, the player's money and the message list. SetUp builds a tree with a list node
 * and a panel node and gives the publishing house known figures. Signing attaches a component to
 * the panel and points it at the list, and the tests then count the offer rows still under it.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/Contract_signing.h"
#include "game/rules/E_BookAgency.h"

namespace {

class ContractSigningTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        root_ = engine::Node::NewRoot("Hub");
        list_ = &root_->AddChild("content");
        // Three rows carry the offer name: one active, one inactive and one nested under a title.
        // Clearing must reach all of them, not just the active direct children.
        list_->AddChild("消息");
        list_->AddChild("消息").SetActive(false);
        list_->AddChild("标题").AddChild("消息");
        panel_ = &root_->AddChild("panel");
        auto& house = Comic().signingPhysicalComicBook.publishingHouse;
        house.buyout = 5000;
        house.startingDivide = 0.1f;
        house.maxDivide = 0.35f;
        Assets::Script::World::World_Data::Instance().Money->Value(1200);
    }
    void TearDown() override {
        // Dropping the root leaves list_ and panel_ dangling, since both point into its tree.
        root_.reset();
        engine::Node::FlushDestroyed();
    }
    int Rows() const { return CountRows(*list_); }
    static int CountRows(const engine::Node& n) {
        // The comparison starts the count at 1 or 0 for the node itself, then the recursion adds
        // its subtree, inactive nodes included.
        int c = n.name() == ContractOffers::kOfferRowName;
        for (const auto& ch : n.children()) c += CountRows(*ch);
        return c;
    }
    template <class T>
    T& Signing() {
        T& c = panel_->AddComponent<T>();
        c.messageContent = list_;
        return c;
    }

    std::unique_ptr<engine::Node> root_;
    engine::Node* list_ = nullptr;
    engine::Node* panel_ = nullptr;
};

TEST_F(ContractSigningTest, PlatformSigningSetsTheFlagAndClearsEveryOffer) {
    ASSERT_EQ(Rows(), 3);
    Signing<E_BookAgency>().IsE_BookAgency();
    EXPECT_TRUE(Comic().agency.isE_bookAgency);
    EXPECT_FALSE(Comic().agency.isSigningPhysicalBookAgency);
    EXPECT_EQ(Rows(), 0);
}

// The score and price are set beforehand so that their clearing shows. Money goes from 1200 to
// 1200 + 5000 = 6200.
TEST_F(ContractSigningTest, BuyoutPaysTheHouseSumOnce) {
    Comic().signingPhysicalComicBook.scores = {50};
    Comic().signingPhysicalComicBook.bookPrice = 40;
    auto& signing = Signing<Contract_signing>();
    signing.Buyout();
    const auto& terms = Comic().signingPhysicalComicBook;
    EXPECT_FLOAT_EQ(Money(), 6200);
    EXPECT_FLOAT_EQ(terms.bookBuyout, 5000);
    EXPECT_EQ(terms.bookPrice, 0);
    EXPECT_TRUE(terms.scores.empty());
    EXPECT_TRUE(Comic().agency.isSigningPhysicalBookAgency);
    EXPECT_EQ(Rows(), 0);
    // The capture starts after the first signing, so the warning can only come from the repeated
    // calls, which must change neither money nor terms.
    engine::LogCapture log;
    signing.Buyout();
    signing.DivideInto();
    EXPECT_FLOAT_EQ(Money(), 6200);
    EXPECT_FLOAT_EQ(terms.bookBuyout, 5000);
    EXPECT_EQ(terms.bookDivideInto, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already has a publishing-house contract"));
}

TEST_F(ContractSigningTest, RevenueShareStartsAtTheStartingShare) {
    auto& signing = Signing<Contract_signing>();
    signing.DivideInto();
    const auto& terms = Comic().signingPhysicalComicBook;
    EXPECT_FLOAT_EQ(terms.bookDivideInto, 0.1f);
    EXPECT_EQ(terms.bookBuyout, 0);
    EXPECT_TRUE(terms.scores.empty());
    EXPECT_FLOAT_EQ(Money(), 1200);
    EXPECT_TRUE(Comic().agency.isSigningPhysicalBookAgency);
    signing.Buyout();  // the comic has its contract: no buy-out on top
    EXPECT_FLOAT_EQ(Money(), 1200);
    EXPECT_EQ(terms.bookBuyout, 0);
}

// Sales and share go back to 0, but the house record nested in the same terms keeps its 5000
// buy-out.
TEST_F(ContractSigningTest, ResetKeepsTheHouse) {
    auto& terms = Comic().signingPhysicalComicBook;
    terms.bookSalesValue = 9;
    terms.bookDivideInto = 0.2f;
    Signing<Contract_signing>().InitSigningPhysicalComicBookData();
    EXPECT_EQ(terms.bookSalesValue, 0);
    EXPECT_EQ(terms.bookDivideInto, 0);
    EXPECT_EQ(terms.publishingHouse.buyout, 5000);
}

TEST_F(ContractSigningTest, WithoutAMessageListTheContractStillSigns) {
    engine::LogCapture log;
    // The component is added directly instead of through Signing, so messageContent stays unset;
    // the flag must be set despite the logged error.
    auto& agency = panel_->AddComponent<E_BookAgency>();
    agency.IsE_BookAgency();
    EXPECT_TRUE(Comic().agency.isE_bookAgency);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no message list"));
}

}  // namespace
