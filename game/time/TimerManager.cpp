#include "game/time/TimerManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

void Line(const std::string& name, const char* suffix) { engine::Console::WriteLine("计时器 " + name + suffix); }

engine::TimerService& Service() { return engine::TimerService::Instance(); }

}  // namespace

TimerManager& TimerManager::Instance() {
    static TimerManager* instance = new TimerManager();  // lives for the process
    return *instance;
}

TimerManager::TimerManager() = default;

TimerManager::~TimerManager() {
    for (auto& e : _timers) Service().Remove(e.data.Timer);
}

TimerManager::Entry* TimerManager::FindLocked(const std::string& timerName) {
    auto it = std::find_if(_timers.begin(), _timers.end(), [&](const Entry& e) { return e.name == timerName; });
    return it == _timers.end() ? nullptr : &*it;
}

void TimerManager::StartLocked(const TimerData& data) {
    Service().Start(data.Timer, data.Interval, 0);  // a tick at once, then every interval
}

void TimerManager::ExecuteCallback(const std::shared_ptr<const TimerState>& state) {
    if (state && state->Callback) state->Callback();
}

void TimerManager::RegisterTimer(const std::string& timerName, int interval, Action callback) {
    std::lock_guard guard(_lock);
    if (FindLocked(timerName)) {
        Line(timerName, " 已经存在。");
        return;
    }
    if (interval <= 0) {
        // A timer without a period would tick without end; refuse it.
        engine::Log::Error("Timer " + timerName + " refused: interval must be positive, got " +
                           std::to_string(interval) + " ms.");
        return;
    }
    auto state = std::make_shared<const TimerState>(TimerState{timerName, callback});
    TimerData data;
    data.Timer = Service().Create([state] { ExecuteCallback(state); });
    data.Interval = interval;
    data.Callback = std::move(callback);
    _timers.push_back({timerName, data});
    if (_allTimersStarted) {
        StartLocked(data);
        Line(timerName, " 注册后立即启动。");
    } else {
        Line(timerName, " 注册成功。");
    }
}

void TimerManager::RegisterTimer(const std::string& timerName, int interval, Action callback,
                                 std::weak_ptr<const void> owner) {
    RegisterTimer(timerName, interval, engine::TimerService::BoundTo(std::move(callback), std::move(owner)));
}

void TimerManager::UnregisterTimer(const std::string& timerName) {
    std::lock_guard guard(_lock);
    auto it = std::find_if(_timers.begin(), _timers.end(), [&](const Entry& e) { return e.name == timerName; });
    if (it == _timers.end()) {
        Line(timerName, " 不存在。");
        return;
    }
    Service().Remove(it->data.Timer);
    _timers.erase(it);
    Line(timerName, " 已移除。");
}

void TimerManager::StartTimer(const std::string& timerName) {
    std::lock_guard guard(_lock);
    Entry* e = FindLocked(timerName);
    if (!e) {
        Line(timerName, " 不存在。");
        return;
    }
    StartLocked(e->data);
    Line(timerName, " 已启动。");
}

void TimerManager::StopTimer(const std::string& timerName) {
    std::lock_guard guard(_lock);
    Entry* e = FindLocked(timerName);
    if (!e) {
        Line(timerName, " 不存在。");
        return;
    }
    Service().Stop(e->data.Timer);
    Line(timerName, " 已停止。");
}

void TimerManager::StartAllTimers() {
    std::lock_guard guard(_lock);
    _allTimersStarted = true;
    for (const auto& e : _timers) StartLocked(e.data);
    engine::Console::WriteLine("所有计时器已启动。");
}

void TimerManager::StopAllTimers() {
    std::lock_guard guard(_lock);
    _allTimersStarted = false;
    std::vector<std::string> names;
    for (const auto& e : _timers) names.push_back(e.name);
    for (const auto& name : names) {
        if (Entry* e = FindLocked(name)) {
            Service().Stop(e->data.Timer);
            Line(name, " 已停止。");
        }
    }
    engine::Console::WriteLine("所有计时器已停止。");
}

bool TimerManager::IsTimerExist(const std::string& timerName) {
    std::lock_guard guard(_lock);
    return FindLocked(timerName) != nullptr;
}

bool TimerManager::AllTimersStarted() {
    std::lock_guard guard(_lock);
    return _allTimersStarted;
}
