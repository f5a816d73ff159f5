#pragma once
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game::shell {

// A screen's parts come from its layout. A screen that misses one says which
// and stays idle, so a broken layout costs that screen only.
class SceneParts {
public:
    using Part = std::pair<const char*, bool>;  // name, present

    // Logs "<screen>: the scene part <name> is missing." for every absent part;
    // true when all are present.
    static bool Check(const char* screen, std::initializer_list<Part> parts);
    static std::string MissingText(const char* screen, const char* part);
    // The label of a row or card: on the node itself, else the first among
    // its shown descendants (depth-first, parent before children).
    static engine::Text* FindText(engine::Node& node);
};

}  // namespace game::shell
