/*
 * Keeps one listener list per restore moment and runs a list's callbacks on demand. Listen,
 * Announce and ListenerCount each drop entries with expired owners first, so dead screens do not
 * pile up and need no explicit removal.
 */
#include "game/state/RestoreNotice.h"

#include <vector>

#include "engine/core/MainThread.h"

namespace game::state {

namespace {

struct Listener {
    std::weak_ptr<const void> owner;
    RestoreNotice::Redraw redraw;
};

std::vector<Listener>& Listeners(RestoreNotice::Moment moment) {
    // Function statics are built on first use, so Listen does not depend on the order in which
    // globals are initialised.
    static std::vector<Listener> beforeInstall;
    static std::vector<Listener> installed;
    return moment == RestoreNotice::Moment::BeforeInstall ? beforeInstall : installed;
}

void DropExpired(std::vector<Listener>& all) {
    std::erase_if(all, [](const Listener& l) { return l.owner.expired(); });
}

}  // namespace

void RestoreNotice::Listen(Moment moment, std::weak_ptr<const void> owner, Redraw action) {
    auto& all = Listeners(moment);
    DropExpired(all);
    all.push_back({std::move(owner), std::move(action)});
}

void RestoreNotice::Announce(Moment moment) {
    auto& all = Listeners(moment);
    DropExpired(all);
    // A callback may call Listen and reallocate the list, so the walk uses a copy; it may also end
    // another owner's life, hence the second expiry check.
    const std::vector<Listener> now = all;
    // One screen that fails to draw is logged; the others still show the restored game.
    for (const Listener& l : now)
        if (!l.owner.expired()) engine::RunGuarded("Restore listener", l.redraw);
}

std::size_t RestoreNotice::ListenerCount(Moment moment) {
    auto& all = Listeners(moment);
    DropExpired(all);
    return all.size();
}

}  // namespace game::state
