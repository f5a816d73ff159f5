#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Clock;
class Presenter;

// The frame loop. One frame at the engine clock's time:
//  1. posted main-thread work, 2. due timer ticks, 3. due routines,
//  4. Start/Update of shown components, 5. per-frame callbacks (tweens,
//  animators), 6. end-of-frame destroys and the scene switch, 7. the
//  presenter draws, when the picture changed. Headless there is no presenter.
// Run() sleeps between frames until there is work: input, a due timer or
// routine, a running tween or animation, a posted action, a caret blink.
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
    // Frames on the current clock until quit: at most about 60 a second,
    // and none while nothing is due.
    int Run();
    // How long the loop may sleep after the last frame before the next one is
    // due (0: at once), at most `cap`.
    int64_t IdleMs(int64_t cap) const;
    void Quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    int64_t frameCount() const { return frames_; }
    // Frames the presenter drew (a frame that changed nothing draws nothing).
    int64_t presentCount() const { return presents_; }
    int64_t lastFrameMs() const { return lastFrameMs_; }

    // Per-frame work outside the component tree (tweens, animators). The
    // optional `wantsFrames` tells a test driver that frames are needed right
    // now (e.g. a tween is running), so it steps at the frame cadence.
    using FrameCallbackId = uint64_t;
    // `nextChangeMs` tells the idle loop when the work will next change the
    // picture on its own (an animation's next frame), if it will.
    static FrameCallbackId AddFrameCallback(std::function<void()> onFrame, std::function<bool()> wantsFrames = {},
                                            std::function<std::optional<int64_t>()> nextChangeMs = {});
    static void RemoveFrameCallback(FrameCallbackId id);
    static bool AnyWantsFrames();
    static std::optional<int64_t> NextCallbackChangeMs();

    // Anything for this instant still pending (posts, a scene switch).
    static bool WorkPending();

    static constexpr int64_t kFrameMs = 16;
    // The longest sleep of an idle loop: a last resort should some change
    // reach the game without an event.
    static constexpr int64_t kMaxIdleMs = 1000;

private:
    void RunFrame();

    Presenter* presenter_ = nullptr;
    bool quit_ = false;
    int64_t frames_ = 0;
    int64_t presents_ = 0;
    bool lastPresented_ = false;
    int64_t lastFrameMs_ = 0;
};

// Phase 4 alone: Start then Update on every shown component of the world.
void UpdateComponents();

// Drops every scene and survivor, routine, timer and posted action: a clean
// world for the next test or run.
void ResetWorld();

}  // namespace engine
