/*
 * Exercises the widgets in two ways: built in code on a bare root node, and built from JSON
 * layouts through the scene loader. Code-built widgets are driven by direct calls, and the tests
 * look at return values, stored state, listener calls and world rectangles. Layout-built trees are
 * woken before use, and their captured log shows which bindings were refused. Copies made from a
 * template are checked to carry state and to refer to their own children. The scene manager's
 * state is static, so the test that loads a scene resets it at the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A component whose methods layouts bind to buttons.
class Counter : public Component {
public:
    // Shows both that a bound method ran and how often, so a binding that reached the wrong node
    // would be seen as an extra click.
    int clicks = 0;
    std::string last;
    void Bump() { ++clicks; }
    void Say(const std::string& s) { last = s; }
};
// Makes the method known by name, so a layout can write Counter.Bump@path. The text variant below
// also hands over what stands in the brackets, as in Counter.Say(你好). The component type itself is
// registered separately at the end of the file.
ENGINE_BUTTON_METHOD(Counter, Bump);
ENGINE_BUTTON_METHOD_TEXT(Counter, Say);

TEST(Button, ListenersRunInOrderAndCanBeRemovedByHandle) {
    auto root = Node::NewRoot("Root");
    auto& b = root->AddChild("StartButton").AddComponent<Button>();
    std::string log;
    auto h1 = b.AddListener([&] { log += "1"; });
    b.AddListener([&] { log += "2"; });
    EXPECT_TRUE(b.Click());
    EXPECT_TRUE(b.RemoveListener(h1));
    // A handle is good for one removal; using it again reports false and leaves the other listener
    // alone.
    EXPECT_FALSE(b.RemoveListener(h1));
    b.Click();
    // The first click adds 1 and then 2, the second only 2, since the first listener is gone by
    // then.
    EXPECT_EQ(log, "122");
    b.RemoveAllListeners();
    b.Click();
    EXPECT_EQ(log, "122");
}

TEST(Button, NoClickWhenNotInteractableOrHidden) {
    auto root = Node::NewRoot("Root");
    Node& panel = root->AddChild("Panel");
    auto& b = panel.AddChild("B").AddComponent<Button>();
    int n = 0;
    b.AddListener([&] { ++n; });
    b.interactable = false;
    EXPECT_FALSE(b.Click());
    b.interactable = true;
    // Only the parent is hidden, so the button has to look at its ancestors and not just at its
    // own node.
    panel.SetActive(false);
    EXPECT_FALSE(b.Click());
    panel.SetActive(true);
    EXPECT_TRUE(b.Click());
    // Of the three clicks only the last was accepted; the refused ones must not reach the
    // listener.
    EXPECT_EQ(n, 1);
}

TEST(Button, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    auto root = Node::NewRoot("Root");
    auto& b = root->AddChild("B").AddComponent<Button>();
    int n = 0;
    // The throwing listener is added first on purpose of order: were it last, the count would
    // reach 1 even if an exception ended the round.
    b.AddListener([] { throw std::runtime_error("boom"); });
    b.AddListener([&] { ++n; });
    b.Click();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST(Button, LayoutBindsMethodsOnItsOwnNodeOrByPath) {
    LogCapture log;
    // The four bindings are two good ones, one with an unknown method and one with an unknown
    // path. A bad binding is logged by name but refuses neither the layout nor its good
    // neighbours.
    auto root = SceneLoader::Build(R"([
      {"name": "Canvas", "children": [
        {"name": "Logic", "components": [{"type": "Counter"}]},
        {"name": "Go", "components": [{"type": "Image", "color": "#ff0000"},
           {"type": "Button", "onClick": ["Counter.Bump@Canvas/Logic", "Counter.Say(你好)@Canvas/Logic",
                                          "Counter.Nope@Canvas/Logic", "Counter.Bump@Canvas/Missing"]}]}]}])",
                                   "Test", "test.json");
    // On failure this prints the last log entry, which tells why the layout was refused; the
    // fallback text is there because the log may be empty.
    ASSERT_TRUE(root) << (log.Entries().empty() ? std::string("layout refused") : log.Entries().back().text);
    root->AwakeTree();
    auto* counter = root->FindPath("Canvas/Logic")->GetComponent<Counter>();
    // Find reaches Go although it is not a direct child of the root, while FindPath above takes
    // the full path from the root.
    auto* button = root->Find("Go")->GetComponent<Button>();
    button->Click();
    // Exactly one: the binding with the missing path must not fall back to the counter that the
    // good path found.
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->last, "你好");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Counter.Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Canvas/Missing"));
    EXPECT_EQ(root->Find("Go")->GetComponent<Image>()->color, Color::Red());
}

// In a loaded scene the world holds the scene beside the survivors, so a
// path has to start at the button's own scene root, not the world.
TEST(Button, PathsStartAtTheRootOfTheLoadedScene) {
    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        // The scene is loaded as ButtonScene but asked of the reader as scenes/ButtonScene. Any
        // other path gets an empty answer.
        if (path != "scenes/ButtonScene") return std::nullopt;
        return R"([{"name": "Canvas", "children": [
          {"name": "Logic", "components": [{"type": "Counter"}]},
          {"name": "Go", "components": [{"type": "Button", "onClick": ["Counter.Bump@Canvas/Logic"]}]}]}])";
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("ButtonScene"));
    Node& scene = engine::SceneManager::Root();
    scene.FindPath("Canvas/Go")->GetComponent<Button>()->Click();
    EXPECT_EQ(scene.FindPath("Canvas/Logic")->GetComponent<Counter>()->clicks, 1);
    // The scene reference above must not be used after this. The reader is cleared as well, so
    // later tests do not get this layout.
    engine::SceneManager::Reset();
    engine::SceneManager::SetLayoutReader({});
}

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
    auto root = Node::NewRoot("Root");
    auto& s = root->AddChild("S").AddComponent<Slider>();
    s.minValue = -4;
    s.maxValue = 1;
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The first call counts as a change, so the value before it was not -4.
    s.SetValue(-4);
    s.SetValue(-4);  // same value: nothing
    s.SetValue(7);   // clamped to 1
    s.wholeNumbers = true;
    // With whole numbers on, -1.6 is rounded to the nearest, -2, and not cut to -1.
    s.SetValue(-1.6f);
    s.SetValueWithoutNotify(0);
    // Five sets leave three notifications: the repeated -4 is dropped, 7 arrives as 1, -1.6
    // arrives as -2 and the silent 0 is missing.
    EXPECT_EQ(seen, (std::vector<float>{-4, 1, -2}));
    EXPECT_EQ(s.value(), 0);
    // Normalized 1 is the top of the range from -4 to 1, so the value becomes 1.
    s.SetNormalizedValue(1);
    EXPECT_EQ(s.value(), 1);
}

TEST(InputField, CodeSetsSilentlyTheUserRaisesEvents) {
    auto root = Node::NewRoot("Root");
    auto& f = root->AddChild("NameInput").AddComponent<InputField>();
    int changes = 0;
    std::vector<std::string> ends;
    f.onValueChanged.AddListener([&](const std::string&) { ++changes; });
    f.onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    // Text set by code must not look like typing, or a listener that writes back to the field
    // would trigger itself.
    f.SetText("从代码");
    EXPECT_EQ(changes, 0);
    f.SetTextFromUser("小明");
    EXPECT_EQ(changes, 1);
    // Ending the edit hands the current text to the end listeners, here once, and leaves the text
    // in the field.
    f.EndEdit();
    EXPECT_EQ(ends, std::vector<std::string>{"小明"});
    EXPECT_EQ(f.text(), "小明");
}

TEST(InputField, EditingCountsCharactersNotBytes) {
    auto root = Node::NewRoot("Root");
    auto& f = root->AddChild("F").AddComponent<InputField>();
    // Each of the Chinese characters below takes three bytes in UTF-8, so a limit of 4 counted in
    // bytes would let in only one.
    f.characterLimit = 4;
    f.Focus();
    f.InsertFromUser("漫画");
    f.SetComposition("jia", 3);  // an input method composing: not text yet
    EXPECT_EQ(f.text(), "漫画");
    // Two places are left, so the third character is dropped instead of the whole insert being
    // refused. The commit also ends the composition.
    f.InsertFromUser("家生涯");  // committed: only two fit
    EXPECT_EQ(f.text(), "漫画家生");
    EXPECT_TRUE(f.composition().empty());
    // The caret moves from the end to before the last character, so Backspace takes the third one,
    // 家.
    f.MoveCaret(-1, false);
    f.Backspace();
    EXPECT_EQ(f.text(), "漫画生");
    // The second argument extends the selection while the caret moves, here back over the first
    // two characters.
    f.MoveCaret(-2, true);
    EXPECT_EQ(f.SelectedText(), "漫画");
    // Typing over a selection replaces it: two characters go, one comes in, and the unselected
    // last one stays.
    f.InsertFromUser("a");
    EXPECT_EQ(f.text(), "a生");
    // The limit also holds for text set by code: six characters are cut to four.
    f.SetText("一二三四五六");
    EXPECT_EQ(f.text(), "一二三四");
    f.CaretToEdge(true, false);
    f.DeleteForward();  // nothing after the caret
    EXPECT_EQ(f.text(), "一二三四");
}

TEST(RingChart, ValueReadsBackExactly) {
    auto root = Node::NewRoot("Root");
    auto& ring = root->AddChild("Ring").AddComponent<RingChart>();
    // Includes values below 0 and above 100. The stored value must come back bit for bit, so any
    // clamping belongs to the share and not to the setter.
    for (float v : {0.0f, 33.3333f, 66.7f, 100.0f, 133.5f, -2.0f}) {
        ring.SetValue(v);
        EXPECT_EQ(ring.Value(), v);
    }
    ring.SetValue(50);
    // 50 of the default maximum of 100 is one half; 150 would be 1.5 and is held at 1.
    EXPECT_FLOAT_EQ(ring.Share(), 0.5f);
    ring.SetValue(150);
    EXPECT_FLOAT_EQ(ring.Share(), 1.0f);
}

TEST(RadarChart, AttributePointsUpdateAndOthersKeepTheirValues) {
    auto root = Node::NewRoot("Root");
    auto& radar = root->AddChild("Radar").AddComponent<RadarChart>();
    radar.SetIndicators({{"画技", 100}, {"故事", 100}, {"分镜", 100}, {"想象力", 100}, {"速度", 100}});
    // Fills the points with 10, 20, 30, 40 and 50. The first call creates the named series and the
    // others must find it again.
    for (int i = 0; i < 5; ++i) radar.SetValue("attribute", i, 10.0 * (i + 1));
    // Without a name the call goes to the same series, so it replaces the 30 at index 2 and adds
    // no second series. Index 4 keeps its 50.
    radar.SetValue(2, 99);
    EXPECT_EQ(radar.Value("attribute", 2), 99);
    EXPECT_EQ(radar.Value(4), 50);
    EXPECT_EQ(radar.series.size(), 1u);
    // 150 against an indicator maximum of 100 is held at a full share.
    EXPECT_DOUBLE_EQ(radar.Share(0, 150), 1.0);
}

TEST(LayoutGroup, PlacesShownChildrenOneAfterAnotherAndCopiesJoinIn) {
    auto root = Node::NewRoot("Root");
    Node& list = root->AddChild("List");
    auto& layout = list.AddComponent<VerticalLayout>();
    layout.spacing = 10;
    layout.paddingTop = 5;
    Node& row = list.AddChild("Row");
    RectSpec r;
    // Both anchors sit on one point, so the row does not stretch with its parent and the offsets
    // alone give it 300 by 100.
    r.anchorMin = r.anchorMax = {0, 0};
    r.offsetMax = {300, 100};
    row.SetRect(r);
    row.AddComponent<Text>().SetText("第一行");
    Node* copy = Instantiate(row, list);
    ASSERT_TRUE(copy);
    Node* hidden = Instantiate(row, list);
    // Hidden before the layout runs and placed between two shown copies, so any room kept for it
    // would push the third one down.
    hidden->SetActive(false);
    Node* third = Instantiate(row, list);
    layout.Arrange();
    // Top padding 5 places the first row, then each shown row adds 100 of height and 10 of
    // spacing: 5, 115, 225. Counting the hidden row would put the last at 335.
    EXPECT_EQ(row.WorldRect().y, 5);
    EXPECT_EQ(copy->WorldRect().y, 115);
    EXPECT_EQ(third->WorldRect().y, 225);  // the hidden one takes no room
    EXPECT_EQ(third->WorldRect().height, 100);
    EXPECT_EQ(copy->GetComponent<Text>()->text(), "第一行");
}

TEST(ScrollList, ScrollsWithinTheContentOverflow) {
    auto root = Node::NewRoot("Root");
    Node& view = root->AddChild("View");
    RectSpec v;
    v.anchorMin = v.anchorMax = {0, 0};
    v.offsetMax = {400, 500};
    view.SetRect(v);
    Node& content = view.AddChild("Content");
    RectSpec c;
    c.anchorMin = {0, 0};
    // Anchored from 0 to 1 across, the content takes the width of the view, while its height is
    // fixed at 1300 by the offset.
    c.anchorMax = {1, 0};
    c.offsetMax = {0, 1300};
    content.SetRect(c);
    auto& list = view.AddComponent<ScrollList>();
    list.content = content.ref();
    // Content height 1300 less view height 500 leaves 800 to scroll, which is also the upper limit
    // of the position.
    EXPECT_EQ(list.Overflow(), 800);
    list.ScrollBy(300);
    // Scrolling forward moves the content up, so its y is the negative of the position.
    EXPECT_EQ(content.WorldRect().y, -300);
    list.ScrollBy(10000);
    // 300 + 10000 is held at the overflow of 800, and the content stops there too.
    EXPECT_EQ(list.scrollPosition(), 800);
    EXPECT_EQ(content.WorldRect().y, -800);
    list.SetNormalizedPosition(0);
    EXPECT_EQ(content.WorldRect().y, 0);
    // A copy of a scrolled list scrolls back to the same resting place.
    list.ScrollBy(200);
    Node* copy = Instantiate(view, *root);
    ASSERT_TRUE(copy);
    auto* copied = copy->GetComponent<ScrollList>();
    // The reference must point into the copy; if it still named the original's content, scrolling
    // the copy would move the wrong list.
    EXPECT_EQ(copied->content.get(), copy->Find("Content"));
    EXPECT_EQ(copied->scrollPosition(), 200);
    // The template was copied while its content stood at -200. Position 0 must bring the copy to
    // 0, so the shifted place must not be taken for its resting place.
    copied->SetScrollPosition(0);
    EXPECT_EQ(copy->Find("Content")->WorldRect().y, 0);
}

// Every field a layout names reaches its widget: each is given a value other
// than its default, so a field left out of a widget's list shows here.
TEST(WidgetLayout, EveryDrawnWidgetFieldIsReadFromTheLayout) {
    LogCapture log;
    auto root = SceneLoader::Build(R"([
      {"name": "Canvas", "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "第3章", "fontSize": 44, "color": "#102030",
           "alignment": "LowerRight", "wrap": false, "richText": false, "lineSpacing": 1.25}]},
        {"name": "Bar", "components": [{"type": "Image", "color": "#40506070", "imageType": "Filled",
           "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": false, "fillAmount": 0.25,
           "raycastTarget": false},
          {"type": "Button", "interactable": false, "normalColor": "#010203", "highlightedColor": "#040506",
           "pressedColor": "#070809", "disabledColor": "#0a0b0c"}]},
        {"name": "Volume", "components": [{"type": "Slider", "minValue": -2, "maxValue": 8, "wholeNumbers": true,
           "value": 3, "interactable": false, "fillColor": "#111111", "backgroundColor": "#222222",
           "handleColor": "#333333"}]},
        {"name": "Ring", "components": [{"type": "RingChart", "value": 30, "max": 60, "innerRatio": 0.5,
           "ringColor": "#444444", "backgroundColor": "#555555", "labelColor": "#666666", "showLabel": false,
           "labelSize": 20}]}]}])",
                                   "Test", "fields.json");
    ASSERT_TRUE(root) << (log.Entries().empty() ? std::string("layout refused") : log.Entries().back().text);
    root->AwakeTree();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "")) << log.Entries().back().text;

    // Dereferenced straight away, so a node or component that failed to build would crash the test
    // here instead of failing a check.
    const Text& text = *root->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(text.text(), "第3章");
    EXPECT_EQ(text.fontSize, 44);
    EXPECT_EQ(text.color, *Color::FromHex("#102030"));
    EXPECT_EQ(text.alignment, TextAnchor::LowerRight);
    EXPECT_FALSE(text.wrap);
    EXPECT_FALSE(text.richText);
    EXPECT_FLOAT_EQ(text.lineSpacing, 1.25f);

    const Image& image = *root->Find("Bar")->GetComponent<Image>();
    // Eight digits carry alpha as the last pair, here 70, so a reader that dropped it would not
    // match.
    EXPECT_EQ(image.color, *Color::FromHex("#40506070"));
    EXPECT_EQ(image.type, Image::Type::Filled);
    EXPECT_EQ(image.fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin, 2);
    EXPECT_FALSE(image.fillClockwise);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
    EXPECT_FALSE(image.raycastTarget);

    // Sits on the same node as the image above; each component is looked up by its type and reads
    // only its own layout entry.
    const Button& button = *root->Find("Bar")->GetComponent<Button>();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(button.normalColor, *Color::FromHex("#010203"));
    EXPECT_EQ(button.highlightedColor, *Color::FromHex("#040506"));
    EXPECT_EQ(button.pressedColor, *Color::FromHex("#070809"));
    EXPECT_EQ(button.disabledColor, *Color::FromHex("#0a0b0c"));

    const Slider& slider = *root->Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider.minValue, -2);
    EXPECT_EQ(slider.maxValue, 8);
    EXPECT_TRUE(slider.wholeNumbers);
    // 3 is a whole number inside the range -2 to 8, so neither clamping nor rounding can hide a
    // misread value.
    EXPECT_EQ(slider.value(), 3);
    EXPECT_FALSE(slider.interactable);
    EXPECT_EQ(slider.fillColor, *Color::FromHex("#111111"));
    EXPECT_EQ(slider.backgroundColor, *Color::FromHex("#222222"));
    EXPECT_EQ(slider.handleColor, *Color::FromHex("#333333"));

    const RingChart& ring = *root->Find("Ring")->GetComponent<RingChart>();
    EXPECT_EQ(ring.Value(), 30);
    // The maximum differs from the 100 a ring starts with, so it must have come from the layout.
    EXPECT_EQ(ring.max, 60);
    EXPECT_FLOAT_EQ(ring.innerRatio, 0.5f);
    EXPECT_EQ(ring.ringColor, *Color::FromHex("#444444"));
    EXPECT_EQ(ring.backgroundColor, *Color::FromHex("#555555"));
    EXPECT_EQ(ring.labelColor, *Color::FromHex("#666666"));
    EXPECT_FALSE(ring.showLabel);
    EXPECT_EQ(ring.labelSize, 20);
}

// What code set on a template (a row's picture, a chart's values) goes with
// each copy of it, as the layout's fields do.
TEST(WidgetLayout, ATemplateCopyKeepsItsCodeSetPictureAndChartValues) {
    auto root = Node::NewRoot("Root");
    Node& list = root->AddChild("List");
    Node& templ = list.AddChild("Row");
    const Sprite cover = SolidSprite(4, 4, 0x3080ffff);
    templ.AddComponent<Image>().SetSprite(cover);
    auto& bars = templ.AddComponent<BarChart>();
    // Nothing here comes from a layout, so the copy can only get these values from the live
    // template component.
    bars.SetSeries(0, "销量", {5, 6, 7});
    auto& radar = templ.AddComponent<RadarChart>();
    // The three maxima differ, so the 80 checked at index 1 shows that the entries kept both their
    // values and their order.
    radar.SetIndicators({{"画技", 100}, {"故事", 80}, {"分镜", 60}});
    radar.SetValue(1, 42);
    Node* copy = Instantiate(templ, list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Image>()->sprite, cover);
    // An assert and not an expectation, because the next line indexes the first series and must
    // not run on an empty list.
    ASSERT_EQ(copy->GetComponent<BarChart>()->series.size(), 1u);
    EXPECT_EQ(copy->GetComponent<BarChart>()->series[0].values, (std::vector<double>{5, 6, 7}));
    const RadarChart& copied = *copy->GetComponent<RadarChart>();
    ASSERT_EQ(copied.indicators.size(), 3u);
    EXPECT_EQ(copied.indicators[1].max, 80);
    EXPECT_EQ(copied.Value(1), 42);
}

}  // namespace
}  // namespace engine

// Stands outside the namespace and gives the short name that layouts use as the component type.
// Without it the layouts above could not build a Counter.
ENGINE_REGISTER_COMPONENT_AS(engine::Counter, "Counter")
