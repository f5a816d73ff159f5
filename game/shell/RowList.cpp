/*
 * Adds, removes and tints rows that are copies of a template under a container node. Rows are
 * recognised by name, so the name given to Add is what Clear and Highlight must be given later.
 */
#include "game/shell/RowList.h"

#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

namespace game::shell {

engine::Node* RowList::Add(const std::string& name, RowState state) const {
    if (!ready()) return nullptr;
    engine::Node* row = engine::Instantiate(*template_, *container_);
    if (!row) return nullptr;
    if (!name.empty()) row->SetName(name);
    row->SetActive(state == RowState::Shown);
    return row;
}

void RowList::Clear(const std::string& rowName) const {
    if (!container_) return;
    // Runs from the last child to the first, so a row that left the list at once would not shift
    // those still to be visited.
    for (std::size_t i = container_->childCount(); i-- > 0;) {
        engine::Node* row = container_->child(i);
        if (row && row->name() == rowName) row->Destroy();
    }
}

int RowList::Highlight(const engine::Node& container, const std::string& rowName, int index,
                       const engine::Color& chosen) {
    std::vector<engine::Node*> rows;
    for (const auto& child : container.children())
        if (!child->destroyed() && child->activeSelf() && child->name() == rowName) rows.push_back(child.get());
    // `index` counts the matching rows, not the children: with children Title, Row, hidden Row,
    // Row and index 1, the fourth child gets `chosen`. An index of -1 matches none and turns the
    // row images white.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* image = rows[i]->GetComponent<engine::Image>())
            image->SetColor(static_cast<int>(i) == index ? chosen : engine::Color::White());
    return static_cast<int>(rows.size());
}

}  // namespace game::shell
