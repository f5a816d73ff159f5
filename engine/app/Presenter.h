#pragma once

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
    // survivors), to draw what is shown.
    virtual void Present(Node& root) = 0;
};

}  // namespace engine
