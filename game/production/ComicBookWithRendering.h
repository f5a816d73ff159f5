#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
#include "game/state/MappingTable.h"

// The new-comic form's four pickers: one list of rows per mapping table, and
// a confirm button that writes the pressed row into the comic in production.
class ComicBookWithRendering : public engine::Component {
public:
    enum class SelectType : int32_t { Type = 0, Theme = 1, Manifestations = 2, Scale = 3 };

    static constexpr const char* kRowName = "item";
    // Shown in a label while its kind has no pick yet.
    static constexpr const char* kNotChosen = "未选择";

    engine::NodeRef content;
    engine::NodeRef itemTemplate;
    std::vector<engine::ComponentRef<engine::Text>> texts;  // type, theme, manifestation, scale
    int index = -1;
    SelectType currentSelect = SelectType::Type;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("content", &ComicBookWithRendering::content),
                               engine::json::Field("itemTemplate", &ComicBookWithRendering::itemTemplate),
                               engine::json::Field("texts", &ComicBookWithRendering::texts));
    }

    // The labels follow the record: after a settlement or an abandonment the
    // comic in production is empty again, and so are they. The abandon prompt
    // shows the form before it empties the record, hence every frame too.
    void OnEnable() override;
    void Update() override { OnEnable(); }

    void RenderType();
    void RenderTheme();
    void RenderManifestations();
    void RenderScale();
    void Sure();

    static const std::vector<MappingTable>& Table(SelectType kind);
    static MappingTable& ComicField(SelectType kind);
    static bool IsUnset(const MappingTable& entry) { return entry.id == 0 && entry.name.empty(); }

private:
    void RenderRows(SelectType kind);
    void ShowLabel(SelectType kind, const MappingTable& entry);
};
