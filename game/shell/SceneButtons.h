#pragma once
#include <string>

namespace engine {
class Node;
}

namespace game::shell {

// Button bindings that reach objects by their path from the scene root:
//   "Node.Show(Canvas/Card)", "Node.Hide(Canvas/Card)", "Node.Toggle(Canvas/Card)"
//   "Scene.Call(Canvas/Card|Render_Gamer_Panel.RebderGamer)": a bindable
//   method of a component on that object, with its own "(text)" if any.
bool RegisterSceneButtons();

// The object at "A/B/C" below the active scene's root, else below the survivors.
engine::Node* SceneObjectAt(const std::string& path);

}  // namespace game::shell
