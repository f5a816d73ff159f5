#pragma once

namespace game::shell {

// Button bindings that open and close panels of the scene. The panel's path
// from the scene root is the argument: "Node.Show(Canvas/Card)",
// "Node.Hide(Canvas/Card)", "Node.Toggle(Canvas/Card)".
bool RegisterNodeButtons();

}  // namespace game::shell
