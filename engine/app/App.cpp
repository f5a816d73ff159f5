/*
 * Runs the engine frame by frame and works out how long to sleep in between. Run calls Frame,
 * which pumps the presenter, steps the world in RunFrame and presents the result; IdleMs then
 * turns pending work and the earliest due time into a wait. Per-frame callbacks sit in one
 * process-wide list, which RunFrame walks and IdleMs queries for their next change.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/app/Presenter.h"
#include "engine/core/MainThread.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"

namespace engine {

namespace {
struct FrameCallback {
    App::FrameCallbackId id;
    std::function<void()> onFrame;
    std::function<bool()> wantsFrames;
    std::function<std::optional<int64_t>()> nextChangeMs;
    bool removed = false;
};
struct Callbacks {
    std::vector<FrameCallback> list;
    App::FrameCallbackId next = 1;
    int running = 0;
};
// Never deleted, so the list is still there for static destructors that remove a callback.
Callbacks& CB() {
    static Callbacks* c = new Callbacks;  // registered from static initialisers
    return *c;
}

// Walks by index up to the size at the start: a callback added during the pass first runs on the
// next one, and one removed before its turn is skipped.
void RunFrameCallbacks() {
    auto& cb = CB();
    ++cb.running;
    std::size_t count = cb.list.size();
    for (std::size_t i = 0; i < count && i < cb.list.size(); ++i) {
        if (cb.list[i].removed) continue;
        auto fn = cb.list[i].onFrame;  // the list may grow while it runs
        RunGuarded("A frame callback", fn);
    }
    --cb.running;
    if (cb.running == 0)
        cb.list.erase(std::remove_if(cb.list.begin(), cb.list.end(), [](const auto& f) { return f.removed; }),
                      cb.list.end());
}
}  // namespace

App::App() { MainThread::MarkCurrent(); }
App::~App() = default;

App::FrameCallbackId App::AddFrameCallback(std::function<void()> onFrame, std::function<bool()> wantsFrames,
                                           std::function<std::optional<int64_t>()> nextChangeMs) {
    auto& cb = CB();
    FrameCallbackId id = cb.next++;
    cb.list.push_back({id, std::move(onFrame), std::move(wantsFrames), std::move(nextChangeMs)});
    return id;
}

// During a pass this only marks the entry, since erasing would shift the indices being walked; the
// outermost pass erases it on the way out.
void App::RemoveFrameCallback(FrameCallbackId id) {
    auto& cb = CB();
    for (auto& f : cb.list)
        if (f.id == id) f.removed = true;
    if (cb.running == 0)
        cb.list.erase(std::remove_if(cb.list.begin(), cb.list.end(), [](const auto& f) { return f.removed; }),
                      cb.list.end());
}

bool App::AnyWantsFrames() {
    for (const auto& f : CB().list)
        if (!f.removed && f.wantsFrames && f.wantsFrames()) return true;
    return RoutineRunner::Instance().WantsNextFrame();
}

std::optional<int64_t> App::NextCallbackChangeMs() {
    std::optional<int64_t> next;
    for (const auto& f : CB().list) {
        if (f.removed || !f.nextChangeMs) continue;
        if (auto t = f.nextChangeMs(); t && (!next || *t < *next)) next = t;
    }
    return next;
}

bool App::WorkPending() {
    return MainThread::Pending() > 0 || SceneManager::HasPendingLoad() || Node::PendingDestroyCount() > 0;
}

void App::RunFrame() {
    // One clock reading serves timers and routines, so both judge what is due at the same instant.
    int64_t now = NowMs();
    lastFrameMs_ = now;
    ++frames_;
    {
        Node::FrameGuard guard;  // nothing is freed under the passes below
        MainThread::Drain();
        TimerService::Instance().RunDue(now);
        RoutineRunner::Instance().ResumeDue(now);
        UpdateComponents();
        RunFrameCallbacks();
    }
    Node::FlushDestroyed();
    SceneManager::ProcessPendingLoad();
    // The scene switch may queue destroys of its own; left here they would make WorkPending true
    // and bring on another frame at once.
    Node::FlushDestroyed();
}

bool App::Frame() {
    if (quit_) return false;
    if (presenter_ && !presenter_->PumpEvents()) {
        quit_ = true;
        return false;
    }
    RunFrame();
    lastPresented_ = presenter_ && presenter_->Present(SceneManager::World());
    if (lastPresented_) ++presents_;
    return !quit_;
}

// With the last frame at 1000, now 1005, cap 1000 and a timer due at 1200, this returns 195, or 11
// if that frame was presented, as 1000 + 16 comes first.
int64_t App::IdleMs(int64_t cap) const {
    const int64_t now = NowMs();
    if (WorkPending()) return 0;
    int64_t due = now + std::max<int64_t>(0, cap);
    auto take = [&due](std::optional<int64_t> t) {
        if (t) due = std::min(due, *t);
    };
    take(TimerService::Instance().NextDue());
    take(RoutineRunner::Instance().NextDue());
    take(NextCallbackChangeMs());
    if (presenter_) take(presenter_->NextRedrawMs());
    // Frames while something moves every frame, and one more after a change:
    // an Update that reacts to it gets its frame.
    if (lastPresented_ || AnyWantsFrames()) due = std::min(due, lastFrameMs_ + kFrameMs);
    return std::max<int64_t>(0, due - now);
}

int App::Run() {
    while (Frame()) {
        // No two frames within one frame time: input that comes sooner waits its turn.
        if (int64_t rest = lastFrameMs_ + kFrameMs - NowMs(); rest > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(rest));
        const int64_t idle = IdleMs(kMaxIdleMs);
        if (idle <= 0) continue;
        if (presenter_) presenter_->WaitForInput(idle);
        else std::this_thread::sleep_for(std::chrono::milliseconds(idle));
    }
    return 0;
}

// Scenes go first, so timers, routines or posts that their teardown adds are dropped by the later
// clears. Registered frame callbacks stay.
void ResetWorld() {
    SceneManager::Reset();
    RoutineRunner::Instance().Clear();
    TimerService::Instance().Clear();
    MainThread::Clear();
}

}  // namespace engine
