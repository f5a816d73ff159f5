/*
 * Drives App frame by frame, and once through Run, to pin the order of work in a frame, the
 * handling of frame callbacks and the way a presenter ends the loop. In the order test, each kind
 * of work adds a word to a shared list that is compared as a whole. CountingPresenter replaces a
 * window, and the fixture's clock supplies the time.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/app/Presenter.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/time/TimerService.h"

using engine::App;
using Lines = std::vector<std::string>;

namespace {

struct Updater : engine::Component {
    void Update() override { scenetest::Calls().push_back("update"); }
};

engine::Routine Waits() {
    co_await engine::Wait(0.1);
    scenetest::Calls().push_back("routine");
}

struct CountingPresenter : engine::Presenter {
    int pumps = 0;
    int presents = 0;
    int quitAfter = 1000;
    engine::Node* presented = nullptr;
    // Counts first, then compares: with quitAfter at 3, pumps 1 to 3 return true and the fourth
    // returns false, which allows three presents.
    bool PumpEvents() override { return ++pumps <= quitAfter; }
    bool Present(engine::Node& root) override {
        ++presents;
        presented = &root;
        scenetest::Calls().push_back("present");
        return true;
    }
    void WaitForInput(int64_t) override {}
};

class Frames : public scenetest::SceneTest {
protected:
    // Callbacks are registered through static App functions and capture locals of the test by
    // reference, so one must not outlive its test. An id of 0 means that there is nothing to
    // remove.
    void TearDown() override {
        if (callback) App::RemoveFrameCallback(callback);
        SceneTest::TearDown();
    }
    App::FrameCallbackId callback = 0;
};

TEST_F(Frames, OneFrameRunsEveryPhaseInOrder) {
    Lines& log = scenetest::Calls();
    auto& host = engine::SceneManager::Root().AddChild("Host").AddComponent<Updater>();
    host.StartRoutine(Waits());
    auto t = engine::TimerService::Instance().Create([&] { log.push_back("timer"); });
    engine::TimerService::Instance().Start(t, 1000, 100);
    engine::MainThread::Post([&] { log.push_back("post"); });
    callback = App::AddFrameCallback([&] { log.push_back("animate"); });
    CountingPresenter presenter;
    app.SetPresenter(&presenter);
    // The routine's wait of 0.1 seconds is over at 100 ms, so it resumes within this frame.
    clock.Set(100);
    EXPECT_TRUE(app.Frame());
    EXPECT_EQ(log, (Lines{"post", "timer", "routine", "update", "animate", "present"}));
    EXPECT_EQ(presenter.presented, &engine::SceneManager::World());
    EXPECT_EQ(app.lastFrameMs(), 100);
    // The presenter is a local object, so App must let go of it before it is destroyed.
    app.SetPresenter(nullptr);
}

TEST_F(Frames, ARemovedFrameCallbackStopsAndWantsFramesIsAsked) {
    int runs = 0;
    bool busy = true;
    callback = App::AddFrameCallback([&] { ++runs; }, [&] { return busy; });
    EXPECT_TRUE(App::AnyWantsFrames());
    busy = false;
    EXPECT_FALSE(App::AnyWantsFrames());
    FrameAt(0);
    App::RemoveFrameCallback(callback);
    // Tells TearDown that the callback is already gone.
    callback = 0;
    FrameAt(16);
    EXPECT_EQ(runs, 1);
}

TEST_F(Frames, AThrowingFrameCallbackIsLoggedAndOthersRun) {
    engine::LogCapture capture;
    int runs = 0;
    // Registered ahead of the counter, so the count shows that the exception did not stop the
    // callbacks after it.
    auto bad = App::AddFrameCallback([] { throw std::runtime_error("animator broke"); });
    callback = App::AddFrameCallback([&] { ++runs; });
    FrameAt(0);
    App::RemoveFrameCallback(bad);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "animator broke"));
}

TEST_F(Frames, ThePresenterEndsTheLoopOnQuit) {
    CountingPresenter presenter;
    presenter.quitAfter = 3;
    app.SetPresenter(&presenter);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(presenter.presents, 3);
    EXPECT_TRUE(app.quitting());
    EXPECT_FALSE(app.Frame());
    app.SetPresenter(nullptr);
}

}  // namespace
