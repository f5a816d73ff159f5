/*
 * Runs App's frame loop on a hand-set clock with a small offscreen presenter and counts the
 * presents, to show that a frame is drawn when something visible changed and skipped otherwise.
 * The fixture builds a small scene and draws it once. The tests then change something, let time
 * pass through Play, which follows the loop's own idle times, and compare presentCount before and
 * after. Others check when the loop wakes for timers, animations and posted work, and that the
 * kept frame equals a full redraw.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <thread>

#include "engine/app/App.h"
#include "engine/core/MainThread.h"
#include "engine/render/OffscreenPresenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::render {
namespace {

// Both anchors sit at the parent's origin corner, so the offsets are plain corner positions:
// At(100, 300, 200, 200) gives offsetMin (100, 300) and offsetMax (300, 500).
RectSpec At(float x, float y, float w, float h) {
    RectSpec r;
    r.anchorMin = r.anchorMax = {0, 0};
    r.offsetMin = {x, y};
    r.offsetMax = {x + w, y + h};
    return r;
}

// Compares row by row because pitch may include padding whose bytes mean nothing. It takes four
// bytes a pixel for granted and does not compare formats; a null surface or a different size
// counts as unequal.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// The window's frame loop on a manual clock, drawing into a small offscreen
// frame: Play() wakes exactly when App::Run would.
class IdleFrames : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock goes in before the scene and the App are made, so that nothing built
        // here starts from real time.
        InstallClock(&clock_);
        MainThread::MarkCurrent();
        ResetWorld();
        RegisterWidgetTypes();
        Node& root = SceneManager::Root();
        Node& panel = root.AddChild("Panel");
        panel.SetRect(At(0, 0, 1080, 1920));
        panel.AddComponent<Image>().color = Color{0.9f, 0.9f, 0.8f, 1};
        label_ = &panel.AddChild("Label");
        label_->SetRect(At(100, 100, 800, 100));
        label_->AddComponent<Text>().SetText("签约电子书平台");
        hidden_ = &panel.AddChild("Hidden");
        hidden_->SetRect(At(100, 300, 200, 200));
        hidden_->AddComponent<Image>().color = Color{1, 0, 0, 1};
        // Kept inactive so that tests can make a visible change simply by showing it.
        hidden_->SetActive(false);
        app_ = std::make_unique<App>();
        app_->SetPresenter(&out_);
        // The first draw happens here, so each test starts with presents() at 1.
        app_->Frame();
    }
    // The clock is a member of the fixture, so it must be uninstalled before the fixture dies, or
    // the global clock would point at a dead object. The App outlives this function, hence the
    // presenter is detached from it first.
    void TearDown() override {
        app_->SetPresenter(nullptr);
        ResetWorld();
        InstallClock(nullptr);
    }

    // Game time passes for `ms`: frames run at the frame cadence, and only
    // when the idle loop would wake for them. Returns the frames run.
    int Play(int64_t ms) {
        const int64_t end = clock_.NowMs() + ms;
        int frames = 0;
        for (;;) {
            // A frame may start no sooner than kFrameMs after the last one. The clock is moved
            // there before IdleMs is asked, because the answer counts from the current time; that
            // wait is then added to get the real wake time.
            int64_t t = std::max(clock_.NowMs(), app_->lastFrameMs() + App::kFrameMs);
            if (t > end) break;
            clock_.Set(t);
            t += app_->IdleMs(App::kMaxIdleMs);
            // A wake that falls after the end belongs to a later Play. One exactly at the end
            // still runs, which lets a test step up to a deadline and then onto it.
            if (t > end) break;
            clock_.Set(t);
            app_->Frame();
            ++frames;
        }
        // Whatever frames ran, the full time has passed on return, so successive calls add up
        // exactly.
        clock_.Set(end);
        return frames;
    }
    int64_t presents() const { return app_->presentCount(); }

    // Members are destroyed in reverse order, so app_ goes before the presenter and the clock it
    // uses.
    ManualClock clock_;
    OffscreenPresenter out_{360, 640};
    std::unique_ptr<App> app_;
    // Borrowed from the scene, which owns the nodes; a pointer is dead once its node is destroyed
    // or the world is reset.
    Node* label_ = nullptr;
    Node* hidden_ = nullptr;
};

TEST_F(IdleFrames, AStillSceneDrawsOnceAndThenSleeps) {
    EXPECT_EQ(presents(), 1);
    const int frames = Play(10000);
    EXPECT_EQ(presents(), 1);
    // One frame after the first draw, then a wake a second at most.
    EXPECT_LE(frames, 11);
    // Called directly, without asking IdleMs: even a frame that does run must not present an
    // unchanged scene.
    for (int i = 0; i < 5; ++i) app_->Frame();
    EXPECT_EQ(presents(), 1);
}

TEST_F(IdleFrames, EachVisibleChangeDrawsExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters: the hidden node is shown before it is moved, so the move can be seen, and
    // the label is destroyed last because earlier cases reach through label_.
    const std::vector<Case> cases = {
        {"label text", [&] { label_->GetComponent<Text>()->SetText("签约出版社"); }},
        {"label colour",
         [&] {
             label_->GetComponent<Text>()->color = Color{1, 0, 0, 1};
         }},
        {"node shown", [&] { hidden_->SetActive(true); }},
        {"node moved", [&] { hidden_->SetRect(At(300, 300, 200, 200)); }},
        {"node hidden", [&] { hidden_->SetActive(false); }},
        {"node destroyed", [&] { label_->Destroy(); }},
    };
    for (const auto& c : cases) {
        const int64_t before = presents();
        // Posted work runs inside a frame and cuts the idle wait short, so Play has a frame to run
        // even though the screen was still.
        MainThread::Post(c.change);
        Play(500);
        EXPECT_EQ(presents(), before + 1) << c.what;
    }
    // Setting what is already there changes nothing on screen.
    hidden_->SetActive(false);
    Play(500);
    // The first draw and one for each of the six cases.
    EXPECT_EQ(presents(), 7);
}

// Every property the painter draws, changed alone on a still screen: the HUD
// clock going from "8:00" to "9:00" or a count-up step must reach the window,
// and setting the value it already has must not.
TEST_F(IdleFrames, EachDrawnPropertyChangedAloneDrawsOnceAndTheSameValueAgainNone) {
    Node& root = SceneManager::Root();
    Text& clock = *label_->GetComponent<Text>();
    clock.SetText("8:00");
    Node& pictureNode = root.AddChild("Picture");
    pictureNode.SetRect(At(100, 700, 200, 200));
    Image& picture = pictureNode.AddComponent<Image>();
    picture.sprite = SolidSprite(4, 4, 0x3080ffff);
    Button& button = pictureNode.AddComponent<Button>();
    Node& barNode = root.AddChild("Bar");
    barNode.SetRect(At(100, 950, 600, 40));
    Image& bar = barNode.AddComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.5f;
    Node& ringNode = root.AddChild("Ring");
    ringNode.SetRect(At(700, 700, 300, 300));
    RingChart& ring = ringNode.AddComponent<RingChart>();
    ring.SetValue(40);
    Node& barsNode = root.AddChild("Bars");
    barsNode.SetRect(At(0, 1050, 1080, 400));
    BarChart& bars = barsNode.AddComponent<BarChart>();
    bars.SetCategories({"1", "2", "3"});
    bars.SetSeries(0, "读者", {10, 20, 30});
    Node& radarNode = root.AddChild("Radar");
    radarNode.SetRect(At(200, 1450, 600, 460));
    RadarChart& radar = radarNode.AddComponent<RadarChart>();
    radar.SetIndicators({{"画工", 100}, {"剧情", 100}, {"人设", 100}});
    radar.SetValue(0, 50);
    Node& fieldNode = root.AddChild("Field");
    fieldNode.SetRect(At(100, 1000, 500, 80));
    fieldNode.AddComponent<InputField>().SetText("漫画");
    Node& sliderNode = root.AddChild("Slider");
    sliderNode.SetRect(At(600, 1000, 400, 40));
    sliderNode.AddComponent<Slider>().SetValue(0.3f);
    // Draws the new nodes now, so that the counts below start from a still screen.
    Play(500);

    // Made once, outside the case, so that setting it again hands over the very same sprite.
    const Sprite other = SolidSprite(4, 4, 0xff8030ff);
    struct Case {
        std::string what;
        std::function<void()> set;
    };
    // The changes pile up, each starting from the state the last one left. That is why the resize
    // keeps the moved x of 120: only the width differs, from 200 to 220.
    std::vector<Case> cases = {
        {"text of the same byte length", [&] { clock.SetText("9:00"); }},
        {"text colour",
         [&] {
             clock.color = Color{0.8f, 0.1f, 0.1f, 1};
         }},
        {"text size", [&] { clock.fontSize = 40; }},
        {"text alignment", [&] { clock.alignment = TextAnchor::MiddleRight; }},
        {"text wrap", [&] { clock.wrap = false; }},
        {"text line spacing", [&] { clock.lineSpacing = 1.5f; }},
        {"rich text", [&] { clock.richText = false; }},
        {"rect moved", [&] { pictureNode.SetRect(At(120, 700, 200, 200)); }},
        {"rect resized", [&] { pictureNode.SetRect(At(120, 700, 220, 200)); }},
        {"image colour",
         [&] {
             picture.color = Color{1, 1, 1, 0.5f};
         }},
        {"sprite swapped", [&] { picture.sprite = other; }},
        {"button tint", [&] { button.interactable = false; }},
        {"fill amount", [&] { bar.SetFillAmount(0.55f); }},
        {"fill origin", [&] { bar.fillOrigin = 1; }},
        {"fill direction", [&] { bar.fillClockwise = false; }},
        {"fill method", [&] { bar.fillMethod = Image::FillMethod::Radial360; }},
        {"ring value", [&] { ring.SetValue(41); }},
        {"bar value", [&] { bars.SetValue(0, 1, 21); }},
        {"radar value", [&] { radar.SetValue(0, 51); }},
        {"node shown", [&] { hidden_->SetActive(true); }},
        {"node hidden", [&] { hidden_->SetActive(false); }},
    };
    // Each kind that draws into its rect, moved alone and then resized alone.
    const std::pair<const char*, Node*> placed[] = {
        {"label", label_},           {"filled bar", &barNode},    {"ring chart", &ringNode}, {"bar chart", &barsNode},
        {"radar chart", &radarNode}, {"input field", &fieldNode}, {"slider", &sliderNode}};
    for (const auto& [kind, node] : placed) {
        RectSpec moved = node->rect();
        moved.offsetMin.x += 20;
        moved.offsetMax.x += 20;
        // Built on the moved rect, so the second case changes the size alone. The label goes from
        // x 100..900 to 120..920, then to 120..940 with its height up from 100 to 120.
        RectSpec resized = moved;
        resized.offsetMax.x += 20;
        resized.offsetMax.y += 20;
        // Captured by value, since these locals are gone by the time the case runs.
        cases.push_back({std::string(kind) + " moved", [node, moved] { node->SetRect(moved); }});
        cases.push_back({std::string(kind) + " resized", [node, resized] { node->SetRect(resized); }});
    }
    for (const auto& c : cases) {
        int64_t before = presents();
        MainThread::Post(c.set);
        Play(500);
        EXPECT_EQ(presents(), before + 1) << c.what;
        before = presents();
        // The same setter once more: the posted work still wakes the loop, but the value is
        // already there, so the present count must stay put.
        MainThread::Post(c.set);
        Play(500);
        EXPECT_EQ(presents(), before) << c.what << " set again";
    }
}

TEST_F(IdleFrames, ATweenDrawsEveryFrameWhileItRunsThenStops) {
    Image* image = hidden_->GetComponent<Image>();
    hidden_->SetActive(true);
    Tween::Float(
        *image, 0, 1, 0.5f, [image](float a) { image->color.a = a; }, Ease::Linear);
    // Twice the tween's half second, so its end falls inside this stretch and the count taken
    // afterwards is final.
    Play(1000);
    // About 500 / 16 frames of the tween, its first and the show.
    EXPECT_GE(presents(), 30);
    EXPECT_LE(presents(), 35);
    const int64_t after = presents();
    Play(2000);
    EXPECT_EQ(presents(), after);
}

TEST_F(IdleFrames, AFocusedCaretBlinksTwiceASecondAndNothingElseDraws) {
    Node& field = SceneManager::Root().AddChild("Name");
    field.SetRect(At(100, 600, 800, 100));
    field.AddComponent<Image>();
    auto& input = field.AddComponent<InputField>();
    input.SetText("漫画");
    input.Focus();
    // The draw that brings in the new field is taken here, ahead of the count, so what follows
    // counts caret turns alone.
    clock_.Set(100);
    app_->Frame();
    const int64_t before = presents();
    const int frames = Play(2000);  // 0.1 s .. 2.1 s: the caret turns at 0.5, 1, 1.5 and 2
    EXPECT_EQ(presents(), before + 4);
    EXPECT_LE(frames, 9);  // each turn and the frame after it, and the settling of the focus
}

TEST_F(IdleFrames, AnAnimationWakesTheLoopForEachOfItsFrames) {
    hidden_->SetActive(true);
    auto& anim = hidden_->AddComponent<Animator>();
    // The two pictures differ in colour, so every step of the clip changes the screen. At 4 frames
    // a second they last half a second, so the clip has to repeat to fill the two seconds
    // measured.
    anim.AddClip("ring", {SolidSprite(4, 4, 0xff0000ff), SolidSprite(4, 4, 0x0000ffff)}, 4, true);
    anim.Play("ring");
    Play(100);
    const int64_t before = presents();
    Play(2000);  // four frames a second
    // Two seconds at four frames a second make 8 steps; one either way allows for where the steps
    // fall against the ends of the stretch.
    EXPECT_GE(presents() - before, 7);
    EXPECT_LE(presents() - before, 9);
}

TEST_F(IdleFrames, ATimerDueIn300MsWakesTheLoopOnTimeAndKeepsItsPace) {
    Play(100);  // settled after the first draw
    auto& timers = TimerService::Instance();
    std::vector<int64_t> ticks;
    auto id = timers.Create([&] { ticks.push_back(clock_.NowMs()); });
    const int64_t start = clock_.NowMs();
    timers.Start(id, 1000, 300);
    EXPECT_EQ(app_->IdleMs(App::kMaxIdleMs), 300);
    // Stops 1 ms short of the deadline: the wake lies past the end, so Play leaves without a frame
    // for it. The following Play(1) ends exactly on it and runs the tick.
    Play(299);
    EXPECT_TRUE(ticks.empty());
    Play(1);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], start + 300);
    Play(10000);
    // The tick at 300 ms and ten more, 1000 ms apart. Each is checked against the start and not
    // against the tick before, so a drift of even 1 ms would show.
    ASSERT_EQ(ticks.size(), 11u);
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], start + 300 + 1000 * static_cast<int64_t>(i));
    EXPECT_EQ(presents(), 1);  // ticks that change nothing draw nothing
}

TEST_F(IdleFrames, WorkPostedFromAnotherThreadWakesTheLoop) {
    int wakes = 0;
    MainThread::SetWaker([&] { ++wakes; });
    bool ran = false;
    // The join comes before wakes and ran are used again here, so plain variables are enough
    // although another thread posts the work.
    std::thread([&] { MainThread::Post([&] { ran = true; }); }).join();
    // The waker refers to the local wakes, so it must be taken out before this function returns.
    MainThread::SetWaker({});
    EXPECT_EQ(wakes, 1);
    // Work is waiting, so the loop may not sleep at all; the next frame runs it.
    EXPECT_EQ(app_->IdleMs(App::kMaxIdleMs), 0);
    app_->Frame();
    EXPECT_TRUE(ran);
}

TEST_F(IdleFrames, TheFrameKeptAfterSkippedDrawsIsThePictureAFullDrawMakes) {
    label_->GetComponent<Text>()->SetText("连载中");
    hidden_->SetActive(true);
    Play(100);
    for (int i = 0; i < 3; ++i) app_->Frame();  // nothing changed: not drawn
    // A new presenter has no earlier frame to keep, so it has to draw the whole scene. Its size
    // must match out_, or SamePixels fails before it looks at a pixel.
    OffscreenPresenter fresh(360, 640);
    ASSERT_TRUE(fresh.Present(SceneManager::World()));
    EXPECT_TRUE(SamePixels(out_.surface(), fresh.surface()));
}

}  // namespace
}  // namespace engine::render
