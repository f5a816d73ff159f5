/*
 * Fills in the player record during character creation. Start applies the sex at position 0 and
 * draws the existing attributes; clicks then write sex, avatar and attributes straight into
 * RuleState, with no separate confirm step. Entering a name comes last, because IsNameNull stores
 * it and loads the next scene.
 */
#include "game/shell/CrerateGamer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/AvatarData.h"

namespace Assets::Script::Gamer {

ENGINE_REGISTER_COMPONENT_AS(CrerateGamer, "CrerateGamer")
ENGINE_BUTTON_METHOD_NAMED(CrerateGamer, ResetAttribute, "CrerateGamer.ResetAttribute");
ENGINE_BUTTON_METHOD_NAMED(CrerateGamer, IsNameNull, "CrerateGamer.IsNameNull");

void CrerateGamer::Start() {
    SelectSex();
    RenderRadar(RuleState::Player().Attributes);
}

// The click handlers capture this, so they are removed together with the component.
void CrerateGamer::OnDestroy() { bindings_.RemoveAll(); }

void CrerateGamer::SelectSex() {
    for (std::size_t p = 0; p < SelectSexs.size(); ++p) bindings_.Add(SelectSexs[p], [this, p] { OnSexClicked(p); });
    // Sets the data for position 0 without touching the button colors, which change only in
    // OnSexClicked.
    ApplySex(0);
}

void CrerateGamer::OnSexClicked(std::size_t p) {
    for (std::size_t i = 0; i < SelectSexs.size(); ++i) {
        engine::Button* button = SelectSexs[i].get();
        engine::Image* image = button ? button->node()->GetComponent<engine::Image>() : nullptr;
        if (image) image->SetColor(i == p ? kSelected : kNotSelected);
    }
    ApplySex(p);
}

void CrerateGamer::ApplySex(std::size_t p) {
    auto& player = RuleState::Player();
    const auto& avatars = AvatarData::Instance().AvatarList;
    // With fewer portraits than buttons the old avatar stays, but the sex below is still set.
    if (p < avatars.size()) {
        player.Avatar = avatars[p];
    } else {
        engine::Log::Error("CrerateGamer: no portrait at position " + std::to_string(p) + "; the avatar stays.");
    }
    // Position 1 gives Woman; position 0 and any above 1 give Man.
    player.Sex = p == 1 ? Sex::Woman : Sex::Man;
}

void CrerateGamer::RenderRadar(const std::vector<AttributeType>& attributes) {
    if (!Radar) {
        engine::Log::Error("CrerateGamer: no radar chart to show the attributes on.");
        return;
    }
    // Attribute i lands on chart axis i, so the order of the vector decides what each axis shows.
    for (std::size_t i = 0; i < attributes.size(); ++i) Radar->SetValue(static_cast<int>(i), attributes[i].value);
}

void CrerateGamer::ResetAttribute() {
    auto& player = RuleState::Player();
    player.Attributes = ::Assets::Script::Attribute::AttributeTools::CreateAttribute(game::shell::ScreenRandom::Get());
    // The chart does not follow the player data by itself, so it is redrawn after the new set is
    // stored.
    RenderRadar(player.Attributes);
}

void CrerateGamer::IsNameNull() {
    if (!Name) {
        engine::Log::Error("CrerateGamer: no name field.");
        return;
    }
    // An empty name keeps the player on this screen and stores nothing.
    if (Name->text().empty()) return;
    RuleState::Player().Name = Name->text();
    engine::SceneManager::Load(kNextScene);
}

}  // namespace Assets::Script::Gamer
