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
    bool removed = false;
};
struct Callbacks {
    std::vector<FrameCallback> list;
    App::FrameCallbackId next = 1;
    int running = 0;
};
Callbacks& CB() {
    static Callbacks* c = new Callbacks;  // registered from static initialisers
    return *c;
}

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

App::FrameCallbackId App::AddFrameCallback(std::function<void()> onFrame, std::function<bool()> wantsFrames) {
    auto& cb = CB();
    FrameCallbackId id = cb.next++;
    cb.list.push_back({id, std::move(onFrame), std::move(wantsFrames)});
    return id;
}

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

bool App::WorkPending() {
    return MainThread::Pending() > 0 || SceneManager::HasPendingLoad() || Node::PendingDestroyCount() > 0;
}

void App::RunFrame() {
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
    Node::FlushDestroyed();
}

bool App::Frame() {
    if (quit_) return false;
    if (presenter_ && !presenter_->PumpEvents()) {
        quit_ = true;
        return false;
    }
    RunFrame();
    if (presenter_) presenter_->Present(SceneManager::World());
    return !quit_;
}

int App::Run() {
    using namespace std::chrono;
    auto next = steady_clock::now();
    while (Frame()) {
        next += milliseconds(kFrameMs);
        auto now = steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // behind: do not race to catch up
    }
    return 0;
}

void ResetWorld() {
    SceneManager::Reset();
    RoutineRunner::Instance().Clear();
    TimerService::Instance().Clear();
    MainThread::Clear();
}

}  // namespace engine
