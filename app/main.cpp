/*
 * Parses the command line, applies the path overrides, then runs either the headless screenshot or
 * the real window, both starting from the same scene. The exit code is 2 for a bad command line
 * and 1 when a scene, screenshot or window fails.
 */
#include <cstdio>

#include "app/Options.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/FontLocator.h"
#include "engine/render/WindowPresenter.h"
#include "engine/res/Resources.h"
#include "engine/save/AppData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

namespace {

constexpr const char* kFirstScene = "Login";

// Plays the first scene headless on a manual clock for `afterMs` of game
// time and writes the frame to a PNG: how we look at screens without a window.
int RunScreenshot(const Options& o) {
    // Needs `o.screenshot` to be set, which main checks before calling. The window size and
    // renderer options are not used on this path.
    engine::testing::Driver driver;
    if (!driver.load(kFirstScene)) {
        engine::Log::Error(std::string("Could not load the first scene: ") + kFirstScene);
        return 1;
    }
    driver.advance(o.afterMs);
    if (!driver.screenshot(o.screenshot->string())) {
        engine::Log::Error("Could not write the screenshot: " + o.screenshot->string());
        return 1;
    }
    engine::Log::Info("Screenshot written: " + o.screenshot->string());
    return 0;
}

int RunWindow(const Options& o);

}  // namespace

int main(int argc, char** argv) {
    Options o = Options::Parse(argc, argv);
    // Help is tested before errors, so "--help --bogus" prints the usage and returns 0.
    if (o.help) {
        std::fputs(Options::Usage(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "comic-career: %s\n%s", o.error.c_str(), Options::Usage());
        return 2;
    }
    engine::MainThread::MarkCurrent();
    // The overrides are set before either run starts, so they are in place when the first scene
    // loads.
    if (o.dataDir) engine::AppData::SetRoot(*o.dataDir);
    if (o.assetsDir) engine::Resources::SetRoot(*o.assetsDir);
    if (o.font) engine::render::FontLocator::SetOverride(*o.font);

    if (o.screenshot) return RunScreenshot(o);
    return RunWindow(o);
}

namespace {

// Plays in a portrait window on the real clock until the player closes it.
int RunWindow(const Options& o) {
    engine::render::WindowPresenter::Options wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    using Renderer = engine::render::WindowPresenter::Renderer;
    // Parse stores only three words, so the last branch means "auto".
    wo.renderer = o.renderer == "software"      ? Renderer::Software
                  : o.renderer == "accelerated" ? Renderer::Accelerated
                                                : Renderer::Auto;
    engine::render::WindowPresenter window(wo);
    if (!window.ok()) {
        engine::Log::Error("Could not open the game window.");
        return 1;
    }
    // Declared after `window` so that it is destroyed first: the app is handed a pointer to the
    // window, which must outlive it.
    engine::App app;
    app.SetPresenter(&window);
    if (!engine::SceneManager::LoadNow(kFirstScene)) {
        engine::Log::Error(std::string("Could not load the first scene: ") + kFirstScene);
        return 1;
    }
    return app.Run();
}

}  // namespace
