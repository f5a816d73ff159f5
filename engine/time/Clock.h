#pragma once
#include <cstdint>

namespace engine {

// Milliseconds on one monotonic time line. The frame loop, the timers and the
// routines all read the same clock: the real one in play, a manual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    int64_t NowMs() const override;

private:
    int64_t origin_;
};

// Moves only when told to. The frame loop (App) steps it through due instants;
// code that is not in a frame loop may set it directly.
class ManualClock final : public Clock {
public:
    int64_t NowMs() const override { return now_; }
    void Set(int64_t ms) { now_ = ms; }

private:
    int64_t now_ = 0;
};

// The clock every engine service reads. Defaults to a RealClock; tests install
// a ManualClock (the installed clock must outlive its use).
Clock& CurrentClock();
void InstallClock(Clock* clock);  // nullptr restores the real clock
inline int64_t NowMs() { return CurrentClock().NowMs(); }

}  // namespace engine
