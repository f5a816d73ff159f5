/*
 * Runs coroutines on a host component and checks when RoutineRunner resumes, ends or refuses them.
 * The tests move time themselves: clock.Set or FrameAt gives a time in milliseconds, while Wait
 * takes seconds. Routines write into Steps(), so the order and time of the resumptions can be
 * compared exactly. A routine depends on its host being shown and alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"

using engine::Node;
using engine::Routine;
using engine::RoutineRunner;

namespace {

// Uses the fixture's call list under another name, so routine steps and component callbacks would
// land in the same place.
std::vector<std::string>& Steps() { return scenetest::Calls(); }

// Records before it waits, so the first step shows at the start and "done" comes after the last
// wait.
Routine Fill(int steps, double seconds) {
    for (int i = 0; i < steps; ++i) {
        Steps().push_back("step " + std::to_string(i) + " at " + std::to_string(engine::NowMs()));
        co_await engine::Wait(seconds);
    }
    Steps().push_back("done at " + std::to_string(engine::NowMs()));
}

// Throws after a wait, so the error comes up while a frame resumes the routine and not inside
// StartRoutine.
Routine FailAfterOne() {
    Steps().push_back("before");
    co_await engine::Wait(0.1);
    throw std::runtime_error("routine broke");
}

Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
        Steps().push_back("frame at " + std::to_string(engine::NowMs()));
        co_await engine::NextFrame();
    }
}

struct Host : engine::Component {};

class Routines : public scenetest::SceneTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because the next line needs a scene root to add to.
        SceneTest::SetUp();
        host = &engine::SceneManager::Root().AddChild("Host").AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(Routines, FirstStepAtOnceThenOnTheFirstFrameAtOrAfterTheDeadline) {
    clock.Set(1000);
    host->StartRoutine(Fill(3, 0.5));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"step 0 at 1000"}));
    EXPECT_EQ(RoutineRunner::Instance().NextDue(), 1500);
    FrameAt(1499);
    EXPECT_EQ(Steps().size(), 1u);
    // The deadline was 1500, but the new wait starts at 1516 and ends at 2016. That is why the
    // frame at 2000 does nothing.
    FrameAt(1516);  // late frames resume late; the next wait counts from then
    FrameAt(2000);
    FrameAt(2016);
    FrameAt(5000);
    EXPECT_EQ(Steps(),
              (std::vector<std::string>{"step 0 at 1000", "step 1 at 1516", "step 2 at 2016", "done at 5000"}));
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

TEST_F(Routines, EndsWhenTheHostIsHiddenOrDestroyed) {
    host->StartRoutine(Fill(5, 0.1));
    host->node()->SetActive(false);
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
    // Showing the host again must not revive a routine that hiding has ended.
    host->node()->SetActive(true);
    FrameAt(1000);
    EXPECT_EQ(Steps().size(), 1u);  // it does not come back

    Steps().clear();
    host->StartRoutine(Fill(5, 0.1));
    host->node()->Destroy();
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
    FrameAt(2000);
    EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(Routines, HidingAnAncestorEndsItToo) {
    Node& panel = engine::SceneManager::Root().AddChild("Panel");
    auto& inner = panel.AddChild("Inner").AddComponent<Host>();
    inner.StartRoutine(Fill(5, 0.1));
    host->StartRoutine(Fill(5, 0.1));
    panel.SetActive(false);
    EXPECT_EQ(RoutineRunner::Instance().CountFor(inner), 0u);
    EXPECT_EQ(RoutineRunner::Instance().CountFor(*host), 1u);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
    engine::LogCapture log;
    host->StartRoutine(FailAfterOne());
    host->StartRoutine(Fill(2, 0.2));
    // The failing routine is due at 100 and Fill at 200, so Fill's later steps prove that the
    // error did not stop the runner.
    FrameAt(100);
    FrameAt(200);
    FrameAt(400);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Host\""));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"before", "step 0 at 0", "step 1 at 200", "done at 400"}));
}

TEST_F(Routines, AnErrorInTheFirstStepStaysInsideTheStartCall) {
    engine::LogCapture log;
    auto broken = []() -> Routine {
        throw std::runtime_error("no texture");
        // Never reached, but a co_return makes the lambda a coroutine. Without it the exception
        // would come from calling broken(), before StartRoutine is entered.
        co_return;
    };
    EXPECT_NO_THROW(host->StartRoutine(broken()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no texture"));
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

TEST_F(Routines, ASingleStepRoutineEndsInsideTheStartCall) {
    bool ran = false;
    // The captures live in the lambda object, not in the coroutine, so once must outlive the
    // routine. Here the routine ends inside StartRoutine.
    auto once = [&]() -> Routine {
        ran = true;
        co_return;
    };
    host->StartRoutine(once());
    EXPECT_TRUE(ran);
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

TEST_F(Routines, NotStartedOnAHiddenHost) {
    engine::LogCapture log;
    host->node()->SetActive(false);
    host->StartRoutine(Fill(2, 0.1));
    // Not even the first step is recorded, so calling Fill creates the routine without running its
    // body.
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not started"));
}

TEST_F(Routines, NextFrameResumesEveryFrameAndAsksForFrames) {
    host->StartRoutine(EveryFrame(3));
    EXPECT_TRUE(RoutineRunner::Instance().WantsNextFrame());
    EXPECT_TRUE(engine::App::AnyWantsFrames());
    FrameAt(16);
    FrameAt(32);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"frame at 0", "frame at 16", "frame at 32"}));
    // The third wait ends here; the loop is over, so nothing is recorded and no further frame is
    // wanted.
    FrameAt(48);
    EXPECT_FALSE(RoutineRunner::Instance().WantsNextFrame());
}

TEST_F(Routines, HidingItsOwnHostFromAStepIsSafe) {
    // The host is passed as a parameter because a coroutine keeps its parameters in its own frame.
    auto hideSelf = [](Host* h) -> Routine {
        co_await engine::Wait(0.1);
        Steps().push_back("hiding");
        // Ends the routine while it is still running. The code goes on to its next co_await, so
        // "after hide" is recorded and "never" is not.
        h->node()->SetActive(false);
        Steps().push_back("after hide");
        co_await engine::Wait(0.1);
        Steps().push_back("never");
    };
    host->StartRoutine(hideSelf(host));
    FrameAt(100);
    // Past the second wait's deadline of 200, so a routine that was still alive would show itself.
    FrameAt(300);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"hiding", "after hide"}));
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

TEST_F(Routines, StopAllRoutinesStopsOnlyThatHost) {
    auto& other = engine::SceneManager::Root().AddChild("Other").AddComponent<Host>();
    host->StartRoutine(Fill(3, 0.1));
    other.StartRoutine(Fill(3, 0.1));
    host->StopAllRoutines();
    EXPECT_EQ(RoutineRunner::Instance().CountFor(*host), 0u);
    EXPECT_EQ(RoutineRunner::Instance().CountFor(other), 1u);
}

}  // namespace
