/*
 * Keeps one world tree with two branches, the current scene and the nodes that outlive it, and
 * swaps the first when a scene loads. A requested load waits as a name until the pending load is
 * processed; an immediate load reads the layout, builds it detached, runs the checks, and only
 * then replaces the old scene. A failure before the swap leaves the running scene untouched.
 */
#include "engine/scene/SceneManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {
struct Scenes {
    std::unique_ptr<Node> world = Node::NewRoot("World");
    // Must stay declared after world: members initialise in declaration order, and both branches
    // are created from it.
    Node* scene = &world->AddChild("");
    Node* keep = &world->AddChild("DontDestroyOnLoad");
    std::string current;
    std::optional<std::string> pending;
    SceneManager::LayoutReader reader;
    SceneManager::LoadFailedHandler failed;
    std::vector<SceneManager::SceneCheck> checks;
};
Scenes& S() {
    static Scenes* s = new Scenes;  // outlives every static that holds nodes
    return *s;
}

// Returns false in every case, so a caller can report and leave in one statement.
bool Failed(const std::string& name) {
    // A copy: the handler may set another one.
    if (auto failed = S().failed) RunGuarded("the load-failed handler", [&] { failed(name); });
    return false;
}

std::optional<std::string> ReadLayout(const std::string& path) {
    auto& s = S();
    if (s.reader) return s.reader(path);
    return Resources::Instance().ReadText(path);
}
}  // namespace

// One slot only: a second request before processing replaces the first.
void SceneManager::Load(std::string name) { S().pending = std::move(name); }
bool SceneManager::HasPendingLoad() { return S().pending.has_value(); }

void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (!s.pending) return;
    std::string name = std::move(*s.pending);
    // Emptied before loading, so a request made by an Awake during this load stays for the next
    // call.
    s.pending.reset();
    LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name) {
    auto& s = S();
    std::string path = "scenes/" + name;
    std::string file = "assets/" + path + ".json";
    auto text = ReadLayout(path);
    if (!text) {
        Log::Error("Scene \"" + name + "\" not found: no layout " + file + ".");
        return Failed(name);
    }
    auto root = SceneLoader::Build(*text, name, file, ReadLayout);
    if (!root) return Failed(name);
    // Iterates over a copy, since a check may register another and reallocate the list.
    for (const auto& check : std::vector<SceneCheck>(s.checks)) {
        std::string lacking;
        RunGuarded("a scene check", [&] { lacking = check(name, *root); });
        if (!lacking.empty()) {
            Log::Error("Scene \"" + name + "\" refused: " + lacking + ".");
            return Failed(name);
        }
    }
    // The old scene goes first, so its OnDestroy runs before the new Awake.
    int index = s.scene->siblingIndex();
    // Destroy detaches at once, so the index is read first: with the scene at 0, the persistent
    // branch slides to 0, and adopting at 0 restores the order.
    s.scene->Destroy();
    Node::FlushDestroyed();
    s.scene = &s.world->Adopt(std::move(root), index);
    s.current = name;
    // Runs last, so Awake code already sees the new root and name.
    s.scene->AwakeTree();
    return true;
}

const std::string& SceneManager::Current() { return S().current; }
Node& SceneManager::Root() { return *S().scene; }
Node& SceneManager::PersistentRoot() { return *S().keep; }
Node& SceneManager::World() { return *S().world; }

Node* SceneManager::Find(std::string_view name, FindMode mode) {
    if (Node* n = Root().Find(name, mode)) return n;
    return PersistentRoot().Find(name, mode);
}

void SceneManager::SetLayoutReader(LayoutReader reader) { S().reader = std::move(reader); }
void SceneManager::SetLoadFailedHandler(LoadFailedHandler handler) { S().failed = std::move(handler); }
void SceneManager::AddSceneCheck(SceneCheck check) {
    if (check) S().checks.push_back(std::move(check));
}

// The reader, failure handler and checks stay registered.
void SceneManager::Reset() {
    auto& s = S();
    s.pending.reset();
    s.current.clear();
    s.scene->Destroy();
    s.keep->Destroy();
    Node::FlushDestroyed();
    s.scene = &s.world->AddChild("");
    s.keep = &s.world->AddChild("DontDestroyOnLoad");
}

}  // namespace engine
