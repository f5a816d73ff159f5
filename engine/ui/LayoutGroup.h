#pragma once
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

// Places the shown children of its node one after another (template copies
// in a list), each keeping its own size, from the top-left corner inside the
// padding. With fitContent the node's own height (width for a row) grows or
// shrinks to hold them, which is what a scroll list's content wants.
class LayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    bool fitContent = false;

    // Lays the children out now (the frame loop does it every frame).
    void Arrange();
    void Update() override { Arrange(); }
    void Start() override { Arrange(); }

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("spacing", &LayoutGroup::spacing),
                               json::Field("paddingLeft", &LayoutGroup::paddingLeft),
                               json::Field("paddingTop", &LayoutGroup::paddingTop),
                               json::Field("paddingRight", &LayoutGroup::paddingRight),
                               json::Field("paddingBottom", &LayoutGroup::paddingBottom),
                               json::Field("fitContent", &LayoutGroup::fitContent));
    }

protected:
    virtual void Place() = 0;
};

class VerticalLayout : public LayoutGroup {
protected:
    void Place() override;
};

class HorizontalLayout : public LayoutGroup {
protected:
    void Place() override;
};

// Cells of cellWidth x cellHeight in rows of `columns` (0: as many as fit).
class GridLayout : public LayoutGroup {
public:
    float cellWidth = 100, cellHeight = 100;
    float spacingY = 0;  // between rows; `spacing` is between columns
    int columns = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(LayoutGroup::Fields(), std::make_tuple(json::Field("cellWidth", &GridLayout::cellWidth),
                                                                     json::Field("cellHeight", &GridLayout::cellHeight),
                                                                     json::Field("spacingY", &GridLayout::spacingY),
                                                                     json::Field("columns", &GridLayout::columns)));
    }

protected:
    void Place() override;
};

}  // namespace engine
