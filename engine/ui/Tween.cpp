/*
 * Keeps the running tweens in one process-wide list that the frame loop advances. The Float
 * overloads reduce their target to an "is it still alive" check and hand it to Start, which stamps
 * the start time and appends. UpdateAll works out each value from elapsed clock time, so a slow
 * frame skips ahead instead of stretching the tween. Kill, KillAll and completion only mark an
 * entry; UpdateAll alone erases.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

struct Running {
    Tween::Handle id;
    std::function<bool()> alive;  // empty: no target
    float from, to;
    int64_t startMs;
    int64_t durationMs;
    Ease ease;
    Tween::Update onUpdate;
    bool killed = false;
};

std::vector<Running>& Tweens() {
    static std::vector<Running> tweens;
    return tweens;
}
Tween::Handle g_next = 1;

// The first tween installs the frame callback and later calls return at once, so UpdateAll is not
// added twice and run twice a frame.
void EnsureHook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    App::AddFrameCallback([] { Tween::UpdateAll(); }, [] { return Tween::ActiveCount() > 0; });
}

Tween::Handle Start(std::function<bool()> alive, float from, float to, float seconds, Tween::Update onUpdate,
                    Ease ease) {
    EnsureHook();
    Tween::Handle id = g_next++;
    // Rounds to the nearest millisecond, so 0.25 gives 250. Zero or negative seconds give 0, which
    // UpdateAll treats as finished on its first visit.
    int64_t ms = seconds > 0 ? static_cast<int64_t>(static_cast<double>(seconds) * 1000.0 + 0.5) : 0;
    Tweens().push_back({id, std::move(alive), from, to, NowMs(), ms, ease, std::move(onUpdate)});
    return id;
}

}  // namespace

float Tween::Evaluate(Ease ease, float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Returns the end value itself, since from + (to - from) can miss it by a float rounding.
    if (t >= 1.0f) return to;
    // Halfway from 0 to 100, OutQuad gives 0.5 * 1.5 = 0.75 and so 75, where Linear gives 50.
    float k = ease == Ease::OutQuad ? t * (2.0f - t) : t;
    return from + (to - from) * k;
}

Tween::Handle Tween::Float(std::weak_ptr<const void> owner, bool hasOwner, float from, float to, float seconds,
                           Update onUpdate, Ease ease) {
    std::function<bool()> alive;
    // The check holds the weak pointer, so a running tween does not keep its owner alive.
    if (hasOwner) alive = [owner] { return !owner.expired(); };
    return Start(std::move(alive), from, to, seconds, std::move(onUpdate), ease);
}

Tween::Handle Tween::Float(const Component& target, float from, float to, float seconds, Update onUpdate, Ease ease) {
    return Float(target.LifeToken(), true, from, to, seconds, std::move(onUpdate), ease);
}

Tween::Handle Tween::Float(Node& target, float from, float to, float seconds, Update onUpdate, Ease ease) {
    NodeRef ref = target.ref();
    return Start([ref] { return static_cast<bool>(ref); }, from, to, seconds, std::move(onUpdate), ease);
}

// Marks without erasing, because a callback may call this while UpdateAll is walking the list by
// index. An unknown or finished handle changes nothing.
void Tween::Kill(Handle handle) {
    for (auto& t : Tweens())
        if (t.id == handle) t.killed = true;
}

bool Tween::IsActive(Handle handle) {
    return std::any_of(Tweens().begin(), Tweens().end(), [&](const Running& t) { return t.id == handle && !t.killed; });
}

std::size_t Tween::ActiveCount() {
    return static_cast<std::size_t>(
        std::count_if(Tweens().begin(), Tweens().end(), [](const Running& t) { return !t.killed; }));
}

void Tween::KillAll() {
    for (auto& t : Tweens()) t.killed = true;
}

void Tween::UpdateAll() {
    const int64_t now = NowMs();
    // Callbacks may start or kill tweens: walk what existed when the frame began.
    const std::size_t count = Tweens().size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& t = Tweens()[i];
        if (t.killed) continue;
        if (t.alive && !t.alive()) {
            t.killed = true;
            continue;
        }
        float progress =
            t.durationMs > 0 ? static_cast<float>(static_cast<double>(now - t.startMs) / t.durationMs) : 1.0f;
        float value = Evaluate(t.ease, t.from, t.to, progress);
        bool done = progress >= 1.0f;
        // Marked before the last callback, so IsActive is already false for this tween inside it.
        if (done) t.killed = true;
        Update callback = t.onUpdate;  // the vector may grow inside the call
        if (callback) RunGuarded("tween update", [&] { callback(value); });
    }
    // Erasing waits until the walk is over; tweens started by callbacks lie past count and stay
    // for the next frame.
    auto& all = Tweens();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Running& t) { return t.killed; }), all.end());
}

}  // namespace engine
