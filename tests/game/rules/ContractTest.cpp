/*
 * Checks the contract wording for a platform and for a publishing house, and how a house is chosen
 * for a score. The wording tests compare the text built from known rates. The choice tests swap
 * the shared house list for one built from capabilities alone and put the saved list back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/ContractContent.h"
#include "game/rules/PublicshingHouseCreate.h"
#include "game/state/PublishingHouseData.h"

namespace {

using Assets::Script::Publishing_house::PublishingHouseData;
using Assets::Script::Publishing_house::PublishingHouseType;

// The rate is a fraction printed as a percentage with two decimals: 0.25 becomes 25.00%.
TEST(ContractContentTest, PlatformText) {
    Terrace t;
    t.Brokerage = 0.25f;
    auto [kind, text] = ContractContent().ContractModel(t);
    EXPECT_EQ(kind, ContractContent::Conreact::Terrace);
    EXPECT_EQ(text,
              "本协议为平台与漫画家之间关于作品签约的合作条款。平台提供订阅服务给漫画家，漫画家的订阅收入将按照"
              "25.00%的分成给平台");
    t.Brokerage = 0.35f;
    EXPECT_NE(ContractContent().ContractModel(t).second.find("35.00%"), std::string::npos);
}

// The buy-out sum is printed as a plain 5000, while both shares become percentages: 0.1 gives
// 10.00% and 0.35 gives 35.00%.
TEST(ContractContentTest, HouseText) {
    PublishingHouseType h;
    h.buyout = 5000;
    h.startingDivide = 0.1f;
    h.maxDivide = 0.35f;
    auto [kind, text] = ContractContent().ContractModel(h);
    EXPECT_EQ(kind, ContractContent::Conreact::PublishingCompany);
    EXPECT_EQ(text,
              "本协议为出版社与漫画家之间关于作品出版的合作条款。"
              "出版社提供两种出版模式供漫画家选择：买断出版，即一次性支付5000版权费用，"
              "版权归属出版社；分成出版，漫画家保留版权，根据销售业绩获取10.00%收益，"
              "最高可以到达35.00%");
}

// Pins the numeric value of each kind, so reordering the enum fails here.
TEST(ContractContentTest, KindAsIndex) {
    EXPECT_EQ(ContractContent::GetConreactEnumValue(ContractContent::Conreact::Terrace), 0);
    EXPECT_EQ(ContractContent::GetConreactEnumValue(ContractContent::Conreact::PublishingCompany), 1);
    EXPECT_EQ(ContractContent::GetConreactEnumValue(ContractContent::Conreact::Unknown), 2);
}

class HouseChoiceTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        saved_ = PublishingHouseData::Instance().publishingHouses;
    }
    void TearDown() override { PublishingHouseData::Instance().publishingHouses = saved_; }
    // Ids follow list position from 0, and the name takes the same number because id is
    // incremented only after h.id is set.
    void Houses(std::initializer_list<float> capabilities) {
        auto& houses = PublishingHouseData::Instance().publishingHouses;
        houses.clear();
        int id = 0;
        for (float c : capabilities) {
            PublishingHouseType h;
            h.id = id;
            h.name = "出版社" + std::to_string(id++);
            h.issuanceCapability = c;
            houses.push_back(h);
        }
    }
    std::vector<PublishingHouseType> saved_;
};

// The highest capability wins, not the closest fit: a score of 50 is also within the 0.6 houses,
// yet id 3 is chosen. The limit is inclusive, as 0.9 still takes 90.
TEST_F(HouseChoiceTest, TheMostCapableHouseTakesAnyScoreItCanCarry) {
    Houses({0.3f, 0.6f, 0.6f, 0.9f});
    PublicshingHouseCreate create;
    EXPECT_EQ(create.PublishingHouseMapping(50).id, 3);
    EXPECT_EQ(create.PublishingHouseMapping(90).id, 3);
    EXPECT_EQ(create.CreatePublishingHouse(10).id, 3);
}

// A score of 95 is above the best house's 0.9, so a default record comes back. Its id 0 is also a
// real house's id; the empty name is what tells them apart. An empty list gives the same result
// even for score 0.
TEST_F(HouseChoiceTest, NoHouseForTheScoreGivesAnEmptyRecord) {
    Houses({0.3f, 0.6f, 0.6f, 0.9f});
    engine::LogCapture log;
    auto h = PublicshingHouseCreate().PublishingHouseMapping(95);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "出错了：没有对应的出版社"));
    EXPECT_EQ(h.id, 0);
    EXPECT_EQ(h.name, "");
    EXPECT_EQ(h.buyout, 0);
    Houses({});
    EXPECT_EQ(PublicshingHouseCreate().PublishingHouseMapping(0).name, "");
}

TEST_F(HouseChoiceTest, TiedTopHousesAreDrawn) {
    Houses({0.3f, 0.9f, 0.9f});
    // The scripted draws 0 and 1 select the first and second of the tied houses, ids 1 and 2; the
    // 0.3 house is not in the draw.
    engine::ScriptedRng rng{0, 1};
    PublicshingHouseCreate create(rng);
    EXPECT_EQ(create.PublishingHouseMapping(10).id, 1);
    EXPECT_EQ(create.PublishingHouseMapping(10).id, 2);
    int second = 0;
    PublicshingHouseCreate real;
    // An even draw gives about 200 of 400 with a standard deviation of 10, so the bounds lie eight
    // deviations away and chance failures are negligible.
    for (int i = 0; i < 400; ++i) second += real.PublishingHouseMapping(10).id == 2;
    EXPECT_GT(second, 120);
    EXPECT_LT(second, 280);
}

}  // namespace
