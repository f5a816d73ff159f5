#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::zento {

// A thread of the store's own that runs the calls handed to it in order.
class ForeignThread {
public:
    ForeignThread();
    ~ForeignThread();
    ForeignThread(const ForeignThread&) = delete;
    ForeignThread& operator=(const ForeignThread&) = delete;

    // Runs the call on the thread and returns once it has run, so an answer
    // is delivered at a known instant of the engine clock.
    void RunAndWait(std::function<void()> call);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> calls_;
    uint64_t queued_ = 0;
    uint64_t finished_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform::zento
