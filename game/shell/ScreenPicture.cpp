#include "game/shell/ScreenPicture.h"

#include "game/data/ResourceManager.h"

namespace game::shell {

engine::Sprite ScreenPicture::Load(const std::string& path) {
    // Our sprites are whole images: the loaded texture is the sprite. The
    // loader logs a picture that does not load.
    return ResourceManager::Instance().LoadCoverImage(path);
}

void ScreenPicture::Show(engine::Image* image, const std::string& path) {
    if (!image) return;
    if (engine::Sprite sprite = Load(path)) image->SetSprite(sprite);
}

void ScreenPicture::Show(const engine::ComponentRef<engine::Image>& image, const std::string& path) {
    Show(image.get(), path);
}

}  // namespace game::shell
