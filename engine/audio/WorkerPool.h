#pragma once
#include <chrono>
#include <functional>

namespace engine {

// The engine's few worker threads, shared by every decode (songs, logos):
// started as the queue needs them (kThreads at most) and ended once idle for
// the linger time, so no thread waits for work that may never come. Work is
// run in the order it was posted. Joined at exit.
class WorkerPool {
public:
    using Work = std::function<void()>;
    static constexpr int kThreads = 3;

    static WorkerPool& Shared();

    // Queues the work; never starts more than kThreads threads. An exception
    // the work throws is logged and ends only that work.
    void Post(Work work);

    int Live();
    void SetLinger(std::chrono::milliseconds linger);

    // For tests: while held, queued work waits and none starts; released, it
    // runs. Work already running goes on.
    void Hold(bool held);
    // For tests: blocks until nothing is queued or running (false when the
    // pool is held with work queued, or after `limit`).
    bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(60));

    ~WorkerPool();

private:
    WorkerPool();
    struct State;
    State& state() { return *state_; }
    void Loop();
    void Reap();
    State* state_ = nullptr;
};

}  // namespace engine
