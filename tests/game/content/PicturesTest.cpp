// The shipped image folders: what the start-up pass lists and the positions
// that readers rely on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/picture/Sprite.h"
#include "game/content/Content.h"

namespace content {
namespace {

// Keeps the order in which the index lists the folder, which is the order the position checks
// below are about.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto* e : Assets().List(folder, engine::AssetKind::Image)) names.push_back(e->name);
    return names;
}

engine::Sprite Decode(const engine::AssetEntry& e) { return engine::LoadSpriteFromFile(e.file); }

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages every fourth pixel of every fourth row, ignoring alpha. A missing surface or a failed
// lock gives black, the zero mean. Pixels are read as four bytes each, so the surface must be in a
// 32-bit format.
Mean MeanColour(const engine::SpriteData& s) {
    Mean m;
    SDL_Surface* surface = s.surface;
    if (!surface || SDL_LockSurface(surface) != 0) return m;
    std::size_t n = 0;
    for (int y = 0; y < surface->h; y += 4) {
        // Rows are stepped by pitch, which counts bytes and may be larger than the width times 4
        // because of padding.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; x += 4) {
            Uint32 px = 0;
            // Copying the bytes avoids reading a Uint32 through a pointer of another type.
            std::memcpy(&px, row + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, surface->format, &r, &g, &b, &a);
            m.r += r, m.g += g, m.b += b, ++n;
        }
    }
    SDL_UnlockSurface(surface);
    // An empty surface leaves n at 0, and the guard avoids dividing by it.
    if (n) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

TEST(ShippedPictures, EveryImageAssetDecodes) {
    std::size_t count = 0;
    const auto root = Assets().Root();
    // The iterator walks the folders and the index lists the images of each one. List takes a path
    // relative to the root with forward slashes, hence the conversion.
    for (const auto& dir : std::filesystem::recursive_directory_iterator(root)) {
        if (!dir.is_directory()) continue;
        for (const auto* e :
             Assets().List(dir.path().lexically_relative(root).generic_string(), engine::AssetKind::Image)) {
            auto s = Decode(*e);
            // Stops at the first picture that fails to decode, since the width is read through the
            // sprite next.
            ASSERT_TRUE(s) << e->path;
            EXPECT_GT(s->width, 0);
            ++count;
        }
    }
    EXPECT_GT(count, 60u);
}

// Portraits and home pictures are indexed by sex; the day-part icons by
// morning, afternoon and the rest. Saves store avatar and cover paths, so
// those names stay as they are.
TEST(ShippedPictures, PositionalFoldersListInTheirIntendedOrder) {
    auto avatars = Names("Role/Avatar");
    // The two positions read below must exist, so a shorter list ends the test here.
    ASSERT_GE(avatars.size(), 2u);
    EXPECT_EQ(avatars[0], "01_man");
    EXPECT_EQ(avatars[1], "02_woman");
    EXPECT_EQ(Names("Home"), (std::vector<std::string>{"01_man", "02_woman"}));
    EXPECT_EQ(Names("HoursIcons"), (std::vector<std::string>{"01_morning", "02_afternoon", "03_night"}));
    auto frames = Names("CharactersRun");
    EXPECT_GE(frames.size(), 6u);
    // Frame names must begin with a two-digit number that counts up from 1 without gaps: index 0
    // needs "01", index 8 "09" and index 9 "10".
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].substr(0, 2), std::string(i < 9 ? "0" : "").append(std::to_string(i + 1))) << frames[i];
}

TEST(ShippedPictures, PicturesHaveTheSizesTheirScreensExpect) {
    struct Case {
        const char* folder;
        int w, h;
    };
    for (const Case& k : {Case{"Role/Avatar", 512, 512}, Case{"Books/Cover", 600, 800}, Case{"Home", 1080, 1920},
                          Case{"HoursIcons", 128, 128}, Case{"CutePets", 600, 800}}) {
        // An empty folder would pass this loop unnoticed; it checks sizes, not counts.
        for (const auto* e : Assets().List(k.folder, engine::AssetKind::Image)) {
            auto s = Decode(*e);
            ASSERT_TRUE(s) << e->path;
            EXPECT_EQ(s->width, k.w) << e->path;
            EXPECT_EQ(s->height, k.h) << e->path;
        }
    }
    // Running frames replace each other in one image: one size for all.
    auto frames = Assets().List("CharactersRun", engine::AssetKind::Image);
    ASSERT_FALSE(frames.empty());
    // Decoded before the loop as the reference for all frames; whether it decoded at all is
    // asserted inside the loop.
    auto first = Decode(*frames[0]);
    for (const auto* e : frames) {
        auto s = Decode(*e);
        ASSERT_TRUE(s && first);
        EXPECT_EQ(s->width, first->width) << e->path;
        EXPECT_EQ(s->height, first->height) << e->path;
    }
}

TEST(ShippedPictures, EightOrMoreCoversInClearlyDifferentColours) {
    auto covers = Assets().List("Books/Cover", engine::AssetKind::Image);
    ASSERT_GE(covers.size(), 8u);
    std::vector<Mean> means;
    for (const auto* e : covers) {
        auto s = Decode(*e);
        ASSERT_TRUE(s) << e->path;
        // Any decode failure ends the test above, so means[i] belongs to covers[i] and the message
        // below can name the pair.
        means.push_back(MeanColour(*s));
    }
    for (std::size_t i = 0; i < means.size(); ++i)
        for (std::size_t j = i + 1; j < means.size(); ++j) {
            // The straight-line distance between two mean colours, with channels from 0 to 255. A
            // difference of 8 in each channel gives about 13.9 and passes; 6 in each gives about
            // 10.4 and fails.
            double d = std::hypot(means[i].r - means[j].r, means[i].g - means[j].g, means[i].b - means[j].b);
            EXPECT_GT(d, 12.0) << covers[i]->name << " and " << covers[j]->name << " look alike";
        }
}

}  // namespace
}  // namespace content
