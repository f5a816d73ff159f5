#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class Clock;
class Presenter;

// The frame loop. One frame at the engine clock's time:
//  1. posted main-thread work, 2. due timer ticks, 3. due routines,
//  4. Start/Update of shown components, 5. per-frame callbacks (tweens,
//  animators), 6. end-of-frame destroys and the scene switch, 7. the
//  presenter draws. Headless there is no presenter.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void SetPresenter(Presenter* presenter) { presenter_ = presenter; }
    Presenter* presenter() const { return presenter_; }

    // One frame at NowMs() (events are pumped first when there is a presenter).
    // Returns false once the presenter reported quit or Quit() was called.
    bool Frame();
    // Frames at about 60 a second on the current clock until quit.
    int Run();
    void Quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    int64_t frameCount() const { return frames_; }
    int64_t lastFrameMs() const { return lastFrameMs_; }

    // Per-frame work outside the component tree (tweens, animators). The
    // optional `wantsFrames` tells a test driver that frames are needed right
    // now (e.g. a tween is running), so it steps at the frame cadence.
    using FrameCallbackId = uint64_t;
    static FrameCallbackId AddFrameCallback(std::function<void()> onFrame, std::function<bool()> wantsFrames = {});
    static void RemoveFrameCallback(FrameCallbackId id);
    static bool AnyWantsFrames();

    // Anything for this instant still pending (posts, a scene switch).
    static bool WorkPending();

    static constexpr int64_t kFrameMs = 16;

private:
    void RunFrame();

    Presenter* presenter_ = nullptr;
    bool quit_ = false;
    int64_t frames_ = 0;
    int64_t lastFrameMs_ = 0;
};

// Phase 4 alone: Start then Update on every shown component of the world.
void UpdateComponents();

// Drops every scene and survivor, routine, timer and posted action: a clean
// world for the next test or run.
void ResetWorld();

}  // namespace engine
