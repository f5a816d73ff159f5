#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// The running routines, resumed by the frame loop. Main thread only.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    // Runs the first step at once; keeps the routine when it waits.
    void Start(Component& host, Routine routine);
    void StopAll(const Component& host);
    // Resumes every routine due at nowMs (each at most once per call; routines
    // started meanwhile wait for the next call). Returns the steps run.
    int ResumeDue(int64_t nowMs);

    std::optional<int64_t> NextDue() const;  // earliest Wait deadline
    bool WantsNextFrame() const;             // some routine awaits NextFrame
    std::size_t Count() const;
    std::size_t CountFor(const Component& host) const;
    void Clear();

private:
    struct Running {
        const Component* host;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Step(Running& r);
    void Sweep();

    std::vector<Running> running_;
    int depth_ = 0;  // inside a step: stopping only marks
    bool stopPending_ = false;
};

}  // namespace engine
