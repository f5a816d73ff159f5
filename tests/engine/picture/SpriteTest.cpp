/*
 * Sends a small picture through a PNG file and back, then checks that failed loads by name, by
 * path and from memory give a null sprite and an error naming what was asked for.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "support/TempPath.h"

namespace engine {
namespace {

TEST(Sprite, LoadsAFileAndKeepsItsSizeAndPixels) {
    Sprite solid = SolidSprite(3, 2, 0x336699ff);
    ASSERT_TRUE(solid);
    auto file = testsupport::ProcessTempPath("sprite_test.png");
    ASSERT_EQ(IMG_SavePNG(solid->surface, file.string().c_str()), 0);
    Sprite loaded = LoadSpriteFromFile(file);
    // The file goes before any pixel is read, so the checks below also need the sprite to hold its
    // own data.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    Uint8 r, g, b, a;
    SDL_GetRGBA(*static_cast<Uint32*>(loaded->surface->pixels), loaded->surface->format, &r, &g, &b, &a);
    // 0x336699ff holds red, green, blue and alpha from the highest byte down.
    EXPECT_EQ(r, 0x33);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x99);
    EXPECT_EQ(a, 0xff);
}

TEST(Sprite, MissingOrBrokenImagesAreLoggedByNameAndGiveNull) {
    LogCapture log;
    EXPECT_FALSE(LoadSprite("Books/Cover/no-such-cover"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: Books/Cover/no-such-cover"));
    EXPECT_FALSE(LoadSpriteFromFile("/no/such/logo.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: /no/such/logo.png"));
    const char junk[] = "not a picture";
    // sizeof counts the closing zero too, so 14 bytes are passed.
    EXPECT_FALSE(LoadSpriteFromBytes(junk, sizeof junk, "junk.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: junk.png"));
    Sprite p = PlaceholderSprite();
    ASSERT_TRUE(p);
    // Repeated calls must give the same sprite, not an equal-looking new one.
    EXPECT_EQ(p, PlaceholderSprite());
    EXPECT_GT(p->width, 0);
}

}  // namespace
}  // namespace engine
