#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/time/TimerService.h"

// The process-wide registry of named periodic timers. Every operation writes
// its outcome to the console ("计时器 " + name + ...). Ticks come through the
// engine's timer service on the main thread, in due order; a stopped or
// removed timer never ticks again.
class TimerManager {
public:
    using Action = std::function<void()>;

    static TimerManager& Instance();

    TimerManager();  // the process has one (Instance); tests make their own
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    void RegisterTimer(const std::string& timerName, int interval, Action callback);
    // As above, bound to its owner: once `owner` has expired the timer's ticks
    // do nothing (a component passes its LifeToken()).
    void RegisterTimer(const std::string& timerName, int interval, Action callback, std::weak_ptr<const void> owner);
    void UnregisterTimer(const std::string& timerName);
    void StartTimer(const std::string& timerName);
    void StopTimer(const std::string& timerName);
    void StartAllTimers();
    void StopAllTimers();
    bool IsTimerExist(const std::string& timerName);

    bool AllTimersStarted();

private:
    struct TimerState {
        std::string TimerName;
        Action Callback;
    };
    struct TimerData {
        engine::TimerService::Id Timer = 0;
        int Interval = 0;
        Action Callback;
    };
    struct Entry {
        std::string name;
        TimerData data;
    };

    static void ExecuteCallback(const std::shared_ptr<const TimerState>& state);
    Entry* FindLocked(const std::string& timerName);
    void StartLocked(const TimerData& data);

    std::vector<Entry> _timers;  // in registration order
    std::mutex _lock;
    bool _allTimersStarted = false;
};
