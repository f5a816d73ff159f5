#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// The loaded scenes. The world has two trees: the active scene (its root is
// named after the scene) and the nodes that survive scene loads. A scene is
// built from the layout "scenes/NAME" of the asset index (see SceneLoader.h).
class SceneManager {
public:
    // Switches to the scene at the end of the current frame (the last request
    // of a frame wins).
    static void Load(std::string name);
    // Switches now: builds the new tree, destroys the old scene (survivors
    // stay), then wakes the new components. A missing or malformed layout is
    // logged and changes nothing (the player stays where they are and the
    // load-failed handler is told); returns whether the scene was switched.
    static bool LoadNow(const std::string& name);
    // Told of every load that changed nothing, with the scene's name, after
    // the failure is logged: the game shows the player a message on the
    // screen they stay on. Kept across Reset; empty removes it.
    using LoadFailedHandler = std::function<void(const std::string& name)>;
    static void SetLoadFailedHandler(LoadFailedHandler handler);
    // Asked of every scene built, before it replaces the current one: a
    // non-empty answer (what the scene lacks) refuses the load as a broken
    // layout is refused. Kept across Reset.
    using SceneCheck = std::function<std::string(const std::string& name, const Node& root)>;
    static void AddSceneCheck(SceneCheck check);
    static bool HasPendingLoad();
    // Called by the frame loop at the end of a frame.
    static void ProcessPendingLoad();

    // The active scene's name ("" before the first load).
    static const std::string& Current();
    static Node& Root();            // the active scene's root
    static Node& PersistentRoot();  // nodes marked DontDestroyOnLoad
    static Node& World();           // parent of both: what is drawn

    // First match over the active scene, then the survivors.
    static Node* Find(std::string_view name, FindMode mode = FindMode::Shown);
    // First live component of that type in the loaded scenes, hidden nodes too.
    template <class T>
    static T* FindComponent() {
        if (T* c = FindIn<T>(Root())) return c;
        return FindIn<T>(PersistentRoot());
    }

    // Where layouts come from: the asset index by default; tests may read
    // fixtures. Gets "scenes/NAME".
    using LayoutReader = std::function<std::optional<std::string>(const std::string& path)>;
    static void SetLayoutReader(LayoutReader reader);  // empty restores the asset index

    // Destroys every scene and survivor and forgets the current name (tests).
    static void Reset();

    // First live component of that type in a tree, hidden nodes too.
    template <class T>
    static T* FindIn(const Node& n) {
        if (n.destroyed()) return nullptr;
        if (T* c = n.GetComponent<T>()) return c;
        for (const auto& ch : n.children())
            if (T* c = FindIn<T>(*ch)) return c;
        return nullptr;
    }
};

}  // namespace engine
