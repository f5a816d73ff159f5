#pragma once
#include <map>
#include <mutex>
#include <string>

#include "engine/render/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// Opened fonts of the game's one face, by pixel size. Opening the face is
// tried once; a missing or broken font is logged with its file name and every
// later Get answers null, so labels draw their placeholder.
class FontCache {
public:
    static FontCache& Instance();

    TTF_Font* Get(int pixelSize);
    const FontFace& Face();
    bool Available();
    // Closes every font; the next Get finds the face again (after an override change).
    void Reset();

    ~FontCache();

private:
    FontCache() = default;
    bool EnsureFace();

    std::recursive_mutex mutex_;
    bool looked_ = false;
    bool broken_ = false;
    FontFace face_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine::render
