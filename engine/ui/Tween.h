#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Node;

enum class Ease { Linear, OutQuad };

// Float tweens: a value runs from `from` to `to` over `seconds`, calling
// onUpdate once a frame with the current value; the last call carries `to`
// exactly. A tween bound to a target ends silently when the target is
// destroyed. Tweens start counting when made and first update on the next
// frame; they run on the main thread from the frame loop.
class Tween {
public:
    using Update = std::function<void(float)>;
    using Handle = uint64_t;

    // The easing of tweens made without one (the count-ups use it).
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    static Handle Float(const Component& target, float from, float to, float seconds, Update onUpdate,
                        Ease ease = kDefaultEase);
    static Handle Float(Node& target, float from, float to, float seconds, Update onUpdate, Ease ease = kDefaultEase);
    // Bound to whatever `owner` keeps alive; an empty owner never expires.
    static Handle Float(std::weak_ptr<const void> owner, bool hasOwner, float from, float to, float seconds,
                        Update onUpdate, Ease ease = kDefaultEase);

    static void Kill(Handle handle);
    static bool IsActive(Handle handle);
    static std::size_t ActiveCount();
    // One frame at the engine clock's time (called by the frame loop).
    static void UpdateAll();
    static void KillAll();

    // Value at progress t in 0..1.
    static float Evaluate(Ease ease, float from, float to, float t);
};

}  // namespace engine
