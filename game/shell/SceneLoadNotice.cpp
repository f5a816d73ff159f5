#include "game/shell/SceneLoadNotice.h"

#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shell {

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    engine::SceneManager::SetLoadFailedHandler(&SceneLoadNotice::Show);
    return true;
}();

// Over everything on the screen, in the look of the hub's toasts (a pill with white
// centred text), a shade lighter so it stands out on the dark screens too.
void BuildNotice(engine::Node& root) {
    engine::Node& notice = root.AddChild(SceneLoadNotice::kNodeName);
    engine::RectSpec at;
    at.anchorMin = {0, 1};
    at.anchorMax = {1, 1};
    at.offsetMin = {120, -330};
    at.offsetMax = {-120, -200};
    notice.SetRect(at);
    auto& background = notice.AddComponent<engine::Image>();
    background.SetColor(*engine::Color::FromHex("#39405ff2"));
    background.SetSprite(engine::LoadSprite("UI/Button"));

    engine::Node& label = notice.AddChild("Text");
    engine::RectSpec inside;
    inside.offsetMin = {30, 0};
    inside.offsetMax = {-30, 0};
    label.SetRect(inside);
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 38;
    text.color = engine::Color::White();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetText(SceneLoadNotice::kText);
}

}  // namespace

void SceneLoadNotice::Show(const std::string& scene) {
    if (engine::SceneManager::Current().empty()) return;  // no screen yet to stay on
    engine::Log::Info("Staying on " + engine::SceneManager::Current() + ": the scene " + scene + " cannot be opened.");
    engine::Node& root = engine::SceneManager::Root();
    if (engine::Node* shown = root.FindPath(kNodeName)) {
        shown->SetActive(true);
        shown->SetSiblingIndex(static_cast<int>(root.childCount()) - 1);  // over what came since
        return;
    }
    BuildNotice(root);
}

}  // namespace game::shell
