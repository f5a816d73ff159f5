#pragma once
#include <functional>
#include <memory>

namespace engine {

// The main thread's hand-off. Work for game state and screens runs on the
// main thread only: from there it runs at once, from any other thread it is
// posted to a FIFO that the frame loop drains once a frame.
class MainThread {
public:
    using Action = std::function<void()>;

    // Makes the calling thread the main thread. The first thread that touches
    // MainThread is it by default.
    static void MarkCurrent();
    static bool IsCurrent();

    // Queues the action for the next drain, whatever thread calls.
    static void Post(Action action);
    // As Post; dropped when `owner` has expired by the time it would run.
    static void Post(Action action, std::weak_ptr<const void> owner);

    // Runs what was posted before this call, in order, each inside the error
    // boundary; work posted meanwhile waits for the next drain. Returns the
    // actions run. Main thread only.
    static int Drain();
    static std::size_t Pending();
    static void Clear();
    // Called after every post from another thread, so a frame loop that sleeps
    // until there is work wakes for it (the window pushes itself an event).
    static void SetWaker(std::function<void()> waker);
};

// Runs at once when called on the main thread, else posts.
void ExecuteOnMainThread(MainThread::Action action);
// As above, and does nothing once `owner` has expired.
void ExecuteOnMainThread(MainThread::Action action, std::weak_ptr<const void> owner);

// Runs an action inside the error boundary: an exception is logged with the
// given context and ends only that action. Returns false when it threw.
bool RunGuarded(const char* context, const std::function<void()>& action);

}  // namespace engine
