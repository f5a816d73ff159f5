#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"

// The new-comic form's cover tiles: one tile per shipped cover; pressing a
// tile marks it with its border and stores its cover path in the comic.
class Render_Book_Covers : public engine::Component {
public:
    static constexpr const char* kCoverImage = "封面";
    static constexpr const char* kBorderImage = "边框";

    engine::NodeRef CoversTemplates;
    engine::NodeRef CoversContent;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("CoversTemplates", &Render_Book_Covers::CoversTemplates),
                               engine::json::Field("CoversContent", &Render_Book_Covers::CoversContent));
    }

    // The chosen tile's border follows the record too: none while the comic
    // in production has no cover path.
    void OnEnable() override { Update(); }
    void Update() override;

    void RenderCovers();

private:
    void ChooseTile(int i, const engine::ComponentRef<engine::Image>& cover,
                    const std::vector<engine::ComponentRef<engine::Image>>& images);
};
