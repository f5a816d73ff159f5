// The built-in music packs: their descriptions and songs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/content/Content.h"
#include "game/mods/ModOption.h"

namespace content {
namespace {

using Assets::Script::Mod::MusicPacks::ModOption;
using Assets::Script::Mod::MusicPacks::ModType;

// Length of an Ogg Vorbis file in seconds: the last page's granule position
// over the sample rate of the identification header. None when it is not one.
std::optional<double> OggVorbisSeconds(const std::vector<unsigned char>& b) {
    // Gives the offset of the first match at or after from, or of the last match when last is set.
    // The bound i + n <= size keeps memcmp inside the buffer, and no match gives nullopt.
    auto find = [&](const char* what, std::size_t n, std::size_t from, bool last) -> std::optional<std::size_t> {
        std::optional<std::size_t> at;
        for (std::size_t i = from; i + n <= b.size(); ++i)
            if (std::memcmp(b.data() + i, what, n) == 0) {
                at = i;
                if (!last) break;
            }
        return at;
    };
    // The size is tested first, so memcmp never reads past the end of a short buffer.
    if (b.size() < 64 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    // The identification header starts with packet type 1 and the word vorbis, seven bytes in all.
    auto id = find("\x01vorbis", 7, 0, false);
    auto page = find("OggS", 4, 0, true);
    // The rate takes bytes 12 to 15 from the header's start and the granule position bytes 6 to 13
    // from the page's start, so 16 and 14 bytes must be present before the loops read them.
    if (!id || !page || *id + 16 > b.size() || *page + 14 > b.size()) return std::nullopt;
    uint32_t rate = 0;
    // Both numbers are stored lowest byte first, so the loops go from the top byte down: 44 AC 00
    // 00 in hex becomes 0xAC44, a rate of 44100.
    for (int k = 3; k >= 0; --k) rate = rate << 8 | b[*id + 12 + k];
    uint64_t granule = 0;
    for (int k = 7; k >= 0; --k) granule = granule << 8 | b[*page + 6 + k];
    if (rate == 0) return std::nullopt;
    // The granule position counts samples per channel, so 661500 at a rate of 44100 gives 15
    // seconds.
    return double(granule) / rate;
}

TEST(ShippedMusic, TwoOrMorePacksOfThreeShortOggSongs) {
    auto packs = Assets().List("Music packs", engine::AssetKind::Text);
    ASSERT_GE(packs.size(), 2u);
    std::set<std::string> packNames;
    for (const auto* entry : packs) {
        SCOPED_TRACE(entry->path);
        auto d = Row<ModOption>(Table(entry->path), entry->path);
        // An assertion that stops the test, because the next line dereferences the name.
        ASSERT_TRUE(d.name.has_value());
        const std::string& name = *d.name;
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(packNames.insert(name).second) << "two packs named " << name;
        EXPECT_EQ(d.type, std::vector<ModType>{ModType::MusicPacks});
        EXPECT_TRUE(d.producer && !d.producer->empty());
        const std::vector<std::string>& songs = d.crookedNames;
        EXPECT_GE(songs.size(), 3u);
        ExpectDistinctTexts(songs, name);
        for (const auto& song : songs) {
            // The song path is built from the name inside the description, so the folder that
            // holds the songs must carry exactly that name.
            std::string path = "Music packs/" + name + "/" + song;
            const auto* audio = Assets().Find(path, engine::AssetKind::Audio);
            ASSERT_TRUE(audio) << "no song " << path;
            EXPECT_EQ(audio->file.extension(), ".ogg") << path;
            auto bytes = Assets().ReadBytes(path, engine::AssetKind::Audio);
            ASSERT_TRUE(bytes);
            // Measured from the bytes themselves, so a file of another format fails here even when
            // its extension is .ogg.
            auto seconds = OggVorbisSeconds(*bytes);
            ASSERT_TRUE(seconds) << path << " is not Ogg Vorbis";
            EXPECT_GE(*seconds, 10.0) << path;
            EXPECT_LE(*seconds, 20.0) << path;
        }
    }
}

}  // namespace
}  // namespace content
