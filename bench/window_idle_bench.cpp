// The game in a real window on the real clock, sitting still: 10 s of the main
// menu, then a new game and 10 s of the hub with its clock running. Reports
// the share of one core used, the frames presented, the threads and the peak
// resident memory. The "always_draw" run is the loop as it used to be (every
// frame drawn and presented at 60 a second by the GL renderer) for the ratio
// in one run. Needs a display: bench/window_idle.sh runs it under Xvfb, one
// process a run so threads and memory are each run's own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/WindowPresenter.h"
#include "engine/save/AppData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/WidgetAccess.h"
#include "engine/time/TimerService.h"
#include "game/shell/GameTimer.h"

namespace {

using engine::App;
using engine::SceneManager;
using engine::render::WindowPresenter;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status in kB ("VmHWM", "Threads").
long Status(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

struct Phase {
    double cpuShare = 0;
    int64_t presents = 0;
    int64_t frames = 0;
};

class StillWindow {
public:
    StillWindow(bool alwaysDraw) : window_(Options(alwaysDraw)), alwaysDraw_(alwaysDraw) {}
    bool ok() const { return window_.ok(); }

    // Plays on until `done` holds (checked ten times a second) or `limitMs` passes.
    bool PlayUntil(const std::function<bool()>& done, int64_t limitMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!done() && std::chrono::steady_clock::now() < end) Play(100);
        return done();
    }
    // Plays `ms` of real time and tells what it cost.
    Phase Play(int64_t ms) {
        App app;
        app.SetPresenter(&window_);
        engine::App::FrameCallbackId redraw = 0;
        if (alwaysDraw_) redraw = App::AddFrameCallback([this] { window_.Invalidate(); }, [] { return true; });
        auto& timers = engine::TimerService::Instance();
        auto stop = timers.Create([&app] { app.Quit(); });
        timers.Start(stop, ms, ms);
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        app.Run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = CpuSeconds() - cpu0;
        timers.Remove(stop);
        if (alwaysDraw_) App::RemoveFrameCallback(redraw);
        app.SetPresenter(nullptr);
        return {wall > 0 ? cpu / wall * 100 : 0, app.presentCount(), app.frameCount()};
    }

private:
    static WindowPresenter::Options Options(bool alwaysDraw) {
        WindowPresenter::Options o;
        o.width = 540;
        o.height = 960;
        o.renderer = alwaysDraw ? WindowPresenter::Renderer::Accelerated : WindowPresenter::Renderer::Auto;
        return o;
    }
    WindowPresenter window_;
    bool alwaysDraw_;
};

bool Click(const std::string& name) {
    engine::Node* n = SceneManager::Find(name, engine::FindMode::Shown);
    return n && engine::testing::ClickButton(*n);
}

void StillScreens(benchmark::State& state, bool alwaysDraw) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run bench/window_idle.sh)");
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / ("cc-window-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::AppData::SetRoot(data);
    engine::MainThread::MarkCurrent();
    for (auto _ : state) {
        StillWindow w(alwaysDraw);
        if (!w.ok() || !SceneManager::LoadNow("Load")) {
            state.SkipWithError("no window or no first scene");
            break;
        }
        if (!w.PlayUntil([] { return SceneManager::Current() == "MainMenu"; }, 30000)) {
            state.SkipWithError("the main menu did not come up");
            break;
        }
        w.Play(1000);  // the menu's entrance settles
        const Phase menu = w.Play(10000);
        const long menuPeakKb = Status("VmHWM");
        const long menuThreads = Status("Threads");
        bool hub =
            Click("NewGameButton") && w.PlayUntil([] { return SceneManager::Current() == "CreateGamer"; }, 10000);
        engine::Node* name = hub ? SceneManager::Find("NameInput", engine::FindMode::Shown) : nullptr;
        hub = name && engine::testing::TypeInto(*name, "林小画") && Click("ConfirmButton") &&
              w.PlayUntil([] { return SceneManager::Current() == "GameMain"; }, 10000);
        if (!hub) {
            state.SkipWithError("the hub did not come up");
            break;
        }
        // The hub with its clock running: the time label turns every in-game hour.
        engine::Node* clock = SceneManager::Find("ClockButton", engine::FindMode::Shown);
        auto* timer = clock ? clock->GetComponent<GameTimer>() : nullptr;
        if (!timer || (!timer->IsStartTimer() && !Click("ClockButton"))) {
            state.SkipWithError("no clock in the hub");
            break;
        }
        w.Play(1000);
        const Phase main = w.Play(10000);
        state.counters["menu_cpu_pct"] = menu.cpuShare;
        state.counters["menu_presents"] = static_cast<double>(menu.presents);
        state.counters["menu_frames"] = static_cast<double>(menu.frames);
        state.counters["menu_peak_MB"] = static_cast<double>(menuPeakKb) / 1024;
        state.counters["menu_threads"] = static_cast<double>(menuThreads);
        state.counters["hub_cpu_pct"] = main.cpuShare;
        state.counters["hub_presents"] = static_cast<double>(main.presents);
        state.counters["hub_frames"] = static_cast<double>(main.frames);
        state.counters["hub_threads"] = static_cast<double>(Status("Threads"));
        state.counters["peak_MB"] = static_cast<double>(Status("VmHWM")) / 1024;
        engine::ResetWorld();
    }
    std::filesystem::remove_all(data);
}

void BM_StillScreens(benchmark::State& state) { StillScreens(state, false); }
void BM_StillScreensAlwaysDraw(benchmark::State& state) { StillScreens(state, true); }
BENCHMARK(BM_StillScreens)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_StillScreensAlwaysDraw)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
