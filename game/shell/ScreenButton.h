#pragma once
#include <string>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game::shell {

// Where a screen looks for the button of a node it wires.
enum class ButtonPlace { OnNode, OnNodeOrBelow };

class ScreenButton {
public:
    // The button on `node` (or the first one below it); when there is none,
    // logs "<owner> has no button." once and gives null.
    static engine::Button* Find(engine::Node& node, const std::string& owner, ButtonPlace place = ButtonPlace::OnNode);
};

}  // namespace game::shell
