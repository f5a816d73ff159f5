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
//    "children": [ ...nodes... ]}
//
// A component names its registered type; its other keys set its declared
// fields (keys matched ignoring letter case). Node and component references
// are node paths from the scene root ("Canvas/Bar"; for a component, the
// first of that type on the node). Fields are bound after the whole tree is
// built, then every component wakes (Awake, OnEnable where shown), parents
// first. Any error (bad JSON, unknown type, bad value, unresolved path) is
// logged with the file and the place, and the whole layout is refused.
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
    // source in log lines. Null (and logged) on any error.
    static std::unique_ptr<Node> Build(const std::string& text, const std::string& rootName,
                                       const std::string& file);
};

}  // namespace engine
