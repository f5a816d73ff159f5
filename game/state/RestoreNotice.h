#pragma once
#include <functional>
#include <memory>

namespace game::state {

// Tells the screens that a slot's state has been installed, so each draws
// itself from it instead of the loader drawing for it. A screen listens for
// its whole life: an entry whose owner has expired is skipped and dropped.
// Main thread only.
class RestoreNotice {
public:
    using Redraw = std::function<void()>;

    static void Listen(std::weak_ptr<const void> owner, Redraw redraw);
    // Calls the living listeners in the order they listened; a listener that
    // listens meanwhile waits for the next restore.
    static void Announce();
    static std::size_t ListenerCount();
};

}  // namespace game::state
