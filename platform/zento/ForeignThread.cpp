/*
 * Runs queued calls one at a time on a single worker while each caller blocks. A call must not use
 * RunAndWait on its own ForeignThread: the worker would wait for itself.
 */
#include "platform/zento/ForeignThread.h"

#include "engine/core/MainThread.h"

namespace platform::zento {

ForeignThread::ForeignThread() : thread_([this] { Loop(); }) {}

ForeignThread::~ForeignThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ForeignThread::RunAndWait(std::function<void()> call) {
    std::unique_lock lock(mutex_);
    calls_.push_back(std::move(call));
    const uint64_t mine = ++queued_;
    wake_.notify_all();
    // Calls finish in queue order, so the third one waits for finished_ to reach 3.
    done_.wait(lock, [&] { return finished_ >= mine; });
}

void ForeignThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !calls_.empty(); });
        // Calls still queued at stop run before the thread ends.
        if (calls_.empty()) return;
        auto call = std::move(calls_.front());
        calls_.pop_front();
        lock.unlock();
        engine::RunGuarded("a Zento listener call", call);
        lock.lock();
        ++finished_;
        done_.notify_all();
    }
}

}  // namespace platform::zento
