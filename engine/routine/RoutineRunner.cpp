/*
 * Drives coroutine routines from a frame loop by keeping their handles in running_ and resuming
 * those whose deadline or next-frame flag is due. The awaiters write that wake-up condition into
 * the coroutine's promise, and ResumeDue, NextDue and WantsNextFrame read it back. Stopping is
 * done in two phases: routines are marked while a step runs, and Sweep destroys them once depth_
 * is back at zero, so a coroutine frame is not freed underneath its own execution.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    double ms = seconds * 1000.0;
    // Every comparison with NaN is false, so the negated test catches it where ms <= 0 would not.
    if (!(ms > 0)) ms = 0;  // NaN and negatives wait for the next frame only
    // The cap keeps the cast to int64_t in range and leaves room to add the clock value.
    if (ms > 9.0e15) ms = 9.0e15;
    // Adding 0.5 rounds to the nearest millisecond: Wait(0.0166) gives 16.6, then 17.1, stored as
    // 17.
    h.promise().resumeAtMs = NowMs() + static_cast<int64_t>(ms + 0.5);
    h.promise().nextFrame = false;
}

RoutineRunner& RoutineRunner::Instance() {
    static RoutineRunner* runner = new RoutineRunner;  // outlives every static node
    return *runner;
}

// Resumes one step; false when the routine is over (finished or failed).
bool RoutineRunner::Step(Running& r) {
    ++depth_;
    // Cleared before resuming, so that after the step the flag tells only what this step awaited.
    r.handle.promise().nextFrame = false;
    r.handle.resume();
    --depth_;
    auto& p = r.handle.promise();
    if (p.error) {
        std::string where = r.host && r.host->node() ? r.host->node()->name() : std::string("?");
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::Error("A routine on \"" + where + "\" failed: " + e.what());
        } catch (...) {
            Log::Error("A routine on \"" + where + "\" failed with an unknown error.");
        }
        return false;
    }
    return !r.handle.done();
}

void RoutineRunner::Start(Component& host, Routine routine) {
    // Release empties the Routine, so its destructor leaves the frame alone and the runner must
    // destroy the handle from here on.
    Running r{&host, routine.Release()};
    if (!r.handle) return;
    // The first step may wait for a clock value set before it suspends.
    r.handle.promise().resumeAtMs = NowMs();
    bool alive = Step(r);
    // During its first step the routine is not yet in running_, so StopAll cannot mark it. This
    // check ends it when that step killed or hid the host.
    if (!alive || !host.alive() || !host.node() || !host.node()->activeInHierarchy()) {
        r.handle.destroy();
        return;
    }
    running_.push_back(r);
    // A stop requested from inside that first step.
    if (stopPending_) Sweep();
}

void RoutineRunner::StopAll(const Component& host) {
    bool any = false;
    for (auto& r : running_)
        if (r.host == &host && !r.stopped) {
            r.stopped = true;
            any = true;
        }
    if (any) {
        stopPending_ = true;
        // Inside a step the marks wait; the Sweep at the end of ResumeDue or Start collects them.
        if (depth_ == 0) Sweep();
    }
}

void RoutineRunner::Sweep() {
    if (depth_ > 0) return;
    stopPending_ = false;
    // The stable partition keeps the surviving routines in the order they were started.
    auto dead = std::stable_partition(running_.begin(), running_.end(), [](const Running& r) { return !r.stopped; });
    std::vector<Running> gone(dead, running_.end());
    running_.erase(dead, running_.end());
    // Destroying a frame runs the destructors of its locals. The entries have left running_ by
    // now, so a destructor that calls back into the runner finds a consistent list.
    for (auto& r : gone) r.handle.destroy();
}

int RoutineRunner::ResumeDue(int64_t nowMs) {
    int steps = 0;
    // Only the routines present now; later ones wait for the next frame.
    std::size_t count = running_.size();
    for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
        Running& r = running_[i];
        if (r.stopped) continue;
        auto& p = r.handle.promise();
        if (!p.nextFrame && p.resumeAtMs > nowMs) continue;
        Running copy = r;  // Step may grow running_ and move the element
        ++steps;
        bool alive = Step(copy);
        // Indexed again because r may dangle after Step. The index still holds, since Sweep
        // removes nothing while depth_ is above zero.
        if (!alive) running_[i].stopped = true;
    }
    Sweep();
    return steps;
}

std::optional<int64_t> RoutineRunner::NextDue() const {
    std::optional<int64_t> best;
    for (const auto& r : running_) {
        // A routine awaiting NextFrame carries an outdated resumeAtMs, so it must not count as a
        // deadline.
        if (r.stopped || r.handle.promise().nextFrame) continue;
        int64_t due = r.handle.promise().resumeAtMs;
        if (!best || due < *best) best = due;
    }
    return best;
}

bool RoutineRunner::WantsNextFrame() const {
    return std::any_of(running_.begin(), running_.end(),
                       [](const Running& r) { return !r.stopped && r.handle.promise().nextFrame; });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.stopped; }));
}

std::size_t RoutineRunner::CountFor(const Component& host) const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(),
                                                  [&](const Running& r) { return !r.stopped && r.host == &host; }));
}

void RoutineRunner::Clear() {
    for (auto& r : running_) r.stopped = true;
    stopPending_ = true;
    Sweep();
}

}  // namespace engine
