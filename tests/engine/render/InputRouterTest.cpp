/*
 * Feeds an InputRouter synthetic pointer, key, text and wheel events over a small widget tree and
 * checks which widget reacts. The fixture builds and awakens the tree from JSON, then a test sends
 * a gesture as a press, optional moves and a release, in that order, because the router carries
 * the press and the focus from one call to the next. Results are read from click counters,
 * listener records or the widgets' own state. Positions count from the top left with y growing
 * downward, so pointer coordinates compare directly with the rects in the JSON.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/InputRouter.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

// Every test gets a new fixture, so the counters start at zero and neither focus nor a press
// carries over. in_ is declared after root_ and is therefore destroyed before the tree it was
// routing to.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Build, which needs the component types that the JSON names, such as
        // "Button".
        RegisterWidgetTypes();
        // Cover and Notice come last among the siblings so that they lie on top of the others once
        // a test activates them. Content is 1200 high in a list 400 high, which leaves room to
        // scroll.
        root_ = SceneLoader::Build(R"([
          {"name": "Canvas", "children": [
            {"name": "Go", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 0], "offsetMax": [200, 100]},
             "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Label", "components": [{"type": "Text", "text": "开始"}]}]},
            {"name": "Volume", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 200], "offsetMax": [400, 260]},
             "components": [{"type": "Slider", "minValue": -4, "maxValue": 1, "wholeNumbers": true}]},
            {"name": "Name", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 300], "offsetMax": [400, 380]},
             "components": [{"type": "Image"}, {"type": "InputField"}]},
            {"name": "List", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [500, 0], "offsetMax": [900, 400]},
             "components": [{"type": "Image"}, {"type": "ScrollList", "content": "Canvas/List/Content"}],
             "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMax": [0, 1200]},
               "children": [{"name": "Row", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMax": [0, 100]},
                             "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
            {"name": "Cover", "active": false, "components": [{"type": "Image", "color": "#00000080"}]},
            {"name": "Notice", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 0], "offsetMax": [900, 120]},
             "components": [{"type": "Image", "raycastTarget": false}],
             "children": [{"name": "NoticeText", "components": [{"type": "Text", "text": "体力不足"}]}]}
          ]}])",
                                   "Test", "test.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests use root_
        // without checking it.
        ASSERT_TRUE(root_);
        root_->AwakeTree();
        go_ = root_->Find("Go")->GetComponent<Button>();
        go_->AddListener([this] { ++clicks_; });
        root_->Find("Row")->GetComponent<Button>()->AddListener([this] { ++rowClicks_; });
    }
    std::unique_ptr<Node> root_;
    InputRouter in_;
    // Points into the tree that root_ owns.
    Button* go_ = nullptr;
    int clicks_ = 0, rowClicks_ = 0;
};

TEST_F(Input, PressAndReleaseOnTheButtonClicksItEvenThroughItsLabel) {
    in_.PointerDown(*root_, 50, 50);  // on the label child
    EXPECT_TRUE(go_->pressed);
    in_.PointerUp(*root_, 60, 40);
    EXPECT_EQ(clicks_, 1);
    // Released elsewhere: no click.
    in_.PointerDown(*root_, 50, 50);
    // (300, 150) is outside the 200 x 100 button and over no other active widget. The pressed
    // state must drop on the move already, not only on the release.
    in_.PointerMove(*root_, 300, 150);
    EXPECT_FALSE(go_->pressed);
    in_.PointerUp(*root_, 300, 150);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(Input, AnOverlayOnTopTakesThePointer) {
    // Cover is still inactive here, hence IncludeHidden. Its translucent colour makes no
    // difference: an image on top takes the press even where the button shows through.
    root_->Find("Cover", FindMode::IncludeHidden)->SetActive(true);
    in_.PointerDown(*root_, 50, 50);
    in_.PointerUp(*root_, 50, 50);
    EXPECT_EQ(clicks_, 0);
}

// A notice drawn over the buttons only informs: presses reach what lies under it.
TEST_F(Input, APictureThatIsNoTargetLetsPressesThrough) {
    // Notice spans x 0 to 900 and y 0 to 120, so it lies over both Go at (50, 50) and Row at (600,
    // 50). Its text child has no raycastTarget setting of its own and must not catch the press
    // either.
    root_->Find("Notice", FindMode::IncludeHidden)->SetActive(true);
    in_.PointerDown(*root_, 50, 50);
    in_.PointerUp(*root_, 50, 50);
    EXPECT_EQ(clicks_, 1);
    in_.PointerDown(*root_, 600, 50);
    in_.PointerUp(*root_, 600, 50);
    EXPECT_EQ(rowClicks_, 1);
}

TEST_F(Input, DraggingTheSliderSetsWholeValues) {
    auto* s = root_->Find("Volume")->GetComponent<Slider>();
    std::vector<float> seen;
    // The track is 400 wide for a range of 5, so the value is x / 400 * 5 - 4, rounded. At x 170
    // that is -1.875, which becomes -2 and is recorded as -40. Exactly three entries also means
    // that the release reports nothing more.
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v * 20); });
    in_.PointerDown(*root_, 0, 230);
    in_.PointerMove(*root_, 170, 230);
    in_.PointerMove(*root_, 1000, 230);  // past the end: held at the max
    in_.PointerUp(*root_, 1000, 230);
    EXPECT_EQ(seen, (std::vector<float>{-80, -40, 20}));
}

TEST_F(Input, TheKnobIsGrabbedWhereItIsDrawnAlsoPastTheTracksEnd) {
    auto* s = root_->Find("Volume")->GetComponent<Slider>();
    s->SetValueWithoutNotify(1);  // full: the knob's centre is on the track's right end (x 400), 60 wide
    // The knob reaches from x 370 to 430, so 425 hits the slider although its rect ends at 400.
    ASSERT_EQ(HitTest(*root_, 425, 230), root_->Find("Volume"));
    // Grabbed at its right edge, past the track: it stays where it is...
    in_.PointerDown(*root_, 428, 230);
    EXPECT_EQ(s->value(), 1);
    // ...and follows the pointer from there.
    in_.PointerMove(*root_, 348, 230);
    // The press was 28 right of the knob's centre and that distance is kept: 348 - 28 = 320, and
    // 320 / 400 * 5 - 4 = 0.
    EXPECT_EQ(s->value(), 0);
    in_.PointerUp(*root_, 348, 230);
    // At the empty end the same on the left.
    s->SetValueWithoutNotify(-4);
    // At the minimum the centre is at x 0 and the knob covers -30 to 30.
    ASSERT_EQ(HitTest(*root_, -25, 230), root_->Find("Volume"));
    in_.PointerDown(*root_, -28, 230);
    EXPECT_EQ(s->value(), -4);
    in_.PointerUp(*root_, -28, 230);
    // Beyond the knob, nothing.
    EXPECT_EQ(HitTest(*root_, 440, 230), nullptr);
}

TEST_F(Input, TypingGoesToTheFocusedFieldAndPressingElsewhereEndsTheEdit) {
    auto* f = root_->Find("Name")->GetComponent<InputField>();
    std::vector<std::string> ends;
    f->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    in_.PointerDown(*root_, 100, 340);
    ASSERT_EQ(in_.focused(), f);
    in_.TextComposing("xiao", 4);
    EXPECT_TRUE(in_.Key(SDLK_BACKSPACE, 0));  // swallowed by the composition
    // Committed text ends the composition, so the keys below edit the field again. Left puts the
    // caret between the two characters and Backspace removes 小 as a whole, though it is three
    // bytes in UTF-8.
    in_.TextTyped("小");
    in_.TextTyped("明");
    in_.Key(SDLK_LEFT, 0);
    in_.Key(SDLK_BACKSPACE, 0);
    EXPECT_EQ(f->text(), "明");
    in_.PointerDown(*root_, 50, 50);
    EXPECT_EQ(in_.focused(), nullptr);
    EXPECT_EQ(ends, std::vector<std::string>{"明"});
    in_.PointerDown(*root_, 100, 340);
    // Return ends the edit as well, and reports it even though the text is the same as at the
    // previous end.
    in_.Key(SDLK_RETURN, 0);
    EXPECT_EQ(ends.size(), 2u);
    // Hidden by the game while focused: typing goes nowhere.
    in_.PointerDown(*root_, 100, 340);
    root_->Find("Name")->SetActive(false);
    in_.TextTyped("x");
    EXPECT_EQ(f->text(), "明");
    EXPECT_EQ(in_.focused(), nullptr);
}

TEST_F(Input, DraggingAListScrollsItInsteadOfClickingTheRow) {
    auto* list = root_->Find("List")->GetComponent<ScrollList>();
    in_.PointerDown(*root_, 600, 50);
    in_.PointerMove(*root_, 600, 20);
    in_.PointerMove(*root_, 600, -100);
    in_.PointerUp(*root_, 600, -100);
    // The content moves by the full distance from the press, 50 - (-100) = 150, with nothing lost
    // to the first short move.
    EXPECT_EQ(list->scrollPosition(), 150);
    EXPECT_EQ(rowClicks_, 0);
    in_.Wheel(*root_, 600, 200, 1);  // a notch up
    // One notch is 120 pixels, and up means towards the start: 150 - 120 = 30.
    EXPECT_EQ(list->scrollPosition(), 30);
    list->SetScrollPosition(0);
    in_.PointerDown(*root_, 600, 50);
    // A drift of 2 pixels each way still counts as a click, not as a drag.
    in_.PointerUp(*root_, 602, 52);
    EXPECT_EQ(rowClicks_, 1);
    // Below the list's rect the content is clipped away and takes nothing.
    EXPECT_EQ(HitTest(*root_, 600, 500), nullptr);
}

}  // namespace
}  // namespace engine::render
