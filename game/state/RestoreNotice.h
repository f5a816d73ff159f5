#pragma once
#include <functional>
#include <memory>

namespace game::state {

// Tells the screens that a slot's state is being restored, so each stops or
// draws itself instead of the loader doing it for them. A restore has two
// moments: BeforeInstall, while the old game's state still stands (a screen
// stops what it runs for the old game), and Installed, once the slot's state
// is in place (a screen draws itself from it). A screen listens for its whole
// life: an entry whose owner has expired is skipped and dropped.
// Main thread only.
class RestoreNotice {
public:
    enum class Moment { BeforeInstall, Installed };
    using Redraw = std::function<void()>;

    static void Listen(std::weak_ptr<const void> owner, Redraw redraw) {
        Listen(Moment::Installed, std::move(owner), std::move(redraw));
    }
    static void Listen(Moment moment, std::weak_ptr<const void> owner, Redraw action);
    // Calls the living listeners of the moment in the order they listened,
    // each inside the error boundary: one that throws is logged and the rest
    // still run. A listener that listens meanwhile waits for the next restore.
    static void Announce(Moment moment = Moment::Installed);
    static std::size_t ListenerCount(Moment moment = Moment::Installed);
};

}  // namespace game::state
