/*
 * Fills one shared list with the rows of a mapping table and copies the confirmed row into the
 * comic in production. A picker method draws the rows and remembers its kind, a row press stores
 * only a position, and Sure turns kind and position into a table entry. The labels are redrawn
 * from the comic itself, so they show what is recorded and not what is merely pressed.
 */
#include "game/production/ComicBookWithRendering.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/rules/RuleState.h"
#include "game/shell/RowList.h"
#include "game/shell/ScreenButton.h"
#include "game/state/JsonData.h"

// Buttons reach the methods below by text, such as "ComicBookWithRendering.Sure", so a renamed
// method must be renamed in the data that lists it.
ENGINE_REGISTER_COMPONENT(ComicBookWithRendering)
ENGINE_BUTTON_METHOD(ComicBookWithRendering, RenderType);
ENGINE_BUTTON_METHOD(ComicBookWithRendering, RenderTheme);
ENGINE_BUTTON_METHOD(ComicBookWithRendering, RenderManifestations);
ENGINE_BUTTON_METHOD(ComicBookWithRendering, RenderScale);
ENGINE_BUTTON_METHOD(ComicBookWithRendering, Sure);

const std::vector<MappingTable>& ComicBookWithRendering::Table(SelectType kind) {
    const auto& json = JsonData::Instance();
    switch (kind) {
        case SelectType::Type: return json.TypesMappingTables;
        case SelectType::Theme: return json.ThemeMappingTables;
        case SelectType::Manifestations: return json.ManifestationsMappingTables;
        case SelectType::Scale: break;
    }
    // Scale leaves the switch and ends here, as would a value outside the enum, so every path
    // returns a table.
    return json.ScaleMappingTables;
}

MappingTable& ComicBookWithRendering::ComicField(SelectType kind) {
    ComicType& comic = RuleState::Comic();
    switch (kind) {
        case SelectType::Type: return comic.type;
        case SelectType::Theme: return comic.theme;
        case SelectType::Manifestations: return comic.manifestations;
        case SelectType::Scale: break;
    }
    return comic.scale;
}

void ComicBookWithRendering::OnEnable() {
    for (auto kind : {SelectType::Type, SelectType::Theme, SelectType::Manifestations, SelectType::Scale})
        ShowLabel(kind, ComicField(kind));
}

void ComicBookWithRendering::ShowLabel(SelectType kind, const MappingTable& entry) {
    const auto at = static_cast<std::size_t>(kind);
    // The kind's number is the place in texts: Theme is 1 and uses the second label. A shorter
    // list or an unset label is passed over.
    if (at >= texts.size() || !texts[at]) return;
    const std::string& shown = IsUnset(entry) ? std::string(kNotChosen) : entry.name;
    // This runs every frame through Update, so the text is set only when it differs.
    if (texts[at]->text() != shown) texts[at]->SetText(shown);
}

void ComicBookWithRendering::RenderType() { RenderRows(SelectType::Type); }
void ComicBookWithRendering::RenderTheme() { RenderRows(SelectType::Theme); }
void ComicBookWithRendering::RenderManifestations() { RenderRows(SelectType::Manifestations); }
void ComicBookWithRendering::RenderScale() { RenderRows(SelectType::Scale); }

void ComicBookWithRendering::RenderRows(SelectType kind) {
    engine::Node* list = content.get();
    engine::Node* templ = itemTemplate.get();
    if (!list || !templ) {
        engine::Log::Error("ComicBookWithRendering: the list area or the row template is missing.");
        return;
    }
    const game::shell::RowList rowList(templ, list);
    rowList.Clear(kRowName);
    // Sure reads the table and the comic's field by this kind, so it must change together with the
    // rows on display.
    currentSelect = kind;
    const auto& table = Table(kind);
    for (std::size_t i = 0; i < table.size(); ++i) {
        engine::Node* row = rowList.Add(kRowName);
        if (!row) continue;
        auto labels = engine::NodeQuery::InOrder<engine::Text>(*row);
        if (!labels.empty()) labels.front()->SetText(table[i].name);
        auto* button = game::shell::ScreenButton::Find(*row, "ComicBookWithRendering: the row template",
                                                       game::shell::ButtonPlace::OnNodeOrBelow);
        if (!button) continue;
        // Copied for the listener, which runs long after the loop variable has gone.
        const int position = static_cast<int>(i);
        button->AddListener([this, position] { index = position; });
    }
}

void ComicBookWithRendering::Sure() {
    if (index == -1) return;
    const auto& table = Table(currentSelect);
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return;
    const MappingTable entry = table[static_cast<std::size_t>(index)];
    ShowLabel(currentSelect, entry);
    ComicField(currentSelect) = entry;
    // Back to no pick, so a second press of the button does nothing until a row is pressed again.
    index = -1;
}
