#include <gtest/gtest.h>

#include <SDL.h>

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
    o.software = true;
    return o;
}

// Runs with the offscreen video driver: a real SDL window without a display.
TEST(WindowPresenter, OpensAPortraitWindowAndClosesOnQuit) {
    WindowPresenter window(Software());
    ASSERT_TRUE(window.ok());
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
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
