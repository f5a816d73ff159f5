#pragma once
#include <cstdint>
#include <optional>

namespace engine {

class Node;

// What the frame loop hands each frame to (the SDL window in play; nothing
// headless).
class Presenter {
public:
    virtual ~Presenter() = default;
    // Called at the start of a frame: window and input events go to the
    // widgets from here. False when the player closed the window.
    virtual bool PumpEvents() = 0;
    // Called at the end of a frame with the world (active scene, then the
    // survivors), to draw what is shown. Draws only when the picture changed
    // since the last one; returns whether it did.
    virtual bool Present(Node& root) = 0;
    // When the picture will change with time alone (a caret blinks), if ever.
    virtual std::optional<int64_t> NextRedrawMs() const { return std::nullopt; }
    // Sleeps until input arrives or timeoutMs passes (0: just look).
    virtual void WaitForInput(int64_t timeoutMs) = 0;
};

}  // namespace engine
