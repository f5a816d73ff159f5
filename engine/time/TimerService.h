#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace engine {

// Periodic timers driven by the engine clock. Ticks run on the main thread
// from the frame loop (RunDue), in due order; ties go in the order the timers
// were scheduled. A stopped, restarted or removed timer never delivers a tick
// of its old schedule: every start bumps the timer's generation and queued
// entries of another generation are dropped.
class TimerService {
public:
    using Callback = std::function<void()>;
    using Id = uint64_t;

    // A timer behind its schedule by more than this ticks once and then
    // resynchronises, so a stalled window does not burst a thousand ticks.
    static constexpr int64_t kMaxLagMs = 1000;

    static TimerService& Instance();

    // A new stopped timer.
    Id Create(Callback callback);
    // As above, bound to its owner: once `owner` has expired its ticks do
    // nothing (a component passes its LifeToken()).
    Id Create(Callback callback, std::weak_ptr<const void> owner);
    // The callback, doing nothing once `owner` has expired.
    static Callback BoundTo(Callback callback, std::weak_ptr<const void> owner);
    // Starts (or restarts) a timer: first tick after dueInMs (0 = at the next
    // RunDue), then one every periodMs. A period of 0 or less is refused with a
    // log line and leaves the timer as it was; returns whether it started.
    bool Start(Id id, int64_t periodMs, int64_t dueInMs = 0);
    void Stop(Id id);
    void Remove(Id id);
    bool Exists(Id id) const;
    bool IsRunning(Id id) const;

    // The earliest instant at which a tick is due, if any timer runs.
    std::optional<int64_t> NextDue() const;
    // Runs every tick due at or before nowMs, in due order, including ticks
    // that come due again within the window. Callbacks run outside the lock and
    // may create, start, stop and remove timers. Returns the ticks run.
    int RunDue(int64_t nowMs);

    std::size_t Count() const;
    // Drops every timer (tests, process shutdown).
    void Clear();

private:
    struct Timer {
        Callback callback;
        int64_t period = 0;
        uint64_t generation = 0;
        bool running = false;
    };
    struct Entry {
        int64_t due;
        uint64_t seq;
        Id id;
        uint64_t generation;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void PushLocked(Id id, int64_t due);
    void DropStaleLocked() const;

    mutable std::mutex mutex_;
    std::unordered_map<Id, Timer> timers_;
    mutable std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
    Id nextId_ = 1;
    uint64_t nextSeq_ = 0;
};

}  // namespace engine
