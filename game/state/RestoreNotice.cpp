#include "game/state/RestoreNotice.h"

#include <vector>

namespace game::state {

namespace {

struct Listener {
    std::weak_ptr<const void> owner;
    RestoreNotice::Redraw redraw;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

void DropExpired() {
    auto& all = Listeners();
    std::erase_if(all, [](const Listener& l) { return l.owner.expired(); });
}

}  // namespace

void RestoreNotice::Listen(std::weak_ptr<const void> owner, Redraw redraw) {
    DropExpired();
    Listeners().push_back({std::move(owner), std::move(redraw)});
}

void RestoreNotice::Announce() {
    DropExpired();
    const std::vector<Listener> now = Listeners();
    for (const Listener& l : now)
        if (!l.owner.expired() && l.redraw) l.redraw();
}

std::size_t RestoreNotice::ListenerCount() {
    DropExpired();
    return Listeners().size();
}

}  // namespace game::state
