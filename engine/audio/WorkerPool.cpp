/*
 * Runs posted work on a few threads that come and go with the load. Post queues the work and
 * starts a thread when the idle ones cannot cover the queue; each thread stays in Loop, taking the
 * oldest work, until it has waited out the linger time or the pool stops. A std::thread cannot
 * join itself, so a thread that lingers out leaves its id in `ended` for a later Post to reap. The
 * queue, the counters and the flags are guarded by the one mutex, which is released while work
 * runs.
 */
#include "engine/audio/WorkerPool.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable cv;      // work queued, hold released or stop
    std::condition_variable idleCv;  // a work ended
    std::deque<Work> jobs;
    std::vector<std::thread> threads;
    std::vector<std::thread::id> ended;
    // A thread is live from its start until it lingers out; while live it may be idle (waiting) or
    // busy (running work).
    int live = 0;
    int idle = 0;
    int busy = 0;
    bool held = false;
    bool stop = false;
    std::chrono::milliseconds linger{5000};
};

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::WorkerPool() : state_(new State) {}

void WorkerPool::Post(Work work) {
    State& s = state();
    Work inline_;
    {
        std::lock_guard lock(s.mutex);
        s.jobs.push_back(std::move(work));
        Reap();
        // An idle thread already woken still counts until it takes its work, hence the comparison
        // with the queue's length: two quick posts with one thread idle give 2 > 1, and a second
        // thread starts.
        if (static_cast<int>(s.jobs.size()) > s.idle && s.live < kThreads) {
            try {
                s.threads.emplace_back([this] { Loop(); });
                ++s.live;
            } catch (const std::system_error& e) {
                Log::Error(std::string("No worker thread could be started: ") + e.what());
                // The threads there are will get to it; with none, nothing would: run it here.
                if (s.live == 0) {
                    // The lock has been held since the push, so the back is still this call's
                    // work. It runs below, after the lock is released.
                    inline_ = std::move(s.jobs.back());
                    s.jobs.pop_back();
                }
            }
        }
    }
    if (inline_) {
        RunGuarded("worker", inline_);
        return;
    }
    s.cv.notify_one();
}

int WorkerPool::Live() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.live;
}

void WorkerPool::SetLinger(std::chrono::milliseconds linger) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.linger = linger;
}

void WorkerPool::Hold(bool held) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.held = held;
    }
    s.cv.notify_all();
}

bool WorkerPool::WaitIdle(std::chrono::milliseconds limit) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    // A held pool with work queued also ends the wait; the last test then turns that into false.
    return s.idleCv.wait_for(lock, limit, [&] { return s.busy == 0 && (s.jobs.empty() || s.held); }) && s.jobs.empty();
}

// Work already running is finished, since join waits for it; work still queued is dropped. The
// state goes last because Loop uses it until it returns.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
    }
    state_->cv.notify_all();
    for (auto& t : state_->threads) t.join();
    delete state_;
}

// Joins the threads that ended (they hold no lock any more). Under the lock.
void WorkerPool::Reap() {
    State& s = *state_;
    for (auto id : s.ended) {
        auto it =
            std::find_if(s.threads.begin(), s.threads.end(), [id](const std::thread& t) { return t.get_id() == id; });
        if (it == s.threads.end()) continue;
        it->join();
        s.threads.erase(it);
    }
    s.ended.clear();
}

void WorkerPool::Loop() {
    State& s = *state_;
    for (;;) {
        Work work;
        {
            std::unique_lock lock(s.mutex);
            ++s.idle;
            const bool woken = s.cv.wait_for(lock, s.linger, [&] { return s.stop || (!s.jobs.empty() && !s.held); });
            --s.idle;
            // `woken` is the predicate's final value: false means the linger time passed with
            // nothing to run.
            if (s.stop || !woken) {
                // On stop the destructor joins the threads itself, so none is handed to Reap.
                if (!s.stop) {
                    --s.live;
                    s.ended.push_back(std::this_thread::get_id());
                }
                lock.unlock();
                // SDL keeps error texts per thread; ours are not SDL threads, so free them here.
                SDL_TLSCleanup();
                return;
            }
            work = std::move(s.jobs.front());
            s.jobs.pop_front();
            ++s.busy;
        }
        RunGuarded("worker", work);
        {
            std::lock_guard lock(s.mutex);
            --s.busy;
        }
        s.idleCv.notify_all();
    }
}

}  // namespace engine
