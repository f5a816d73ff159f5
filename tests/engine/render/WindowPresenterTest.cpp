#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/WindowPresenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine::render {
namespace {

// The software renderer: the GL drivers behind an accelerated one keep
// allocations of their own that the leak checker would report.
WindowPresenter::Options Software() {
    WindowPresenter::Options o;
    o.renderer = WindowPresenter::Renderer::Software;
    return o;
}

// Runs with the offscreen video driver: a real SDL window without a display.
TEST(WindowPresenter, OpensAPortraitWindowAndClosesOnQuit) {
    WindowPresenter window(Software());
    ASSERT_TRUE(window.ok());
    // The first window fits the display's usable area, in the canvas's shape.
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0, fitW = 0, fitH = 0;
    WindowPresenter::FitFirstWindow(usable.w, usable.h, fitW, fitH);
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, fitW);
    EXPECT_EQ(h, fitH);
    EXPECT_TRUE(window.software());
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
    SceneManager::Reset();
    Node& world = SceneManager::World();
    window.Present(world);
    EXPECT_TRUE(window.PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PumpEvents());
}

TEST(WindowPresenter, TheFirstWindowIsTheLargestPortraitThatFitsUpTo540x960) {
    struct Case {
        int usableW, usableH, w, h;
    };
    for (const Case& c : std::vector<Case>{{1920, 1040, 540, 960},  // room to spare: the default
                                           {1366, 728, 409, 728},   // a low laptop screen
                                           {1024, 768, 432, 768},
                                           {400, 1200, 400, 711},  // narrow: the width decides
                                           {0, 0, 540, 960}}) {    // unknown display
        int w = 0, h = 0;
        WindowPresenter::FitFirstWindow(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    }
    // Asked for a size, the window takes it.
    WindowPresenter::Options o = Software();
    o.width = 720;
    o.height = 1280;
    WindowPresenter window(o);
    ASSERT_TRUE(window.ok());
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
}

TEST(WindowPresenter, AFingerTapOnAButtonClicksIt) {
    WindowPresenter window(Software());
    ASSERT_TRUE(window.ok());
    SceneManager::Reset();
    Node& b = SceneManager::Root().AddChild("Go");
    RectSpec r;
    r.anchorMin = r.anchorMax = {0, 0};
    r.offsetMax = {540, 960};  // the top-left quarter of the canvas
    b.SetRect(r);
    b.AddComponent<Image>();
    int clicks = 0;
    b.AddComponent<Button>().AddListener([&] { ++clicks; });
    window.Present(SceneManager::World());
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = 0.25f;
        e.tfinger.y = 0.25f;
        SDL_PushEvent(&e);
    }
    window.PumpEvents();
    EXPECT_EQ(clicks, 1);
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine::render
