/*
 * Schedules ticks with a map of timers and a heap of due entries, both under one mutex. Start
 * pushes an entry stamped with the timer's generation; Stop and Remove leave the heap alone, and
 * outdated entries are dropped once they reach its top. RunDue takes the earliest entry, queues
 * the tick after it and runs the callback without the lock.
 */
#include "engine/time/TimerService.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// Instants saturate at the end of the time line: a period or delay of up to
// INT64_MAX ms is a timer that never comes due, not an overflow.
int64_t Later(int64_t at, int64_t by) {
    if (by > 0 && at > std::numeric_limits<int64_t>::max() - by) return std::numeric_limits<int64_t>::max();
    return at + by;
}
}  // namespace

TimerService& TimerService::Instance() {
    static TimerService service;
    return service;
}

TimerService::Id TimerService::Create(Callback callback) {
    std::lock_guard lock(mutex_);
    Id id = nextId_++;
    timers_[id].callback = std::move(callback);
    return id;
}

TimerService::Id TimerService::Create(Callback callback, std::weak_ptr<const void> owner) {
    return Create(BoundTo(std::move(callback), std::move(owner)));
}

TimerService::Callback TimerService::BoundTo(Callback callback, std::weak_ptr<const void> owner) {
    return [callback = std::move(callback), owner = std::move(owner)] {
        // Expiry is checked at each tick. The timer itself stays scheduled until it is stopped or
        // removed.
        if (callback && !owner.expired()) callback();
    };
}

bool TimerService::Start(Id id, int64_t periodMs, int64_t dueInMs) {
    // With a period of 0 the next tick would fall on the same instant again and RunDue would never
    // get past it.
    if (periodMs <= 0) {
        Log::Error("Timer interval must be positive, got " + std::to_string(periodMs) + " ms.");
        return false;
    }
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    it->second.period = periodMs;
    it->second.running = true;
    // Without the bump a restarted timer would tick on its old and its new schedule at once.
    ++it->second.generation;
    PushLocked(id, Later(NowMs(), dueInMs < 0 ? 0 : dueInMs));
    return true;
}

void TimerService::Stop(Id id) {
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.running = false;
    ++it->second.generation;
}

void TimerService::Remove(Id id) {
    std::lock_guard lock(mutex_);
    timers_.erase(id);
}

bool TimerService::Exists(Id id) const {
    std::lock_guard lock(mutex_);
    return timers_.count(id) != 0;
}

bool TimerService::IsRunning(Id id) const {
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.running;
}

// The caller holds the mutex and has checked that the id exists, since timers_[id] would otherwise
// create a timer.
void TimerService::PushLocked(Id id, int64_t due) { queue_.push({due, nextSeq_++, id, timers_[id].generation}); }

void TimerService::DropStaleLocked() const {
    while (!queue_.empty()) {
        const Entry& e = queue_.top();
        auto it = timers_.find(e.id);
        if (it != timers_.end() && it->second.running && it->second.generation == e.generation) return;
        queue_.pop();
    }
}

std::optional<int64_t> TimerService::NextDue() const {
    std::lock_guard lock(mutex_);
    DropStaleLocked();
    if (queue_.empty()) return std::nullopt;
    return queue_.top().due;
}

int TimerService::RunDue(int64_t nowMs) {
    int ran = 0;
    for (;;) {
        Callback callback;
        {
            std::lock_guard lock(mutex_);
            DropStaleLocked();
            if (queue_.empty() || queue_.top().due > nowMs) break;
            Entry e = queue_.top();
            queue_.pop();
            Timer& t = timers_[e.id];
            int64_t next = Later(e.due, t.period);
            // The next tick counts from the due time, not from now, so late frames do not shift
            // the schedule. With a period of 100 and a tick due at 0, a call at 500 catches up
            // through 100 to 500; a call at 5000 finds 100 lagging by 4900 and moves on to 5100.
            if (next < nowMs && nowMs - next > kMaxLagMs) next = Later(nowMs, t.period);
            // Queued before the callback runs, so a Stop, Start or Remove inside it outdates this
            // entry too.
            queue_.push({next, nextSeq_++, e.id, e.generation});
            // A copy, because the callback may remove its own timer while it runs.
            callback = t.callback;
        }
        ++ran;
        if (!callback) continue;
        try {
            callback();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Timer tick failed: ") + ex.what());
        } catch (...) {
            Log::Error("Timer tick failed with an unknown error.");
        }
    }
    return ran;
}

std::size_t TimerService::Count() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

void TimerService::Clear() {
    std::lock_guard lock(mutex_);
    timers_.clear();
    // nextId_ keeps counting, so an id from before the clear does not name a later timer.
    queue_ = {};
}

}  // namespace engine
