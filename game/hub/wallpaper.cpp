/*
 * Lets a thumbnail press set index and the confirm button copy that thumbnail's sprite to the
 * target image. Choosing alone leaves the target as it is.
 */
#include "game/hub/wallpaper.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::app::wallpaper, "wallpaper")

namespace Assets::Script::app {

void wallpaper::Start() {
    auto life = LifeToken();
    for (std::size_t i = 0; i < selectWallpaper.size(); ++i) {
        engine::Button* thumb = selectWallpaper[i].get();
        if (!thumb) continue;
        // The slot number is captured by value and counts empty slots too, so it matches the
        // thumbnail's place in selectWallpaper.
        const int position = static_cast<int>(i);
        thumb->AddListener([this, life, position] {
            if (!life.expired()) index = position;
        });
    }
    if (engine::Button* confirm = Confim.get())
        confirm->AddListener([this, life] {
            if (!life.expired()) Apply();
        });
}

void wallpaper::Apply() {
    // index starts at 0, so confirming with no press takes the first thumbnail; with an empty list
    // 0 >= 0 holds and the call ends here.
    if (index < 0 || static_cast<std::size_t>(index) >= selectWallpaper.size()) {
        engine::Log::Error("wallpaper: thumbnail " + std::to_string(index) + " is not in the list.");
        return;
    }
    engine::Button* thumb = selectWallpaper[static_cast<std::size_t>(index)].get();
    auto* picture = thumb && thumb->node() ? thumb->node()->GetComponent<engine::Image>() : nullptr;
    engine::Image* target = targetImage.get();
    if (!picture || !target) {
        engine::Log::Error("wallpaper: the thumbnail's picture or the phone's wallpaper image is missing.");
        return;
    }
    target->SetSprite(picture->sprite);
}

}  // namespace Assets::Script::app
