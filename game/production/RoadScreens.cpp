/*
 * Gathers the drawing, cover, text and toast helpers that several screens call as static
 * functions. The only state is a replaceable random source; without one, draws come from the
 * engine's global generator. Widgets and nodes may be absent: the helpers then do nothing or
 * return null.
 */
#include "game/production/RoadScreens.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Convert_images.h"
#include "game/data/ResourceManager.h"
#include "engine/scene/NodeQuery.h"
#include "game/shell/RenderMessage.h"

namespace {

// Holds a borrowed pointer, so the caller must keep the generator alive until it is replaced or
// set back to null.
engine::Rng*& Override() {
    static engine::Rng* rng = nullptr;
    return rng;
}

}  // namespace

void RoadScreens::UseRandomSource(engine::Rng* rng) { Override() = rng; }

engine::Rng& RoadScreens::Random() { return Override() ? *Override() : engine::GlobalRng(); }

engine::Sprite RoadScreens::Cover(const std::string& path) {
    // A loader exception ends here as a logged null, so a bad cover file does not interrupt the
    // screen.
    try {
        return Assets::Script::Utility::Convert_images::CreateSpriteFromTexture(
            ResourceManager::Instance().LoadCoverImage(path));
    } catch (const std::exception& e) {
        engine::Log::Error("The cover \"" + path + "\" did not load: " + e.what());
        return nullptr;
    }
}

void RoadScreens::ShowCover(const engine::ComponentRef<engine::Image>& image, const std::string& path) {
    if (!image) return;
    // On a failed load the image keeps its earlier picture.
    if (engine::Sprite sprite = Cover(path)) image->SetSprite(sprite);
}

void RoadScreens::SetText(const engine::ComponentRef<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

engine::Text* RoadScreens::FirstText(engine::Node* node, engine::FindMode mode) {
    if (!node) return nullptr;
    auto texts = engine::NodeQuery::InOrder<engine::Text>(*node, mode);
    return texts.empty() ? nullptr : texts.front();
}

void RoadScreens::Toast(const std::string& text) {
    engine::Log::Info("Told the player: " + text);
    auto* toasts = engine::SceneManager::FindComponent<Assets::Script::Rendering::RenderMessage>();
    if (!toasts) {
        engine::Log::Warning("RoadScreens: no toast list in this scene for \"" + text + "\".");
        return;
    }
    toasts->AddMessage(text);
}
