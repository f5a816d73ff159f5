/*
 * Hands work from any thread to the main thread through one mutex-guarded queue. Posting appends
 * an entry and may call the waker; Drain takes the whole queue at once and runs it in order,
 * logging exceptions rather than passing them on. ExecuteOnMainThread skips the queue when already
 * on the main thread, so its action can run ahead of work posted earlier.
 */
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
    // Tells an entry posted without an owner from one whose owner is gone, since an empty weak_ptr
    // also reports expired().
    bool bound = false;
};

struct State {
    std::mutex mutex;
    std::deque<Posted> queue;
    std::thread::id mainId = std::this_thread::get_id();
    std::function<void()> waker;
};

State& S() {
    // Built on first use, so posting works even from another file's static initialiser.
    static State s;
    return s;
}

void RunPosted(Posted& p) {
    if (p.bound && p.owner.expired()) return;
    RunGuarded("Posted action", p.action);
}

}  // namespace

bool RunGuarded(const char* context, const std::function<void()>& action) {
    // An empty action counts as success; calling it would throw bad_function_call.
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

namespace {
void Enqueue(Posted p) {
    std::function<void()> wake;
    {
        std::lock_guard lock(S().mutex);
        S().queue.push_back(std::move(p));
        if (S().mainId != std::this_thread::get_id()) wake = S().waker;
    }
    // Called on a copy after the lock is released: the mutex is not recursive, so a waker that
    // calls back into MainThread would deadlock under it.
    if (wake) wake();
}

}  // namespace

void MainThread::Post(Action action) { Enqueue({std::move(action), {}, false}); }

void MainThread::Post(Action action, std::weak_ptr<const void> owner) {
    Enqueue({std::move(action), std::move(owner), true});
}

void MainThread::SetWaker(std::function<void()> waker) {
    std::lock_guard lock(S().mutex);
    S().waker = std::move(waker);
}

int MainThread::Drain() {
    std::deque<Posted> batch;
    {
        std::lock_guard lock(S().mutex);
        // The swap lets actions run unlocked, so they may post again. Clear called from an action
        // cannot recall the rest of this batch.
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
