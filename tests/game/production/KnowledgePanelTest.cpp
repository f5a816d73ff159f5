/*
 * Drives the knowledge point panel through nodes built in code and checks what its options show,
 * charge and record. A slider move passes through PutRendering to the comic's worldInput and
 * redraws the option labels; a press then stores an amount, which
 * DetermineKnowledgePointInputStart charges or refuses. The fixture's tests call Open() first,
 * because the option buttons are bound only while the panel's region is active. The last amount
 * also goes into the static PersistentKnowledgePointInput, so it outlives a single opening of the
 * panel.
 */
#include <gtest/gtest.h>

#include "ProductionFixture.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/production/PutRendering.h"
#include "game/production/Render_Comic_Knowledge_Point_Panel.h"
#include "game/production/Render_Knowledge_points_input.h"

namespace {

// The price per chapter is cut to a whole number before it is multiplied by the chapters. For
// option 3 at c = 15 that is 22.5, cut to 22, then 22 x 3 = 66; multiplying first would give 67.
TEST(KnowledgeOptionsTest, ChargesTakeTheWholePerChapterPriceAndTheTextsShowTheCharge) {
    struct Case {
        int index, w, c, charged;
        const char* shown;
    };
    // A null `shown` stands for the no-cost text, expected for index 0 and for the out-of-range
    // index 7. A real option over zero chapters still gets the charge text, with "0" in it.
    const Case cases[] = {
        {0, 3, 15, 0, nullptr}, {1, 3, 15, 21, "21"},   {2, 3, 15, 45, "45"}, {3, 3, 15, 66, "66"},
        {1, 2, 20, 20, "20"},   {3, 4, 25, 148, "148"}, {2, 0, 15, 0, "0"},   {7, 3, 15, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Render_Knowledge_points_input::OptionAmount(c.index, c.w, c.c), c.charged);
        const std::string text = Render_Knowledge_points_input::OptionText(c.index, c.w, c.c);
        if (c.shown) EXPECT_EQ(text, std::string("需要知识点<color=#ff0000>") + c.shown + "</color>投入");
        else EXPECT_EQ(text, "无需知识点投入");
    }
}

class KnowledgePanelTest : public ProductionFixture {
protected:
    // Process and Knowledge are switched off before any component is added, so the wiring below is
    // complete by the time Open() first activates the panel.
    void SetUp() override {
        ProductionFixture::SetUp();
        Comic().name = "星海";
        Comic().scalePairing = {"短篇", 15};
        engine::Node& process = root_->AddChild("Process");
        process.SetActive(false);
        region_ = &process.AddChild("Knowledge");
        region_->SetActive(false);
        tooltip_ = &region_->AddChild("Tooltip");
        tip_ = &tooltip_->AddChild("Text").AddComponent<engine::Text>();
        tooltip_->SetActive(false);
        // The platform picker is a sibling of the panel's region, so closing the region after a
        // confirm can leave the picker on show under the same process node.
        platform_ = &process.AddChild("Platform");
        platform_->SetActive(false);
        panel_ = &region_->AddComponent<Render_Knowledge_points_input>();
        panel_->Tooltip = tooltip_;
        panel_->ComicKnowledgePointRegion = region_;
        panel_->PlatformPanel = platform_;
        panel_->ComicProcess = &process;
        // TextList, SelectKnowledgePointInput and SelectKnowledgePointContent are parallel lists:
        // the same position in each must belong to the same option.
        for (int i = 0; i < 4; ++i) {
            engine::Node& option = region_->AddChild("Option" + std::to_string(i));
            buttons_.push_back(&option.AddComponent<engine::Button>());
            panel_->SelectKnowledgePointInput.emplace_back(buttons_.back());
            panel_->TextList.emplace_back(&option.AddChild("Label").AddComponent<engine::Text>());
            engine::Node& highlight = option.AddChild("Highlight");
            highlight.SetActive(false);
            panel_->SelectKnowledgePointContent.emplace_back(&highlight);
        }
        title_ = &region_->AddChild("Title").AddComponent<engine::Text>();
        region_->AddComponent<Render_Comic_Knowledge_Point_Panel>().ComicName = title_;
        engine::Node& sliderNode = region_->AddChild("Slider");
        slider_ = &sliderNode.AddComponent<engine::Slider>();
        slider_->maxValue = 30;
        put_ = &sliderNode.AddComponent<PutRendering>();
        put_->world = &region_->AddChild("World").AddComponent<engine::Text>();
        put_->render_Knowledge_Points_Input = panel_;
        put_->Start();
        process_ = &process;
    }
    // Both nodes are set because a confirm may close just the region or, for a published comic,
    // the process node as well.
    void Open() {
        process_->SetActive(true);
        region_->SetActive(true);
    }
    engine::Node *region_ = nullptr, *tooltip_ = nullptr, *platform_ = nullptr, *process_ = nullptr;
    engine::Text *tip_ = nullptr, *title_ = nullptr;
    Render_Knowledge_points_input* panel_ = nullptr;
    std::vector<engine::Button*> buttons_;
    engine::Slider* slider_ = nullptr;
    PutRendering* put_ = nullptr;
};

TEST_F(KnowledgePanelTest, ChoosingAndConfirmingChargesAndRecordsTheAmountThenOpensThePicker) {
    Open();
    EXPECT_EQ(title_->text(), "星海");
    // Setting the slider has to reach three places: the comic's worldInput, the chapter label and
    // the prices on the options.
    slider_->SetValue(3);
    EXPECT_EQ(Comic().worldInput, 3);
    EXPECT_EQ(put_->world->text(), "第3章");
    EXPECT_EQ(panel_->TextList[3]->text(), "需要知识点<color=#ff0000>66</color>投入");
    buttons_[3]->Click();
    EXPECT_TRUE(panel_->SelectKnowledgePointContent[3]->activeSelf());
    // The second press replaces the first: highlight 3 goes out, and the charge below is option
    // 1's 7 x 3 = 21, which takes the points from 100 to 79.
    buttons_[1]->Click();
    EXPECT_FALSE(panel_->SelectKnowledgePointContent[3]->activeSelf());
    EXPECT_TRUE(panel_->SelectKnowledgePointContent[1]->activeSelf());
    panel_->DetermineKnowledgePointInputStart();
    EXPECT_FLOAT_EQ(Knowledge(), 79);
    EXPECT_EQ(Comic().KnowledgePoints, 21);
    EXPECT_FALSE(region_->activeSelf());
    EXPECT_TRUE(platform_->activeSelf());
    EXPECT_TRUE(process_->activeSelf());
    // This static is what a later confirm charges when no option has been pressed.
    EXPECT_EQ(KnowledgePointManager::PersistentKnowledgePointInput, 21);
}

// What a label names is what its option takes from the player's knowledge
// points, for the shipped scales and odd and even chapter counts.
TEST_F(KnowledgePanelTest, EveryOptionChargesTheAmountItsLabelNames) {
    const std::string head = "需要知识点<color=#ff0000>", tail = "</color>投入";
    for (int c : {15, 20, 25}) {
        for (int w : {1, 3, 8}) {
            for (int option = 1; option <= 3; ++option) {
                SCOPED_TRACE(testing::Message() << "c " << c << ", " << w << " chapters, option " << option);
                Comic().scalePairing.costMultiplier = c;
                Comic().comicStart = ComicStart::TreatPublish;
                // The points are refilled on each pass so that 1000 - Knowledge() is this pass's
                // charge alone. The dearest case, 37 x 8 = 296, fits well within it.
                Assets::Script::World::World_Data::Instance().knowledge->Value(1000);
                Open();
                slider_->SetValue(static_cast<float>(w));
                buttons_[static_cast<std::size_t>(option)]->Click();
                const std::string label = panel_->TextList[static_cast<std::size_t>(option)]->text();
                ASSERT_EQ(label.rfind(head, 0), 0u) << label;
                // Keeps the subtraction in the substr below from wrapping around: sizes are
                // unsigned, and a label shorter than head plus tail would give a huge length.
                ASSERT_GT(label.size(), head.size() + tail.size()) << label;
                const std::string shown = label.substr(head.size(), label.size() - head.size() - tail.size());
                panel_->DetermineKnowledgePointInputStart();
                // A closed region means that the confirm was accepted; after a refusal it stays
                // open and the tooltip's text explains the failure.
                ASSERT_FALSE(region_->activeSelf()) << "refused: " << tip_->text();
                EXPECT_EQ(shown, engine::NumberText::Float(1000 - Knowledge())) << label;
                EXPECT_EQ(shown, std::to_string(Comic().KnowledgePoints)) << label;
            }
        }
    }
}

TEST_F(KnowledgePanelTest, NotEnoughKnowledgeShowsTheTooltipAndChargesNothing) {
    Open();
    slider_->SetValue(30);
    buttons_[3]->Click();  // 30 x 22 = 660
    panel_->DetermineKnowledgePointInputStart();
    EXPECT_TRUE(tooltip_->activeSelf());
    EXPECT_EQ(tip_->text(), Render_Knowledge_points_input::kNotEnough);
    EXPECT_FLOAT_EQ(Knowledge(), 100);
    EXPECT_TRUE(region_->activeSelf());
    // Exactly enough is enough.
    slider_->SetValue(5);
    // 5 x 15 = 75, the very amount the points are set to next. The option is pressed again because
    // moving the slider does not change an amount already chosen.
    buttons_[2]->Click();
    Assets::Script::World::World_Data::Instance().knowledge->Value(75);
    panel_->DetermineKnowledgePointInputStart();
    EXPECT_FLOAT_EQ(Knowledge(), 0);
}

// With no option pressed, the confirm charges the remembered 30 whatever the chapter count: 100 -
// 30 = 70. With zero chapters the same confirm takes nothing.
TEST_F(KnowledgePanelTest, TheRememberedAmountIsChargedWithoutAPressButNeverOverNoChapters) {
    KnowledgePointManager::PersistentKnowledgePointInput = 30;
    Open();
    slider_->SetValue(2);
    panel_->DetermineKnowledgePointInputStart();
    EXPECT_FLOAT_EQ(Knowledge(), 70);
    EXPECT_EQ(Comic().KnowledgePoints, 30);

    Comic().worldInput = 0;
    // A marker value: finding 0 afterwards proves that the confirm wrote the record and did not
    // merely leave it alone.
    Comic().KnowledgePoints = 99;
    Open();
    panel_->DetermineKnowledgePointInputStart();
    EXPECT_FLOAT_EQ(Knowledge(), 70);
    EXPECT_EQ(Comic().KnowledgePoints, 0);
}

// The amount is fixed at the moment of the press, 4 x 15 = 60. Moving to one chapter redraws the
// label as 15, but knowledgePointInput stays at 60 until another press.
TEST_F(KnowledgePanelTest, MovingTheSliderRedrawsButKeepsTheChosenAmount) {
    Open();
    slider_->SetValue(4);
    buttons_[2]->Click();  // 60
    slider_->SetValue(1);
    EXPECT_EQ(panel_->TextList[2]->text(), "需要知识点<color=#ff0000>15</color>投入");
    EXPECT_EQ(panel_->knowledgePointInput, 60);
}

TEST_F(KnowledgePanelTest, DuringTheSerialOpeningPausesTheChaptersAndConfirmingResumesThem) {
    Comic().comicStart = ComicStart::Published;
    int ticks = 0;
    TimerManager::Instance().RegisterTimer("ComicData", 300, [&] { ++ticks; });
    TimerManager::Instance().StartAllTimers();
    // A started timer fires at once, without waiting for its first interval, so a zero-length run
    // already counts one tick.
    Run(0);
    EXPECT_EQ(ticks, 1);
    Open();
    // Three intervals of 300 pass with the panel open and the count must not move; after the
    // confirm the timer fires again on a zero-length run.
    Run(900);
    EXPECT_EQ(ticks, 1);
    panel_->DetermineKnowledgePointInputStart();
    Run(0);
    EXPECT_EQ(ticks, 2);
    // A comic already in serial has its platform, so the confirm closes the process node and does
    // not open the picker.
    EXPECT_FALSE(process_->activeSelf());
    EXPECT_FALSE(platform_->activeSelf());
}

TEST_F(KnowledgePanelTest, ANewComicFindsTheSliderAtItsOwnChapterCount) {
    Open();
    slider_->SetValue(7);
    region_->SetActive(false);
    // Zero chapters on the record plays the part of a new comic. Opening must copy the record to
    // the slider; the other direction would write the old 7 into the new comic.
    Comic().worldInput = 0;
    Open();
    EXPECT_FLOAT_EQ(slider_->value(), 0);
    EXPECT_EQ(put_->world->text(), "第0章");
    EXPECT_EQ(Comic().worldInput, 0);
}

// The label shows the slider's value as it is, while the record drops the fraction: 2.5 counts as
// 2 chapters.
TEST_F(KnowledgePanelTest, AFractionalSliderValueShowsItsDecimalsAndCountsItsWholePart) {
    Open();
    slider_->SetValue(2.5f);
    EXPECT_EQ(put_->world->text(), "第2.5章");
    EXPECT_EQ(Comic().worldInput, 2);
}

// Reopening must bring the count back to one, not two: listeners that piled up would run a single
// press several times.
TEST_F(KnowledgePanelTest, OptionBindingsLastOnlyWhileThePanelIsOpen) {
    Open();
    EXPECT_EQ(buttons_[0]->ListenerCount(), 1u);
    region_->SetActive(false);
    EXPECT_EQ(buttons_[0]->ListenerCount(), 0u);
    Open();
    EXPECT_EQ(buttons_[0]->ListenerCount(), 1u);
}

}  // namespace
