#pragma once
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine::testing {

// What the driver does to widgets, kept apart so the driver itself knows
// nothing of their classes. Each logs and answers false/null when the node
// has no such widget.
bool ClickButton(Node& node);
bool TypeInto(Node& node, const std::string& text);
// The text of a label or an input field on the node itself.
std::optional<std::string> TextOf(const Node& node);
// Offscreen capture of the world into a PNG.
bool CaptureWorld(Node& world, const std::string& path, int width, int height);

}  // namespace engine::testing
