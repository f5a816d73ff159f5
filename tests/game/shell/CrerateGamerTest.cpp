/*
 * Builds the character creation form by hand from a name field, a radar chart and three sex
 * buttons, and wires them into the component's public fields. Tests call Start and click directly,
 * then compare the shared player record with what the chart and the buttons show. Portraits come
 * from the AvatarData singleton, matched to buttons by position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/CrerateGamer.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/AvatarData.h"
#include "tests/game/rules/ScreenFixture.h"

namespace {

using Assets::Script::Sex;
using Assets::Script::Gamer::AvatarData;
using Assets::Script::Gamer::CrerateGamer;

class CrerateGamerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The list is shared by the whole process, so it is saved here and put back in TearDown.
        saved_ = AvatarData::Instance().AvatarList;
        AvatarData::Instance().AvatarList = {"Role/man", "Role/woman", "Role/third"};
        // Five different values, so a chart that mixed up the order would be noticed.
        Player().Attributes = {{"画技", 30}, {"故事", 31}, {"分镜", 32}, {"想象力", 33}, {"速度", 34}};
        engine::Node& form = root_->AddChild("Form");
        name_ = &form.AddChild("Name").AddComponent<engine::InputField>();
        radar_ = &form.AddChild("Radar").AddComponent<engine::RadarChart>();
        for (int i = 0; i < 3; ++i) buttons_.push_back(&NewButton("Sex" + std::to_string(i)));
        // Start is left to the tests, because some change the player or the portrait list before
        // it runs.
        gamer_ = &form.AddComponent<CrerateGamer>();
        gamer_->Name = name_;
        gamer_->Radar = radar_;
        for (auto* b : buttons_) gamer_->SelectSexs.push_back(b);
    }
    void TearDown() override {
        AvatarData::Instance().AvatarList = saved_;
        ScreenFixture::TearDown();
    }
    std::vector<std::string> saved_;
    engine::InputField* name_ = nullptr;
    engine::RadarChart* radar_ = nullptr;
    std::vector<engine::Button*> buttons_;
    CrerateGamer* gamer_ = nullptr;
};

TEST_F(CrerateGamerTest, StartAppliesTheFirstChoiceAndShowsTheAttributes) {
    Player().Avatar = "";
    gamer_->Start();
    EXPECT_EQ(Player().Avatar, "Role/man");
    EXPECT_EQ(Player().Sex, Sex::Man);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(radar_->Value(i), 30 + i);
    EXPECT_EQ(ColorOf(*buttons_[0]), (engine::Color{0.5f, 0.5f, 0.5f, 1}));  // nothing coloured yet
}

TEST_F(CrerateGamerTest, SexButtonsPickSexPortraitAndColour) {
    gamer_->Start();
    buttons_[1]->Click();
    EXPECT_EQ(Player().Sex, Sex::Woman);
    EXPECT_EQ(Player().Avatar, "Role/woman");
    EXPECT_EQ(ColorOf(*buttons_[1]), (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(ColorOf(*buttons_[0]), engine::Color::White());
    EXPECT_EQ(ColorOf(*buttons_[2]), engine::Color::White());
    buttons_[0]->Click();
    EXPECT_EQ(Player().Sex, Sex::Man);
    EXPECT_EQ(Player().Avatar, "Role/man");
    // Position decides both values: button 1 gives Woman, buttons 0 and 2 give Man, and each takes
    // the portrait at its own position.
    buttons_[2]->Click();
    EXPECT_EQ(Player().Sex, Sex::Man);
    EXPECT_EQ(Player().Avatar, "Role/third");
}

TEST_F(CrerateGamerTest, AButtonWithoutPortraitKeepsTheAvatar) {
    AvatarData::Instance().AvatarList = {"Role/man"};
    gamer_->Start();
    engine::LogCapture log;
    // With one portrait in the list, position 1 is past its end: the sex still changes, while the
    // avatar stays as Start set it.
    buttons_[1]->Click();
    EXPECT_EQ(Player().Sex, Sex::Woman);
    EXPECT_EQ(Player().Avatar, "Role/man");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no portrait at position 1"));
}

TEST_F(CrerateGamerTest, ReRollReplacesTheAttributesAndRedraws) {
    gamer_->Start();
    gamer_->ResetAttribute();
    const auto& a = Player().Attributes;
    ASSERT_EQ(a.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The draw is random, so only the range 25 to 49, both ends included, can be checked; the
        // chart must match exactly.
        EXPECT_GE(a[i].value, 25);
        EXPECT_LE(a[i].value, 49);
        EXPECT_EQ(radar_->Value(i), a[i].value);
    }
}

TEST_F(CrerateGamerTest, ConfirmNeedsANameAndKeepsItAsTyped) {
    // Clears any load left pending, or the first HasPendingLoad check could see an older one. The
    // Reset at the end drops the load that confirming asked for.
    engine::SceneManager::Reset();
    gamer_->IsNameNull();
    EXPECT_EQ(Player().Name, "");
    EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
    // Only an empty name is refused: a single space is accepted and stored untrimmed.
    name_->SetText(" ");
    gamer_->IsNameNull();
    EXPECT_EQ(Player().Name, " ");
    EXPECT_TRUE(engine::SceneManager::HasPendingLoad());
    engine::SceneManager::Reset();
}

TEST_F(CrerateGamerTest, ReRollDrawsFromTheScreensScriptedSource) {
    engine::ScriptedRng rng{41, 42, 43, 44, 45};
    game::shell::ScreenRandom::Use(&rng);
    gamer_->ResetAttribute();
    // The source is a local object, so it is taken out before the first ASSERT could leave the
    // test and destroy it.
    game::shell::ScreenRandom::Use(nullptr);
    const auto& a = Player().Attributes;
    ASSERT_EQ(a.size(), 5u);
    // One draw for each attribute, in list order: 41 goes to the first and 45 to the fifth,
    // without any scaling.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i].value, 41 + i) << i;
}

}  // namespace
