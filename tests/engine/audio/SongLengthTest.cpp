// The length an MP3 can play, read from its frames before anything decodes,
// and the bounds built on it: one song's length, and what a batch of decodes
// may take in all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeader.h"
#include "engine/audio/DecodeBudget.h"
#include "engine/audio/Mp3Request.h"
#include "engine/audio/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/SoxSong.h"

namespace engine {
namespace {

using testsupport::SongBytes;

// An ID3v2.4 tag of `body` bytes of padding in front of the song.
SongBytes Tagged(const SongBytes& song, std::size_t body, unsigned char fill) {
    SongBytes out{'I', 'D', '3', 4, 0, 0};
    for (int shift = 21; shift >= 0; shift -= 7) out.push_back(static_cast<unsigned char>((body >> shift) & 0x7f));
    out.insert(out.end(), body, fill);
    out.insert(out.end(), song.begin(), song.end());
    return out;
}

// The song's first frame turned into a Xing header frame that declares `frames`.
SongBytes WithXing(SongBytes song, std::uint32_t frames) {
    const std::size_t at = 4 + 9;  // MPEG 2.5 mono: nine bytes of side information
    std::memcpy(song.data() + at, "Xing", 4);
    const unsigned char flags[4] = {0, 0, 0, 1};
    std::memcpy(song.data() + at + 4, flags, 4);
    for (int k = 0; k < 4; ++k) song[at + 8 + k] = static_cast<unsigned char>(frames >> (24 - 8 * k));
    return song;
}

double DecodedSeconds(const SongBytes& bytes) {
    std::string why;
    auto clip = AudioClip::Decode(bytes.data(), bytes.size(), "song", &why, "song.mp3");
    return clip ? clip->length() : -1;
}

class SongLength : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioDevice::Ensure());
        MainThread::MarkCurrent();
        tone = testsupport::SoxMp3(3);
        ASSERT_GT(tone.size(), 1000u) << "sox could not make an MP3 (tools/install-deps.sh installs it)";
    }
    LogCapture log;
    SongBytes tone;
};

TEST_F(SongLength, FramesGiveAtLeastWhatDecodes) {
    const SongBytes hiFi = testsupport::SoxMp3(2, 44100, 128);
    const SongBytes half(tone.begin(), tone.begin() + tone.size() / 2);
    // A tag full of bytes that look like frame headers is skipped by its size.
    const SongBytes tagged = Tagged(tone, 4000, 0xff);
    struct Case {
        const char* what;
        SongBytes bytes;
        double atLeast, atMost;
    };
    const Case cases[] = {
        {"8 kHz, 8 kbps", tone, 2.9, 3.2},
        {"44.1 kHz, 128 kbps", hiFi, 1.9, 2.2},
        {"behind an ID3 tag", tagged, 2.9, 3.2},
        {"cut in half", half, 1.4, 1.7},
        {"a Xing header that claims more frames than follow", WithXing(tone, 100000), 7199, 7201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seconds = ReadMp3Seconds(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(seconds);
        EXPECT_GE(*seconds, c.atLeast);
        EXPECT_LE(*seconds, c.atMost);
        EXPECT_EQ(ReadAudioSeconds(c.bytes.data(), c.bytes.size()), seconds);
        // What the mixer makes of it never plays longer than the frames said.
        EXPECT_LE(DecodedSeconds(c.bytes), *seconds + 0.01);
    }
    const SongBytes tagOnly = Tagged({}, 20, 0);
    EXPECT_FALSE(ReadMp3Seconds(tagOnly.data(), tagOnly.size())) << "no frame, no length";
    EXPECT_FALSE(ReadMp3Seconds(hiFi.data(), 3));
}

TEST_F(SongLength, ALongMp3IsRefusedBeforeItDecodesAndAShorterOneWaitsForItsFirstPlay) {
    const SongBytes minute = testsupport::SoxMp3(60);
    ASSERT_FALSE(minute.empty());
    const SongBytes longSong = testsupport::Repeated(minute, 25);  // 25 minutes in 1.5 MB
    const SongBytes shorter = testsupport::Repeated(minute, 19);
    testsupport::PeakGrowth peak;
    const AudioCheck check = CheckAudio(longSong.data(), longSong.size(), "long.mp3");
    EXPECT_FALSE(check.format);
    EXPECT_NE(check.refusal.find("seconds, longer than the game plays"), std::string::npos) << check.refusal;
    EXPECT_FALSE(AudioClip::LoadFromBytes(longSong.data(), longSong.size(), "Music packs/长/long.mp3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load audio: Music packs/长/long.mp3 (declares 150"));
    std::string why;
    EXPECT_FALSE(AudioClip::Decode(longSong.data(), longSong.size(), "long", &why, "long.mp3"));
    EXPECT_NE(why.find("declares"), std::string::npos);

    auto clip = AudioClip::LoadFromBytes(shorter.data(), shorter.size(), "shorter.mp3");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 19 * 60.2, 2);  // sox pads each minute a little
    // 25 minutes at the mixer's format would be some 260 MB, 19 some 200.
    if (peak.measurable()) {
        EXPECT_LT(peak.bytes(), std::uint64_t{48} << 20);
    }
}

TEST_F(SongLength, ABudgetPaysForWhatItCanAndRefusesTheRest) {
    const auto dir = std::filesystem::temp_directory_path() / ("cc-budget-" + std::to_string(::getpid()));
    testsupport::WriteSong(dir / "a.mp3", tone);
    testsupport::WriteSong(dir / "b.mp3", tone);
    // Room for one three-second song and not for two.
    auto budget = std::make_shared<DecodeBudget>(5 * kDecodedAudioBytesPerSecond);
    std::vector<std::pair<RequestOutcome, std::string>> answers;
    for (const char* name : {"a.mp3", "b.mp3"})
        DecodeMp3FileAsync(
            dir / name, [&](RequestOutcome o, const std::string& e, AudioClipPtr) { answers.emplace_back(o, e); },
            budget);
    ASSERT_TRUE(WorkerPool::Shared().WaitIdle());
    MainThread::Drain();
    ASSERT_EQ(answers.size(), 2u);
    // The workers decode side by side: either may come first.
    if (answers[0].first != RequestOutcome::Success) std::swap(answers[0], answers[1]);
    EXPECT_EQ(answers[0].first, RequestOutcome::Success);
    EXPECT_EQ(answers[1].first, RequestOutcome::DataProcessingError);
    EXPECT_NE(answers[1].second.find("MB one load may decode"), std::string::npos) << answers[1].second;
    EXPECT_LT(budget->left(), 3 * kDecodedAudioBytesPerSecond);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
