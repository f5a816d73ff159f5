// Pictures and sounds that claim far more than they hold, or are not what
// their name says, are refused at the header: no decoder ever allocates what
// they claim. The fixtures in tests/fixtures/bombs are the files that once
// took gigabytes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeader.h"
#include "engine/core/Log.h"
#include "engine/picture/ImageHeader.h"
#include "engine/picture/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "support/TempPath.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

// Needs CC_FIXTURES_DIR defined as a string when this is compiled.
const fs::path kBombs = fs::path(CC_FIXTURES_DIR) / "bombs";

// A file that cannot be opened comes back as empty bytes with no error, so a missing fixture shows
// up only in what the caller does next.
Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The process's peak resident memory in MB: it may only grow by what a
// refusal costs, never by what a file claims.
long PeakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark and does not fall when memory
    // is freed, so the difference of two readings is how far the peak rose between them.
    return u.ru_maxrss / 1024;
}
// Lies under the 64 MB that the largest accepted picture fills once decoded, and far under what
// the bombs claim: 60000x60000 pixels at 4 bytes each are 14.4 GB.
constexpr long kSlackMb = 48;

// Goes through a temporary file so the bytes are those of a real encoder, with a header that truly
// belongs to the format. The file is removed once it has been read back.
Bytes Encoded(int w, int h, bool jpeg) {
    Sprite solid = SolidSprite(w, h, 0x204080ff);
    const fs::path file = testsupport::ProcessTempPath(jpeg ? "hostile_media.jpg" : "hostile_media.png");
    EXPECT_EQ(jpeg ? IMG_SaveJPG(solid->surface, file.string().c_str(), 90)
                   : IMG_SavePNG(solid->surface, file.string().c_str()),
              0);
    Bytes b = Read(file);
    fs::remove(file);
    return b;
}

// A PNG signature and IHDR declaring w x h; nothing after it needs to be valid.
Bytes PngClaiming(uint32_t w, uint32_t h) {
    Bytes b = Read(kBombs / "huge.png");
    // After the 8-byte signature and the chunk's length and type, the width sits at bytes 16 to 19
    // and the height at 20 to 23, high byte first: 8193 becomes 00 00 20 01. The fixture must hold
    // at least 24 bytes. The chunk's checksum is left as it was, so the header check has to decide
    // without it.
    for (int k = 0; k < 4; ++k) {
        b[16 + k] = static_cast<unsigned char>(w >> (24 - 8 * k));
        b[20 + k] = static_cast<unsigned char>(h >> (24 - 8 * k));
    }
    return b;
}

// Low byte first, as WAV stores its numbers: 8000 in 4 bytes becomes 40 1f 00 00.
void Put(Bytes& b, uint64_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}
// Copies exactly four characters and not the terminating zero, so the tag must be at least four
// long.
void Put(Bytes& b, const char* tag) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(tag[k]));
}

// A mono 16-bit PCM WAV of `frames` silent frames.
Bytes Wav(uint32_t rate, uint32_t frames) {
    Bytes b;
    Put(b, "RIFF");
    // The RIFF size counts everything after itself: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data header, then the samples. With 800 frames that is 1636, in a file of 1644 bytes.
    Put(b, 36 + frames * 2, 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, 1, 2);
    Put(b, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample. One channel of 16 bits makes 2
    // bytes a frame, so these three and the data size must change together if the format does.
    Put(b, rate * 2, 4);
    Put(b, 2, 2);
    Put(b, 16, 2);
    Put(b, "data");
    Put(b, frames * 2, 4);
    // The samples are really there, so the claimed size is true and only the length in seconds can
    // get such a file refused.
    b.resize(b.size() + frames * 2, 0);
    return b;
}

TEST(HostileMedia, PicturesAreRefusedAtTheHeaderWithTheirReason) {
    LogCapture log;
    const Bytes png = Encoded(6, 4, false);
    const Bytes jpeg = Encoded(6, 4, true);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000"/>)";
    struct Case {
        const char* what;
        Bytes bytes;
        const char* name;
        const char* reason;  // null: loads (lazily; nothing is decoded here)
    };
    // Two limits are probed apart, each on both sides of its edge: 8192 pixels a side, and 64 MB
    // at 4 bytes a pixel. 8193x16 needs only about half a megabyte yet is too wide, while
    // 4096x4097 has short sides but one row of 16 KB too many. 4096x4096 and 8192x2048 both come
    // to exactly 64 MB and pass. The other cases set the name's extension against the real
    // content.
    const Case cases[] = {
        {"a 70-byte BMP claiming 66000x66000", Read(kBombs / "huge_bmp.png"), "UI/Button.png",
         "not a PNG or JPEG picture"},
        {"a PNG claiming 60000x60000", Read(kBombs / "huge.png"), "huge.png",
         "declares 60000x60000 pixels, more than the game draws"},
        {"an SVG named as PNG", Bytes(svg.begin(), svg.end()), "icon.png", "not a PNG or JPEG picture"},
        {"a JPEG named as PNG", jpeg, "photo.png", "a JPEG picture named as PNG"},
        {"a PNG named as JPEG", png, "photo.JPG", "a PNG picture named as JPEG"},
        {"a PNG named as BMP", png, "photo.bmp", "its name says neither PNG nor JPEG"},
        {"one side past 8192", PngClaiming(8193, 16), "wide.png", "declares 8193x16 pixels"},
        {"64 MB of pixels and one row more", PngClaiming(4096, 4097), "big.png", "declares 4096x4097 pixels"},
        {"exactly 64 MB of pixels", PngClaiming(4096, 4096), "edge.png", nullptr},
        {"8192 a side at 1 pixel high", PngClaiming(8192, 1), "strip.png", nullptr},
        {"a height past 8192", PngClaiming(16, 8193), "tall.png", "declares 16x8193 pixels"},
        {"8192 high at 1 pixel wide", PngClaiming(1, 8192), "column.png", nullptr},
        {"64 MB of pixels at the full width", PngClaiming(8192, 2048), "band.png", nullptr},
        {"one row past 64 MB at the full width", PngClaiming(8192, 2049), "band2.png", "declares 8192x2049 pixels"},
        {"a JPEG by its own name", jpeg, "photo.jpeg", nullptr},
        {"no extension: either format", jpeg, "Books/Cover/photo", nullptr},
    };
    // Read after the case table is built, so the fixture bytes are already part of the peak.
    const long before = PeakMb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for every case, so an error left by an earlier one can neither satisfy nor spoil
        // the checks below.
        log.Clear();
        Sprite s = LoadSpriteFromBytes(c.bytes.data(), c.bytes.size(), c.name);
        if (c.reason) {
            EXPECT_FALSE(s);
            // The expected text has no closing bracket, so a reason may give just the start of the
            // message, such as "declares 8193x16 pixels".
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Failed to load image: ") + c.name + " (" + c.reason))
                << (log.Entries().empty() ? "" : log.Entries().back().text);
        } else {
            ASSERT_TRUE(s);
            EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
        }
    }
    EXPECT_LT(PeakMb() - before, kSlackMb);
}

TEST(HostileMedia, BombFilesOnDiskAreRefusedAndTheImageDrawsThePlaceholder) {
    LogCapture log;
    const long before = PeakMb();
    for (const char* file : {"huge_bmp.png", "huge.png"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(LoadSpriteFromFile(kBombs / file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: " + (kBombs / file).string() + " ("));
    }
    // The BMP as the game's button: the buttons draw the placeholder, not nothing.
    Resources::SetRoot(kBombs / "assets");
    log.Clear();
    auto root = Node::NewRoot("Root");
    auto& image = root->AddChild("Button").AddComponent<Image>();
    image.spritePath = "UI/Button";
    // Called by hand after the path is set, since this is where the image looks up its sprite.
    image.Awake();
    // The root is shared by the whole process, so it is put back as soon as the image has its
    // sprite.
    Resources::SetRoot({});
    EXPECT_EQ(image.sprite, PlaceholderSprite());
    // Loaded as a resource, the picture is reported by its resource path without extension; loaded
    // from disk above, by its full file path.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load image: UI/Button (not a PNG or JPEG picture)"));
    EXPECT_LT(PeakMb() - before, kSlackMb);
}

TEST(HostileMedia, SoundsAreRefusedBeforeTheDecoderWithTheirReason) {
    ASSERT_TRUE(AudioDevice::Ensure());
    LogCapture log;
    const Bytes song = Read(fs::path(CC_FIXTURES_DIR) / "data" / "minimal" / "Music packs" / "甲包" / "一.ogg");
    // 800 frames at 8000 Hz: a tenth of a second of silence, valid in itself, so the cases below
    // turn on its name alone.
    const Bytes wav = Wav(8000, 800);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* name;
        const char* reason;  // null: loads; empty: refused for the decoder's own reason
    };
    // At 1 Hz a frame lasts a whole second, so 1201 seconds take just 2446 bytes and the length
    // limit is tested with tiny files. 1200 seconds still load and 1201 do not.
    const Case cases[] = {
        {"a 60-byte WAV whose data chunk claims 3.5 GB", Read(kBombs / "huge_data.wav"), "huge_data.wav",
         "a WAV whose data chunk claims 3500000000 bytes, more than the file holds"},
        {"a WAV of 1201 seconds", Wav(1, 1201), "long.wav", "declares 1201 seconds, longer than the game plays"},
        // An identification header at 2 Hz, a last page near 2^64 samples (found by the fuzzer).
        {"an OGG whose last page claims 2^64 samples", Read(kBombs / "forever.ogg"), "song.ogg",
         "declares 1000000000000000 seconds, longer than the game plays"},
        {"an OGG named as WAV", song, "song.wav", "an OGG sound named as WAV"},
        {"a WAV named as MP3", wav, "song.mp3", "a WAV sound named as MP3"},
        {"a WAV named as FLAC", wav, "song.flac", "its name says neither OGG, WAV nor MP3"},
        {"text named as OGG", Bytes{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, "song.ogg",
         "not an OGG, WAV or MP3 sound"},
        // Past the gate, refused by the decoder: once, the mixer lost its stream here.
        {"an ID3 tag and no frames", Bytes{'I', 'D', '3', 8, 0xc8, 'f', 'L', '!', '\''}, "song.mp3", ""},
        {"a WAV of 1200 seconds", Wav(1, 1200), "long.wav", nullptr},
        {"an OGG by its own name", song, "song.OGG", nullptr},
        {"no extension: any of the three", wav, "Music packs/甲包/一", nullptr},
    };
    const long before = PeakMb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto clip = AudioClip::LoadFromBytes(c.bytes.data(), c.bytes.size(), c.name);
        if (c.reason) {
            EXPECT_FALSE(clip);
            // Unlike in the picture test, a reason given here must be the whole text up to the
            // closing bracket.
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Failed to load audio: ") + c.name + " (" + c.reason +
                                                          (*c.reason ? ")" : "")))
                << (log.Entries().empty() ? "" : log.Entries().back().text);
        } else {
            ASSERT_TRUE(clip);
            EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
        }
    }
    // The same bomb from disk, and through the decoder's own entry: refused alike.
    log.Clear();
    EXPECT_FALSE(AudioClip::LoadFromFile(kBombs / "huge_data.wav"));
    // From disk a sound is reported by its file name alone, without the folder.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load audio: huge_data.wav (a WAV whose data chunk"));
    const Bytes bomb = Read(kBombs / "huge_data.wav");
    std::string why;
    // Decode hands the reason back through the string instead of having the test look in the log.
    // It takes the file name apart from the label "bomb", and it applies the same header check on
    // its own.
    EXPECT_FALSE(AudioClip::Decode(bomb.data(), bomb.size(), "bomb", &why, "huge_data.wav"));
    EXPECT_NE(why.find("data chunk claims 3500000000 bytes"), std::string::npos) << why;
    EXPECT_LT(PeakMb() - before, kSlackMb);
}

}  // namespace
}  // namespace engine
