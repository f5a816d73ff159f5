// The start-up pass reads files and headers only: pictures and songs decode
// on first use, and what is broken past its header shows up there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/res/Resources.h"
#include "tests/game/data/LoaderFixture.h"

namespace {

std::string Bytes(const std::string& relative) {
    std::ifstream in(std::filesystem::path(CC_FIXTURES_DIR) / "data" / "minimal" / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int ErrorLines(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == engine::LogLevel::Error;
    return n;
}

class LazyLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::AudioDevice::Ensure()); }
    engine::LogCapture log;
};

TEST_F(LazyLoadDataTest, BodiesBrokenPastTheirHeadersAreCaughtAtFirstUseInTheirPlaces) {
    LoaderFixture f("lazy");
    // A day-part icon: signature and IHDR of a real PNG, then rubbish.
    std::string icon = Bytes("HoursIcons/02.png").substr(0, 33) + std::string(64, '\x5a');
    f.Write("HoursIcons/02.png", icon);
    // A song: its first page and last page with rubbish between.
    std::string song = Bytes("Music packs/甲包/一.ogg");
    const std::size_t last = song.rfind("OggS");
    f.Write("Music packs/甲包/一.ogg", song.substr(0, 27 + static_cast<unsigned char>(song[26]) + 30) +
                                           std::string(300, '\x33') + song.substr(last));
    f.RunPass();

    EXPECT_EQ(ErrorLines(log), 0);  // nothing was decoded yet
    ASSERT_EQ(f.images.HoursIcons.size(), 3u);
    const engine::Sprite& broken = f.images.HoursIcons[1];
    EXPECT_NE(broken, engine::PlaceholderSprite());
    EXPECT_EQ(broken->path, "HoursIcons/02");
    EXPECT_GT(broken->width, 0);
    ASSERT_EQ(f.music.songLibrary.size(), 3u);
    EXPECT_EQ(f.music.songLibrary[0].name, "一");
    const auto& clip = f.music.songLibrary[0].audioClip;
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.0);

    // First use: the picture draws as the check, the song stays silent; each says so once.
    EXPECT_EQ(broken->surface.get(), engine::PlaceholderSprite()->surface.get());
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_EQ(broken->surface.get(), engine::PlaceholderSprite()->surface.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load image: HoursIcons/02"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load audio: Music packs/甲包/一"));
    EXPECT_EQ(ErrorLines(log), 2);
    // The good ones next to them decode.
    EXPECT_NE(f.images.HoursIcons[2]->surface.get(), engine::PlaceholderSprite()->surface.get());
    EXPECT_NE(f.music.songLibrary[1].audioClip->chunk(), nullptr);
}

TEST_F(LazyLoadDataTest, ASongWithoutAReadableHeaderIsStillRefusedByThePass) {
    LoaderFixture f("lazy-song");
    f.Write("Music packs/甲包/二.ogg", "OggS but nothing after it");
    f.RunPass();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load official music: Music packs/甲包/二"));
    ASSERT_EQ(f.music.songLibrary.size(), 2u);
    EXPECT_EQ(f.music.songLibrary[1].name, "三");
}

// What the headers promised over the shipped content is what decoding gives.
TEST_F(LazyLoadDataTest, ShippedHeadersAgreeWithTheDecodedPicturesAndSongs) {
    LoaderFixture holders("shipped");  // only its holders: the pass reads what ships
    LoadData(engine::Resources::Instance(), holders.Targets()).Run();
    auto& images = holders.images;

    std::size_t pictures = 0;
    for (const auto* list : {&images.Terrace, &images.CharactersRun, &images.HoursIcons, &images.Home,
                             &holders.houses.publishingHouseLogos, &holders.assistants.little_AssistantsImg})
        for (const auto& s : *list) {
            SDL_Surface* pixels = s->surface;
            ASSERT_TRUE(pixels) << s->path;
            EXPECT_NE(pixels, engine::PlaceholderSprite()->surface.get()) << s->path;
            EXPECT_EQ(pixels->w, s->width) << s->path;
            EXPECT_EQ(pixels->h, s->height) << s->path;
            ++pictures;
        }
    EXPECT_GT(pictures, 10u);

    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    ASSERT_FALSE(holders.music.songLibrary.empty());
    for (const auto& song : holders.music.songLibrary) {
        const double header = song.audioClip->length();
        Mix_Chunk* chunk = song.audioClip->chunk();
        ASSERT_TRUE(chunk) << song.name;
        const double decoded = static_cast<double>(chunk->alen) / (SDL_AUDIO_BITSIZE(format) / 8 * channels) / freq;
        EXPECT_NEAR(header, decoded, 0.01) << song.name;
    }
    EXPECT_EQ(ErrorLines(log), 0);
}

}  // namespace
