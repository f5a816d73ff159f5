// Songs keep their file until their first play; their length comes from the header.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Appends the low `bytes` bytes of the value, lowest first, as WAV fields need: 16 in four bytes
// becomes 10 00 00 00 in hex.
void Put(Bytes& b, uint64_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}
// Copies exactly four characters without the terminator, so the tag must have at least four.
void Put(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A silent PCM WAV: `frames` frames of 16-bit samples.
Bytes Wav(uint32_t rate, uint16_t channels, uint32_t frames, uint16_t format = 1, bool dataFirst = false) {
    // Bytes per frame, one 16-bit sample for each channel. Stereo gives 4, so 11025 frames fill
    // 44100 bytes and last 0.5 s at 22050 Hz.
    const uint32_t blockAlign = channels * 2u;
    Bytes fmt;
    Put(fmt, "fmt ");
    Put(fmt, 16, 4);
    Put(fmt, format, 2);
    Put(fmt, channels, 2);
    Put(fmt, rate, 4);
    Put(fmt, rate * blockAlign, 4);
    Put(fmt, blockAlign, 2);
    Put(fmt, 16, 2);
    Bytes data;
    Put(data, "data");
    Put(data, frames * blockAlign, 4);
    // Grows from the current size, because the vector already holds the eight bytes of tag and
    // length.
    data.resize(data.size() + frames * blockAlign, 0);
    Bytes b;
    Put(b, "RIFF");
    // The RIFF size leaves out its own tag and size field, but counts the four bytes of "WAVE" and
    // both chunks with their headers.
    Put(b, 4 + fmt.size() + data.size(), 4);
    Put(b, "WAVE");
    const Bytes& first = dataFirst ? data : fmt;
    const Bytes& second = dataFirst ? fmt : data;
    b.insert(b.end(), first.begin(), first.end());
    b.insert(b.end(), second.begin(), second.end());
    return b;
}

// A file that cannot be opened gives an empty vector, not an error.
Bytes Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Song() {
    return Read(std::filesystem::path(CC_FIXTURES_DIR) / "data" / "minimal" / "Music packs" / "甲包" / "一.ogg");
}

// The song's first page (its identification header) and last page around
// rubbish: the length reads, the samples never decode.
Bytes BrokenSong() {
    Bytes b = Song();
    std::size_t last = 0;
    // Starting at 1 steps over the mark of the first page, so `last` ends on the final later page,
    // the one whose position field tells the song's length.
    for (std::size_t i = 1; i + 4 <= b.size(); ++i)
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) last = i;
    // An Ogg page header is 27 bytes, then a table whose entry count is in byte 26, then the body:
    // 27 + 1 + 30 = 58 bytes here.
    const std::size_t firstPage = 27 + b[26] + 30;  // one segment of 30 bytes
    Bytes broken(b.begin(), b.begin() + firstPage);
    // Neighbouring bytes differ by 53 modulo 256, while 'O' and 'g' are 24 apart, so the filler
    // can never spell a page mark of its own.
    for (int i = 0; i < 500; ++i) broken.push_back(static_cast<unsigned char>(i * 53 + 7));
    broken.insert(broken.end(), b.begin() + last, b.end());
    return broken;
}

// Turns the size of the decoded chunk into seconds using the open device's format. For 16-bit
// stereo at 44100 Hz, 35280 bytes / 4 / 44100 is 0.2 s. It asks for the chunk, which sets off the
// decode, and uses it unchecked, so callers make sure first that it is not null.
double DecodedSeconds(const AudioClip& clip) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    return static_cast<double>(clip.chunk()->alen) / (SDL_AUDIO_BITSIZE(format) / 8 * channels) / freq;
}

int ErrorLines(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Error && e.text.find(text) != std::string::npos;
    return n;
}

// GoogleTest builds a new fixture for each test, so the error counts below start from an empty
// capture. If the device does not open, the fatal assertion in SetUp keeps the test body from
// running.
class LazyAudioClip : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AudioDevice::Ensure()); }
    LogCapture log;
};

TEST_F(LazyAudioClip, HeadersGiveTheLengthWithoutDecoding) {
    Bytes sizeNeverFilled = Wav(8000, 1, 4000);
    // The size field sits at offset 40: 12 bytes of RIFF header, 24 of fmt chunk and 4 of "data"
    // tag.
    for (int k = 0; k < 4; ++k) sizeNeverFilled[12 + 8 + 16 + 4 + k] = 0xff;  // the data chunk's size
    Bytes oddChunk = Wav(8000, 1, 800);
    // Goes in right after "WAVE". The chunk says 3 bytes but takes 4, so a reader that ignores the
    // padding would look for "fmt " one byte too early. The outer RIFF size is not raised to
    // match.
    oddChunk.insert(oddChunk.begin() + 12, {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});  // padded
    const Bytes song = Song();
    struct Case {
        const char* what;
        Bytes bytes;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"wav stereo", Wav(22050, 2, 11025), 0.5},
        {"wav with an odd chunk before fmt", oddChunk, 0.1},
        // A data size past the end of the file is what a sound bomb looks like.
        {"wav whose data chunk claims more than the file", sizeNeverFilled, std::nullopt},
        {"wav of compressed blocks", Wav(22050, 2, 100, 2), std::nullopt},
        {"wav with samples before the format", Wav(22050, 2, 100, 1, true), std::nullopt},
        {"wav without samples", Wav(22050, 2, 0), std::nullopt},
        {"ogg cut after its first page", Bytes(song.begin(), song.begin() + 200), std::nullopt},
        {"text", Bytes{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto seconds = ReadAudioSeconds(c.bytes.data(), c.bytes.size());
        // Fatal, because the comparison below dereferences both optionals.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.seconds);
        }
    }
}

TEST_F(LazyAudioClip, OggAndWavKnowTheirLengthAndDecodeOnFirstRequest) {
    const Bytes wav = Wav(11025, 1, 2205);
    const Bytes ogg = Song();
    for (const Bytes* b : {&wav, &ogg}) {
        auto clip = AudioClip::LoadFromBytes(b->data(), b->size(), "clip");
        ASSERT_TRUE(clip);
        const double length = clip->length();
        EXPECT_GT(length, 0.0);
        ASSERT_NE(clip->chunk(), nullptr);
        // Two requests must give the same chunk: the decoded samples are kept, not made again.
        EXPECT_EQ(clip->chunk(), clip->chunk());
        EXPECT_NEAR(DecodedSeconds(*clip), length, 0.01);  // what the header said is what plays
        EXPECT_EQ(clip->length(), length);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(LazyAudioClip, ASongThatWillNotDecodeIsLoggedOnceAtFirstPlayAndSkipped) {
    const Bytes b = BrokenSong();
    auto clip = AudioClip::LoadFromBytes(b.data(), b.size(), "Music packs/甲包/坏");
    ASSERT_TRUE(clip);
    // The whole song serves as the measure, since the broken one shares its first and last pages.
    // The two Song() temporaries are separate vectors, but both live until the statement ends.
    EXPECT_NEAR(clip->length(), *ReadAudioSeconds(Song().data(), Song().size()), 1e-9);
    // No error yet shows that loading read the header only.
    EXPECT_EQ(ErrorLines(log, "Failed to load audio: Music packs/甲包/坏"), 0);

    ManualClock clock;
    InstallClock(&clock);
    auto root = Node::NewRoot("Root");
    auto& source = root->AddChild("Music").AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();  // nothing plays: whoever waits for its end moves on at once
    EXPECT_FALSE(source.isPlaying());
    // A second try must neither play nor log again; the count at the end covers both plays and the
    // direct chunk request.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.Stop();
    // The clock is a local, so it is uninstalled before it goes out of scope.
    InstallClock(nullptr);
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_EQ(ErrorLines(log, "Failed to load audio: Music packs/甲包/坏"), 1);
}

TEST_F(LazyAudioClip, WhatNoHeaderExplainsIsDecodedOrRefusedAtOnce) {
    const Bytes junk{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
    EXPECT_FALSE(AudioClip::LoadFromBytes(junk.data(), junk.size(), "junk"));
    // With no header to give a length, the error comes at load time, before anyone asks for a
    // chunk.
    EXPECT_EQ(ErrorLines(log, "Failed to load audio: junk"), 1);
    // An MP3 knows its length from its frames and decodes when asked.
    auto mp3 = AudioClip::LoadFromFile(std::filesystem::path(CC_FIXTURES_DIR) / "render" / "tone.mp3");
    ASSERT_TRUE(mp3);
    EXPECT_GT(mp3->length(), 0.1);
    EXPECT_NE(mp3->chunk(), nullptr);
}

}  // namespace
}  // namespace engine
