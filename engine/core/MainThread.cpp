#include "engine/core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Posted {
    MainThread::Action action;
    std::weak_ptr<const void> owner;
    bool bound = false;
};

struct State {
    std::mutex mutex;
    std::deque<Posted> queue;
    std::thread::id mainId = std::this_thread::get_id();
};

State& S() {
    static State s;
    return s;
}

void RunPosted(Posted& p) {
    if (p.bound && p.owner.expired()) return;
    RunGuarded("Posted action", p.action);
}

}  // namespace

bool RunGuarded(const char* context, const std::function<void()>& action) {
    if (!action) return true;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(context) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(context) + " failed with an unknown error.");
    }
    return false;
}

void MainThread::MarkCurrent() {
    std::lock_guard lock(S().mutex);
    S().mainId = std::this_thread::get_id();
}

bool MainThread::IsCurrent() {
    std::lock_guard lock(S().mutex);
    return S().mainId == std::this_thread::get_id();
}

void MainThread::Post(Action action) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back({std::move(action), {}, false});
}

void MainThread::Post(Action action, std::weak_ptr<const void> owner) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back({std::move(action), std::move(owner), true});
}

int MainThread::Drain() {
    std::deque<Posted> batch;
    {
        std::lock_guard lock(S().mutex);
        batch.swap(S().queue);
    }
    int ran = 0;
    for (auto& p : batch) {
        RunPosted(p);
        ++ran;
    }
    return ran;
}

std::size_t MainThread::Pending() {
    std::lock_guard lock(S().mutex);
    return S().queue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(S().mutex);
    S().queue.clear();
}

void ExecuteOnMainThread(MainThread::Action action) {
    if (MainThread::IsCurrent()) {
        RunGuarded("Main-thread action", action);
    } else {
        MainThread::Post(std::move(action));
    }
}

void ExecuteOnMainThread(MainThread::Action action, std::weak_ptr<const void> owner) {
    if (MainThread::IsCurrent()) {
        if (!owner.expired()) RunGuarded("Main-thread action", action);
    } else {
        MainThread::Post(std::move(action), std::move(owner));
    }
}

}  // namespace engine
