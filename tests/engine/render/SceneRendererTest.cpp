/*
 * Builds small scenes from JSON, draws them off screen and counts coloured pixels inside fixed
 * rectangles to check what was drawn and where. Build turns the text into a woken node tree,
 * OffscreenPresenter draws that tree into an SDL surface, and CountIn tallies the surface by
 * colour. A change to a component shows only after the next Present, so the tests present again
 * before they count again. Scene rectangles and counted rectangles use the same coordinates, with
 * the origin at the top left and y growing downwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/OffscreenPresenter.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTypes.h"
#include "support/TempPath.h"

namespace engine::render {
namespace {

// Registers the widget types first, so that the loader can resolve the type names in the JSON.
// This runs on each call, so registration has to tolerate being repeated. A failed build comes
// back as null, which is why callers assert on the root before using it.
std::unique_ptr<Node> Build(const std::string& json) {
    RegisterWidgetTypes();
    auto root = SceneLoader::Build(json, "Test", "test.json");
    if (root) root->AwakeTree();
    return root;
}

// The tallies overlap: a red pixel raises both lit and red, a white one both lit and white. So lit
// is never less than red plus white.
struct Counts {
    int lit = 0, red = 0, white = 0;
};

// Pixels of the frame inside a rect of reference pixels (the frame is 1080 x 1920).
Counts CountIn(SDL_Surface* s, int x0, int y0, int w, int h) {
    Counts c;
    for (int y = y0; y < y0 + h; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
        // Nothing is clipped here: the caller must keep the rectangle inside the surface.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x < x0 + w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // The limits leave gaps on purpose of counting clear colours only: an edge pixel of
            // (128, 0, 0) is lit but not red.
            if (r > 40 || g > 40 || b > 40) ++c.lit;
            if (r > 200 && g < 60 && b < 60) ++c.red;
            if (r > 200 && g > 200 && b > 200) ++c.white;
        }
    }
    return c;
}

// All anchors are zero, so offsetMin and offsetMax are corners in frame pixels: Bar covers x 100
// to 500 and y 100 to 200. The rectangles do not overlap, so a count inside one sees only that
// widget. Moving one means changing the numbers in the tests as well.
const char* kScene = R"([
  {"name": "Canvas", "children": [
    {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 100], "offsetMax": [500, 200]},
     "components": [{"type": "Image", "color": "#ffffff", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]},
    {"name": "Hidden", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [600, 100], "offsetMax": [900, 200]},
     "components": [{"type": "Image", "color": "#ffffff"}]},
    {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 300], "offsetMax": [900, 400]},
     "components": [{"type": "Text", "text": "<color=#ff0000>金钱不足</color>", "fontSize": 60, "color": "#ffffff"}]},
    {"name": "Ring", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 500], "offsetMax": [500, 900]},
     "components": [{"type": "RingChart", "value": 25, "showLabel": false, "ringColor": "#ff0000", "backgroundColor": "#00000000"}]},
    {"name": "Days", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 1000], "offsetMax": [1080, 1400]},
     "components": [{"type": "BarChart", "categories": ["第1天", "第2天", "第3天", "第4天", "第5天"], "seriesNames": ["销量", "评分"]}]},
    {"name": "Radar", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [200, 1400], "offsetMax": [880, 1900]},
     "components": [{"type": "RadarChart", "indicatorNames": ["画技", "故事", "分镜", "想象力", "速度"]}]}
  ]}])";

TEST(SceneRenderer, DrawsShownWidgetsWhereTheirRectsAre) {
    auto root = Build(kScene);
    ASSERT_TRUE(root);
    OffscreenPresenter out;
    ASSERT_TRUE(out.ok());
    out.Present(*root);
    SDL_Surface* s = out.surface();
    // The filled bar at 0.5 covers the left half of its rect and nothing of the right.
    EXPECT_NEAR(CountIn(s, 100, 100, 200, 100).white, 200 * 100, 200);
    // The fill ends at x = 100 + 400 * 0.5 = 300, where this count starts. The tolerance of 200
    // above allows for two columns of edge pixels; here not a single pixel may be lit.
    EXPECT_EQ(CountIn(s, 300, 100, 200, 100).lit, 0);
    // The hidden node draws nothing.
    EXPECT_EQ(CountIn(s, 600, 100, 300, 100).lit, 0);
    // The coloured run is red.
    Counts label = CountIn(s, 100, 300, 800, 100);
    EXPECT_GT(label.red, 500);
    // The component's own colour is white, so white pixels would mean that the tag did not
    // override it.
    EXPECT_EQ(label.white, 0);
    // A quarter of the ring, from the top clockwise: the upper right quadrant only.
    EXPECT_GT(CountIn(s, 300, 500, 200, 200).red, 1000);
    // The ring's centre is (300, 700), so these counts cover the upper left quadrant and the whole
    // lower half. With the label off and the background transparent, red can come only from the
    // value arc.
    EXPECT_EQ(CountIn(s, 100, 500, 200, 200).red, 0);
    EXPECT_EQ(CountIn(s, 100, 700, 400, 200).red, 0);
}

// Compares a frame without data to one with data, so that whatever the charts draw when empty
// cancels out.
TEST(SceneRenderer, ChartsDrawTheirSeries) {
    auto root = Build(kScene);
    ASSERT_TRUE(root);
    OffscreenPresenter out;
    out.Present(*root);
    Counts emptyBars = CountIn(out.surface(), 100, 1060, 980, 280);
    auto* bars = root->Find("Days")->GetComponent<BarChart>();
    bars->SetSeries(0, "销量", {180, 90, 0, 0, 0});
    bars->SetSeries(1, "评分", {72.2, 60, 0, 0, 0});
    auto* radar = root->Find("Radar")->GetComponent<RadarChart>();
    // One value for each of the five indicator names in the scene.
    for (int i = 0; i < 5; ++i) radar->SetValue("attribute", i, 80);
    // Read after the new values are set but before the second Present, so the surface still holds
    // the radar without data.
    Counts emptyRadar = CountIn(out.surface(), 400, 1500, 280, 280);
    out.Present(*root);
    EXPECT_GT(CountIn(out.surface(), 100, 1060, 980, 280).lit, emptyBars.lit + 5000);
    EXPECT_GT(CountIn(out.surface(), 400, 1500, 280, 280).lit, emptyRadar.lit + 5000);
    EXPECT_EQ(bars->Value(0, 0), 180);
    // The axis ends above the largest value: 180 is rounded up to 200.
    EXPECT_EQ(bars->AxisMax(), 200);
}

TEST(SceneRenderer, MissingImageShowsThePlaceholderAndTheFrameGoesOn) {
    // The capture must exist before Build, because the load failure is logged while the tree is
    // built and woken, before anything is drawn.
    LogCapture log;
    auto root = Build(R"([{"name": "Cover", "components": [{"type": "Image", "spritePath": "Books/Cover/none"}]}])");
    ASSERT_TRUE(root);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: Books/Cover/none"));
    EXPECT_EQ(root->Find("Cover")->GetComponent<Image>()->sprite, PlaceholderSprite());
    OffscreenPresenter out;
    out.Present(*root);
    // The node has no rect of its own, so the whole frame is counted. The limit is about 5 percent
    // of its 1080 * 1920 = 2,073,600 pixels.
    EXPECT_GT(CountIn(out.surface(), 0, 0, 1080, 1920).lit, 100000);
}

TEST(SceneRenderer, ScreenshotWritesAPngOfTheFrame) {
    auto root = Build(kScene);
    ASSERT_TRUE(root);
    auto file = testsupport::ProcessTempPath("shot") / "frame.png";
    // Clears what an earlier run may have left, directory included, so SaveScreenshot has to
    // create the directory itself.
    std::filesystem::remove_all(file.parent_path());
    // Half the reference size each way, which keeps the shape of the frame.
    ASSERT_TRUE(SaveScreenshot(*root, file, 540, 960));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_FreeSurface(png);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    std::filesystem::remove_all(file.parent_path());
    LogCapture log;
    // On Linux, /proc accepts no new directories, even from root, so this save is bound to fail.
    // The failure must come back as false with a log entry.
    EXPECT_FALSE(SaveScreenshot(*root, "/proc/no-such-dir/x.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot failed"));
}

TEST(SceneRenderer, InputFieldShowsPlaceholderThenTheCompositionAtTheCaret) {
    auto root = Build(R"([{"name": "Name", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMax": [600, 120]},
      "components": [{"type": "InputField", "placeholder": "请输入名字", "textColor": "#ff0000",
                      "placeholderColor": "#ffffff"}]}])");
    ASSERT_TRUE(root);
    auto* f = root->Find("Name")->GetComponent<InputField>();
    OffscreenPresenter out;
    out.Present(*root);
    // Placeholder and text have different colours, so the colour of the pixels tells which of the
    // two was drawn.
    Counts empty = CountIn(out.surface(), 0, 0, 600, 120);
    EXPECT_GT(empty.white, 200);  // the placeholder
    EXPECT_EQ(empty.red, 0);
    f->Focus();
    f->SetComposition("中", 1);  // an input method composing: drawn in the text colour
    out.Present(*root);
    Counts composing = CountIn(out.surface(), 0, 0, 600, 120);
    EXPECT_GT(composing.red, 200);
    EXPECT_EQ(composing.white, 0);
    // The composed character is displayed but is not yet part of the field's value.
    EXPECT_TRUE(f->text().empty());
}

TEST(SceneRenderer, ButtonTintsItsImageWhenPressedOrDisabled) {
    auto root = Build(R"([{"name": "Go", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMax": [100, 100]},
      "components": [{"type": "Image", "color": "#ffffff"}, {"type": "Button", "pressedColor": "#ff0000"}]}])");
    ASSERT_TRUE(root);
    auto* b = root->Find("Go")->GetComponent<Button>();
    OffscreenPresenter out;
    out.Present(*root);
    // A plain filled rectangle has no soft edges, so the count can be exact: 100 * 100 = 10,000
    // pixels.
    EXPECT_EQ(CountIn(out.surface(), 0, 0, 100, 100).white, 100 * 100);
    b->pressed = true;
    out.Present(*root);
    EXPECT_EQ(CountIn(out.surface(), 0, 0, 100, 100).red, 100 * 100);
    // Pressed is cleared first, so that the next frame shows the disabled look alone.
    b->pressed = false;
    b->interactable = false;
    out.Present(*root);
    Counts disabled = CountIn(out.surface(), 0, 0, 100, 100);
    EXPECT_EQ(disabled.white, 0);  // greyed and half transparent over black
    // The tint is dark enough to miss the white limit of 200, yet every pixel still passes the lit
    // limit of 40.
    EXPECT_EQ(disabled.lit, 100 * 100);
}

}  // namespace
}  // namespace engine::render
