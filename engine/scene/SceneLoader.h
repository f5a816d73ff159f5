#pragma once
// Scene layouts (assets/scenes/NAME.json). The file is a list of top-level
// nodes, or an object {"nodes": [...]}. A node:
//
//   {"name": "StartButton",               required, a text
//    "active": true,                      optional, default true
//    "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
//             "offsetMin": [-200, -60], "offsetMax": [200, 60]},
//                                         optional, each part optional
//                                         (default: stretched over the parent)
//    "components": [{"type": "Image", "color": "#3366ffff"},
//                   {"type": "Button"},
//                   {"type": "LoadManger", "loadBar": "Canvas/Bar"}],
//    "include": "parts/Panel",            optional: the nodes of the layout
//                                         assets/scenes/parts/Panel.json become
//                                         children of this node (before "children")
//    "children": [ ...nodes... ]}
//
// A component names its registered type; its other keys set its declared
// fields (keys matched ignoring letter case). Node and component references
// are node paths from the scene root ("Canvas/Bar"; for a component, the
// first of that type on the node); inside an included layout they start at
// the including node, and a path beginning with "/" starts at the scene root.
// A path that names nothing leaves the field empty with a warning: the
// component reports its own missing part and the rest of the scene works.
// Fields are bound after the whole tree is built, then every component wakes
// (Awake, OnEnable where shown), parents first.
//
// Bad input costs as little of the scene as it can, always with a log line
// naming the file and the place:
// - a broken node (no name, a bad rect or flag, an unknown or untyped
//   component, nested past 100 levels) is left out with its subtree;
//   references to it stay empty;
// - a component value that does not bind is left out alone: the field keeps
//   its default, the node and its subtree stay;
// - an included part that cannot be built (missing, malformed, cyclic,
//   nested past 8 includes) is left out, its mount node empty;
// - the scene holds at most 20000 nodes: the include that would pass them is
//   left out and later ones are not built (one line counts them);
// - only a scene file that is not a layout (bad JSON, nested past the JSON
//   limit, no node list) is refused whole.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

class SceneLoader {
public:
    // Builds the tree under a new root named `rootName`, fields bound but not
    // yet awake (the caller places it, then calls AwakeTree). `file` names the
    // source in log lines. Null (and logged) when the file is refused.
    // Reads an included layout by asset path ("scenes/parts/Panel").
    using IncludeReader = std::function<std::optional<std::string>(const std::string& path)>;
    static std::unique_ptr<Node> Build(const std::string& text, const std::string& rootName, const std::string& file,
                                       IncludeReader includes = {});
};

}  // namespace engine
