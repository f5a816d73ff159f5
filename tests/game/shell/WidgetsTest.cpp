/*
 * Exercises small UI parts one at a time: the number roll-up, the input check, the tab group, the
 * switch with its label, and the clearing of a container. Tests build nodes with Add, fill the
 * public fields, then act through Click() or a direct call and read back texts, colours, active
 * flags and listener counts. Tabs and Switch run a first frame after the fields are filled,
 * because the components do their wiring from those fields. Tests that destroy a subscriber run
 * another frame before they count listeners.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/AnimationSystem.h"
#include "game/shell/ButtonTabGroup.h"
#include "game/shell/Is_Input_Value.h"
#include "game/shell/RenderSlide.h"
#include "game/shell/SlideSwitch.h"
#include "game/shell/Uninstall_Items.h"

namespace {

using Assets::Script::Rendering::RenderSlide;
using Assets::Script::Utility::AnimationSystem;
using Assets::Script::Utility::ButtonTabGroup;
using Assets::Script::Utility::Is_Input_Value;
using Assets::Script::Utility::SlideSwitch;
using Assets::Script::Utility::Uninstall_Items;
using engine::Color;

using Widgets = shelltest::ShellTest;

TEST_F(Widgets, RollUpEndsOnTheEndValueWithItsSuffix) {
    auto& plain = Add("Plain").AddComponent<engine::Text>();
    auto& percent = Add("Percent").AddComponent<engine::Text>();
    auto& big = Add("Big").AddComponent<engine::Text>();
    AnimationSystem rollUp;
    // The arguments are the label, the end value, the start value, the seconds and the suffix. All
    // three roll-ups share one AnimationSystem and run from 0 to 2000 ms, so 1000 is inside the
    // run and 2100 is past its end.
    rollUp.AnimationNumericRuns(plain, 1500, 0, 2, "");
    rollUp.AnimationNumericRuns(percent, 1500, 0, 2, "%");
    // Ten million is expected as 1E+07 and not as 10000000, which fixes the number format for
    // large values.
    rollUp.AnimationNumericRuns(big, 1e7f, 0, 2, "");
    RunTo(1000);
    const std::string midway = plain.text();
    EXPECT_NE(midway, "1500");
    EXPECT_NE(midway, "0");
    RunTo(2100);
    EXPECT_EQ(plain.text(), "1500");
    EXPECT_EQ(percent.text(), "1500%");
    EXPECT_EQ(big.text(), "1E+07");
}

TEST_F(Widgets, TwoRollUpsOnOneLabelRunSideBySideAndEndWithTheLabel) {
    auto& label = Add("Label").AddComponent<engine::Text>();
    AnimationSystem rollUp;
    rollUp.AnimationNumericRuns(label, 100, 0, 1, "");
    rollUp.AnimationNumericRuns(label, 50, 0, 2, "");
    // The first roll-up ends at 1000 and the second at 2000. A new one doesn't cancel the old, so
    // at 1100 the label no longer reads 100 because the second is still writing over it, and the
    // last word at 2100 is 50.
    RunTo(1100);
    EXPECT_NE(label.text(), "100") << "the longer one still writes";
    RunTo(2100);
    EXPECT_EQ(label.text(), "50");

    // This one starts at 2100 and would end at 3100. Running to 3500 carries frames through its
    // whole life with the label destroyed.
    rollUp.AnimationNumericRuns(label, 9, 0, 1, "");
    label.node()->Destroy();
    RunTo(3500);  // the tween's label is gone: it ends quietly
}

TEST_F(Widgets, InputCheckCountsSpacesAsText) {
    auto& field = Add("Name").AddComponent<engine::InputField>();
    EXPECT_FALSE(Is_Input_Value::IsValue(field));
    // A single space already counts as a value, so the check looks for an empty text and doesn't
    // trim.
    field.SetText(" ");
    EXPECT_TRUE(Is_Input_Value::IsValue(field));
    field.SetText("林");
    EXPECT_TRUE(Is_Input_Value::IsValue(field));
}

class Tabs : public shelltest::ShellTest {
protected:
    // Builds buttons and pages that belong together by index, so tab 1 opens page 1. Unequal
    // counts are allowed in order to test the refusal. The lists are filled before the frame at
    // the end, which is when the group reads them and adds its click handlers.
    void Make(int buttonCount, int pageCount) {
        auto& n = Add("Tabs");
        // The group gets a node of its own, apart from the buttons, so that a test can destroy it
        // and still ask the buttons for their listeners.
        group = &Add("Group").AddComponent<ButtonTabGroup>();
        group->myColor = {1, 0.5f, 0, 1};
        for (int i = 0; i < buttonCount; ++i) {
            auto& b = Add("Tab" + std::to_string(i), &n);
            b.AddComponent<engine::Image>();
            buttons.push_back(&b.AddComponent<engine::Button>());
            group->buttons.emplace_back(buttons.back());
        }
        for (int i = 0; i < pageCount; ++i) {
            pages.push_back(&Add("Page" + std::to_string(i), &n));
            group->pages.emplace_back(pages.back());
        }
        FrameAt(0);
    }
    Color ImageColor(int i) {
        return buttons[static_cast<std::size_t>(i)]->node()->GetComponent<engine::Image>()->color;
    }
    ButtonTabGroup* group = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::Node*> pages;
};

TEST_F(Tabs, AClickShowsItsPageAloneAndTintsItsButton) {
    Make(3, 3);
    for (auto* p : pages) EXPECT_TRUE(p->activeSelf()) << "nothing chosen at start";
    buttons[1]->Click();
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[2]->activeSelf());
    EXPECT_EQ(ImageColor(1), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(ImageColor(0), Color::White());
    // Clicking the chosen tab again must not toggle it: the page stays open and the tint stays on.
    buttons[1]->Click();  // again: the same picture
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[2]->activeSelf());
    EXPECT_EQ(ImageColor(1), (Color{1, 0.5f, 0, 1}));
    buttons[2]->Click();
    EXPECT_FALSE(pages[1]->activeSelf());
    EXPECT_TRUE(pages[2]->activeSelf());
    EXPECT_EQ(ImageColor(1), Color::White());
}

TEST_F(Tabs, MoreButtonsThanPagesLogsAndWiresNothing) {
    // The capture has to exist before Make, since the error is logged during the frame inside it.
    engine::LogCapture log;
    Make(3, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the number of buttons and pages must be the same"));
    for (auto* b : buttons) EXPECT_EQ(b->ListenerCount(), 0u);
    buttons[0]->Click();
    // A wired click on tab 0 would have hidden page 1, so its being active shows that the click
    // did nothing.
    EXPECT_TRUE(pages[1]->activeSelf());
}

TEST_F(Tabs, TheGroupTakesItsHandlersBackWhenDestroyed) {
    Make(2, 2);
    EXPECT_EQ(buttons[0]->ListenerCount(), 1u);
    group->node()->Destroy();
    FrameAt(16);
    EXPECT_EQ(buttons[0]->ListenerCount(), 0u);
}

class Switch : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto& n = Add("Switch");
        n.AddComponent<engine::Button>();
        on = &Add("On", &n).AddComponent<engine::Image>();
        off = &Add("Off", &n).AddComponent<engine::Image>();
        // The switch starts in the off state, so the On face is hidden by hand to match. The order
        // in switchs is on first, then off.
        on->node()->SetActive(false);
        sw = &n.AddComponent<SlideSwitch>();
        sw->switchs = {on, off};
        // The label with its RenderSlide is not a child of the switch, so it can be destroyed
        // alone while the switch lives on.
        auto& l = Add("Label");
        label = &l.AddComponent<engine::Text>();
        label->SetText("开关");
        slide = &l.AddComponent<RenderSlide>();
        slide->slideSwitch = sw;
        slide->text = label;
        FrameAt(0);
    }
    SlideSwitch* sw = nullptr;
    RenderSlide* slide = nullptr;
    engine::Image* on = nullptr;
    engine::Image* off = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(Switch, ClicksRaiseOnSlideBeforeTheFacesChangeAndTheLabelFollows) {
    std::vector<std::string> seen;
    // Notes the new value together with the face still showing at that moment. The first click
    // gives "on off-face": the value is already true while the On image is still hidden, so the
    // faces change after the listeners have run.
    sw->onSlide.AddListener([&](bool v) {
        seen.push_back(std::string(v ? "on" : "off") + (on->node()->activeSelf() ? " on-face" : " off-face"));
    });
    EXPECT_EQ(label->text(), "开关") << "nothing written before the first change";
    sw->node()->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(label->text(), "已启用");
    EXPECT_TRUE(on->node()->activeSelf());
    EXPECT_FALSE(off->node()->activeSelf());
    sw->node()->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(label->text(), "已禁用");
    EXPECT_FALSE(on->node()->activeSelf());
    EXPECT_TRUE(off->node()->activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"on off-face", "off on-face"}));
}

TEST_F(Switch, SettingFromCodeRaisesOnlyOnAChangeAndLeavesTheFaces) {
    int raised = 0;
    sw->onSlide.AddListener([&](bool) { ++raised; });
    // False is already the state, so nobody is told. True is a change and reaches the label
    // through onSlide, but the images stay as they were, because only a click swaps them.
    sw->IsEnabled(false);
    EXPECT_EQ(raised, 0);
    sw->IsEnabled(true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(label->text(), "已启用");
    EXPECT_FALSE(on->node()->activeSelf());
}

TEST_F(Switch, TheLabelsSubscriptionEndsWithTheLabel) {
    EXPECT_EQ(sw->onSlide.Count(), 1u);
    slide->node()->Destroy();
    FrameAt(16);
    EXPECT_EQ(sw->onSlide.Count(), 0u);
    // The one listener left on the button is not the label's, so it must survive the label's end;
    // otherwise clicks would stop working.
    EXPECT_EQ(sw->node()->GetComponent<engine::Button>()->ListenerCount(), 1u);
}

TEST_F(Widgets, ClearingAContainerDestroysEveryChildAndAnEmptyOneIsFine) {
    auto& holder = Add("Holder");
    auto& clear = Add("Clear").AddComponent<Uninstall_Items>();
    clear.ContentHolder = &holder;
    clear.UninstallItems();
    for (int i = 0; i < 3; ++i) Add("Row" + std::to_string(i), &holder);
    clear.UninstallItems();
    // The count is read before a frame runs, so the children have to leave the holder within the
    // call itself.
    EXPECT_EQ(holder.childCount(), 0u);
    FrameAt(16);
}

}  // namespace
