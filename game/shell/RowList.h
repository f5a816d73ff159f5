#pragma once
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Color.h"

namespace game::shell {

// Whether a new row starts shown (a list) or hidden (a pool to draw from).
enum class RowState { Shown, Hidden };

// The rows of a list screen: copies of a template node, added at the end of
// a container.
class RowList {
public:
    RowList(engine::Node* rowTemplate, engine::Node* container) : template_(rowTemplate), container_(container) {}

    // Both the template and the container are there.
    bool ready() const { return template_ && container_; }
    engine::Node* container() const { return container_; }

    // A copy of the template at the end of the container, named `name` unless
    // that is empty; null when there is nothing to copy into.
    engine::Node* Add(const std::string& name = {}, RowState state = RowState::Shown) const;
    // Destroys the container's rows of that name.
    void Clear(const std::string& rowName) const;

    // Tints the image of every shown row of that name under `container` white
    // and the row at `index` with `chosen`; returns the row count.
    static int Highlight(const engine::Node& container, const std::string& rowName, int index,
                         const engine::Color& chosen);

private:
    engine::Node* template_;
    engine::Node* container_;
};

}  // namespace game::shell
