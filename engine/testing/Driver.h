#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine::testing {

// Plays real scenes headless on a manual clock. Objects are found by name in
// the loaded scenes, depth-first, shown ones first.
class Driver {
public:
    // Installs a manual clock at 0 and starts from an empty world.
    Driver();
    // Restores the real clock and clears the world, timers, routines and posts.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Loads the scene now and runs one frame. False when the layout is
    // missing or malformed (logged).
    bool load(const std::string& sceneName);
    // Clicks the button on that object (runs its listeners when it is
    // interactable and shown), then runs one frame. False when there is none.
    bool click(const std::string& objectName);
    // Types into the input field and ends the edit, then runs one frame.
    bool type(const std::string& objectName, const std::string& text);
    // Moves game time forward, running a frame at every due instant in order
    // (timers, routine deadlines, and every 16 ms while something needs
    // frames), and a last one at the end.
    void advance(int64_t ms);
    // Runs one frame now.
    void frame();

    // The text of the label (or input field) on that object or, failing that,
    // of the first label below it. "" when there is none.
    std::string text(const std::string& objectName);
    bool shown(const std::string& objectName);
    Node* find(const std::string& objectName);
    // Draws the world offscreen into a PNG. False when it could not.
    bool screenshot(const std::string& path, int width = 1080, int height = 1920);

    int64_t now() const { return clock_.NowMs(); }
    App& app() { return *app_; }

private:
    ManualClock clock_;
    std::unique_ptr<App> app_;
};

}  // namespace engine::testing
