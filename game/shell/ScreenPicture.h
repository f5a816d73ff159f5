#pragma once
#include <string>

#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game::shell {

// A shipped picture by its path. Nothing here throws: a picture that does
// not load is logged by the loader, and an image keeps the layout's own
// picture (the placeholder) in its place.
class ScreenPicture {
public:
    // The picture as a sprite; null (logged) when it does not load.
    static engine::Sprite Load(const std::string& path);
    // Puts the picture on the image; a missing image or picture leaves it be.
    static void Show(engine::Image* image, const std::string& path);
    static void Show(const engine::ComponentRef<engine::Image>& image, const std::string& path);
};

}  // namespace game::shell
