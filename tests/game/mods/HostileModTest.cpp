// Hostile mods through the real mod screen and song loader: what a mod costs
// is bounded as a whole, not only file by file, and the player sees the list
// (or a notice) and keeps the music going. Memory is bounded by the growth of
// the process's peak resident size over the step.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ModFixture.h"
#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/LoadData.h"
#include "game/mod_screens/ModResourceManager.h"
#include "game/mods/ModLoad.h"
#include "game/mods/MusicData.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Shots.h"
#include "tests/support/SoxSong.h"

namespace {

using Assets::Script::Mod::MusicPacks::ModLoad;
using Assets::Script::Mod::MusicPacks::ModResourceManager;
using Assets::Script::Mod::MusicPacks::MusicData;
using engine::testing::Driver;
namespace fs = std::filesystem;

constexpr std::uint64_t kMB = 1 << 20;

std::size_t Count(const engine::LogCapture& log, const std::string& text) {
    std::size_t n = 0;
    // The comparison adds 0 or 1, so this counts log entries; an entry holding the text twice
    // counts once.
    for (const auto& e : log.Entries()) n += e.text.find(text) != std::string::npos;
    return n;
}

void WritePngOf(const fs::path& file, int side) {
    // At four bytes a pixel a side of 2048 takes 16 MB once decoded, while the single flat colour
    // keeps the PNG file small.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 120, 200, 255));
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(engine::render::WritePng(s, file));
    SDL_FreeSurface(s);
}

// A progressive JPEG header of 2048x2048 followed by `scans` scans.
std::string ManyScanJpeg(int scans) {
    std::string b("\xff\xd8", 2);
    // The length field is written high byte first and counts its own two bytes, hence the 2 added
    // to the body: a body of 65 bytes is announced as 67.
    auto segment = [&](unsigned char marker, const std::string& body) {
        b += '\xff';
        b += static_cast<char>(marker);
        b += static_cast<char>((body.size() + 2) >> 8);
        b += static_cast<char>((body.size() + 2) & 0xff);
        b += body;
    };
    segment(0xdb, std::string(65, '\x01'));
    // The explicit length keeps the zero bytes. Built from the literal alone, the string would end
    // at its first \x00; the two literals in the loop below need theirs for the same reason.
    segment(0xc2, std::string("\x08\x08\x00\x08\x00\x01\x01\x11\x00", 9));
    // A scan takes 14 bytes: two of marker, two of length, six of body and four of data. 20000
    // scans thus make a file of about 280 KB that asks for 20000 passes over the picture.
    for (int s = 0; s < scans; ++s) {
        segment(0xda, std::string("\x01\x01\x00\x01\x3f\x00", 6));
        // JPEG reads ff followed by 00 as a data byte and not as a marker, so the scan runs on
        // until the next segment begins.
        b += std::string("\x12\xff\x00\x34", 4);
    }
    b += "\xff\xd9";
    return b;
}

// The sprite is null when the row has no logo, and callers test for that.
engine::Sprite RowLogo(engine::Node& row) { return row.Find("ModLogo图片")->GetComponent<engine::Image>()->sprite; }

class HostileMods : public ::testing::Test {
protected:
    void SetUp() override { modtest::OpenMainMenu(d); }
    engine::Node* Rows() { return d.find("ModScreen")->Find("Content"); }
    // Opens the screen and reads; the rows, drawn or not.
    engine::Node* Read() {
        // Read returns a value, so it cannot use ASSERT, which needs a void function. A failed
        // click is recorded and the method goes on.
        EXPECT_TRUE(d.click("ModButton"));
        EXPECT_TRUE(d.click("ReadModsButton"));
        modtest::Settle(d);
        return Rows();
    }
    void SubscribeAllAndApply() {
        engine::Node* rows = Rows();
        for (std::size_t i = 0; i < rows->childCount(); ++i) {
            // Every row has a child called Switch, so the button is found through its row and
            // pressed directly; a lookup by name over the whole screen could not tell the rows
            // apart.
            ASSERT_TRUE(rows->child(i)->Find("Switch")->GetComponent<engine::Button>()->Click());
            d.frame();
        }
        modtest::Apply(d);
    }
    const std::vector<Assets::Script::Mod::MusicPacks::Crooked>& Library() const {
        return MusicData::Instance().songLibrary;
    }

    // Members are built in this order and destroyed in reverse. The log therefore catches messages
    // from the first step on, and the driver goes before the folder and the permission it works
    // with.
    engine::LogCapture log;
    modtest::DataFolder data;
    modtest::Permission permission{true};
    Driver d;
};

// What reading the list shows for each hostile folder.
TEST(HostileModList, EachHostileFolderIsReadWithinBoundsAndTheListStillDraws) {
    struct Case {
        const char* what;
        std::function<void(const modtest::DataFolder&)> make;
        std::size_t rows;
        int logoSide;        // of every row; 0: no row has a logo
        bool oneSharedLogo;  // every row shows the same decoded picture
        const char* notice;  // the text shown over the list, or null
        std::vector<std::string> logged;
        std::vector<std::string> notLogged;
        // The last two fields have defaults, so a case may leave them out. Only the case of 17
        // separate logos sets them, to one row without a logo and a peak of 300 MB.
        std::size_t withoutLogo = 0;  // rows past the reading's budget, when rows have logos
        std::uint64_t peakMB = 64;    // decodes in flight never pass the reading's budget
    };
    const Case cases[] = {
        {"300 mods sharing one 2048x2048 logo",
         [](const modtest::DataFolder& f) {
             WritePngOf(f.mods() / "shared" / "big.png", 2048);
             // All 300 descriptions point at one picture. 256 rows are expected, and they must
             // share a single decoded logo, which is what keeps this case under the default 64 MB.
             for (int i = 0; i < 300; ++i)
                 f.Write(std::string("m") + std::to_string(1000 + i) + ".mod",
                         std::string(R"({"name": "m)") + std::to_string(i) + R"(", "logoPath": "shared/big.png"})");
         },
         ModLoad::kMaxDescriptions,
         ModResourceManager::kLogoShownSide,
         true,
         nullptr,
         {"The mod folder holds 300 descriptions; only the first 256 are read."},
         {"Failed to load image"}},
        {"17 mods with logos of their own, 2048x2048 each",
         [](const modtest::DataFolder& f) {
             // 16 MB each decoded: sixteen fill the reading's 256 MB.
             WritePngOf(f.mods() / "l0" / "logo.png", 2048);
             for (int i = 0; i < 17; ++i) {
                 const std::string name = "l" + std::to_string(i);
                 // l0 already holds the picture and the others copy its folder. The pictures are
                 // equal but their paths differ, so each has to be decoded by itself: 17 times 16
                 // MB is 272 MB, one logo more than the budget of 256 holds.
                 if (i > 0) fs::copy(f.mods() / "l0", f.mods() / name);
                 f.Write(name + ".mod", R"({"name": ")" + name + R"(", "logoPath": ")" + name + R"(/logo.png"})");
             }
         },
         17,
         ModResourceManager::kLogoShownSide,
         false,
         nullptr,
         {"Failed to load image: one reading decodes at most 256 MB of logos"},
         {},
         1,
         300},
        {"a logo of thousands of progressive scans",
         [](const modtest::DataFolder& f) {
             // The file is refused for its number of scans, so the row appears without a logo and
             // the time for decoding is never spent.
             f.Write("p/slow.jpg", ManyScanJpeg(20000));
             f.Write("p.mod", R"({"name": "p", "logoPath": "p/slow.jpg"})");
         },
         1,
         0,
         false,
         nullptr,
         {"Failed to load image: a JPEG of 20000 scans over 2048x2048 pixels"},
         {}},
        {"an empty logo path",
         [](const modtest::DataFolder& f) { f.Write("e.mod", R"({"name": "e", "logoPath": ""})"); },
         1,
         0,
         false,
         nullptr,
         {"File does not exist at: "},
         {"leads out of the mod folder"}},
        {"every description refused",
         [](const modtest::DataFolder& f) {
             // Two kinds of bad description: text that is not JSON at all, and valid JSON that
             // holds null instead of an object. With both refused no row is left, and the notice
             // takes their place.
             f.Write("a.mod", "not json");
             f.Write("b.mod", "null");
         },
         0,
         0,
         false,
         ModResourceManager::kNoticeAllRefused,
         {"Failed to read mod description", "holds null"},
         {}},
        {"a file where the mod folder should be",
         [](const modtest::DataFolder& f) { std::ofstream(f.root / "mod") << "in the way"; },
         0,
         0,
         false,
         ModResourceManager::kNoticeNoFolder,
         {"Failed to create mod folder at: "},
         {}},
    };
    int shot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture caseLog;
        modtest::DataFolder folder;
        modtest::Permission permission(true);
        // The folder is filled before the screen is opened. In the last case the plain file must
        // already be in the way when the game tries to create the mod folder.
        c.make(folder);
        Driver screen;
        modtest::OpenMainMenu(screen);
        // Measuring starts after the main menu is up, so the cost of starting the game does not
        // count towards the limit.
        testsupport::PeakGrowth peak;
        ASSERT_TRUE(screen.click("ModButton"));
        ASSERT_TRUE(screen.click("ReadModsButton"));
        modtest::Settle(screen);
        engine::Node* rows = screen.find("ModScreen")->Find("Content");
        ASSERT_EQ(rows->childCount(), c.rows);
        std::set<const void*> pictures;
        std::size_t withoutLogo = 0;
        for (std::size_t i = 0; i < rows->childCount(); ++i) {
            engine::Sprite logo = RowLogo(*rows->child(i));
            EXPECT_TRUE(rows->child(i)->activeInHierarchy());
            if (c.logoSide == 0) {
                EXPECT_FALSE(logo) << i;
                continue;
            }
            // Rows without a logo are counted and not failed at once, because which of the 17 mods
            // misses out is left open; only their number is fixed.
            if (!logo) {
                ++withoutLogo;
                continue;
            }
            // The pictures are 2048 on a side in the files, so this holds only if they are scaled
            // down for the list.
            EXPECT_LE(std::max(logo->width, logo->height), c.logoSide);
            // Addresses stand for pictures here. The rows keep their sprites alive during the
            // loop, so two different pictures cannot have the same address.
            pictures.insert(logo.get());
        }
        EXPECT_EQ(withoutLogo, c.withoutLogo);
        if (c.oneSharedLogo) {
            EXPECT_EQ(pictures.size(), 1u);
        }
        // Checked in both directions: the notice must appear when the case names one and stay
        // hidden otherwise.
        EXPECT_EQ(screen.shown("ModNotice"), c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(screen.text("ModNotice"), c.notice);
        }
        for (const auto& line : c.logged) EXPECT_TRUE(caseLog.Contains(line)) << line;
        for (const auto& line : c.notLogged) EXPECT_FALSE(caseLog.Contains(line)) << line;
        // 256 logos decoded apart at 2048x2048 would take 4 GB; one, 16 MB.
        if (peak.measurable()) {
            EXPECT_LT(peak.bytes(), c.peakMB * kMB);
        }
        testsupport::ShotIfAsked(screen, "SHELL_SHOTS_DIR", "HostileModList" + std::to_string(++shot));
    }
}

TEST_F(HostileMods, ALongMp3IsRefusedAndTheSongJoinsSilent) {
    const auto minute = testsupport::SoxMp3(60);
    ASSERT_FALSE(minute.empty()) << "sox could not make an MP3";
    // One minute is encoded once and repeated 25 times, which gives a song of about 1500 seconds
    // without encoding all of it.
    testsupport::WriteSong(data.mods() / "长" / "长.mp3", testsupport::Repeated(minute, 25));
    data.Write("长.mod", R"({"name": "长", "type": ["MusicPacks"], "crookedNames": ["长"]})");
    ASSERT_EQ(Read()->childCount(), 1u);
    const std::size_t before = Library().size();
    testsupport::PeakGrowth peak;
    SubscribeAllAndApply();
    // The refused song still gets its entry in the library, only with a null clip, so the size
    // grows by one all the same.
    ASSERT_EQ(Library().size(), before + 1);
    EXPECT_EQ(Library().back().audioClip, nullptr) << "the player passes over it";
    const std::string file = (data.mods() / "长" / "长.mp3").string();
    // The text stops after "150" on purpose: the declared length is near 1500 seconds, and its
    // last digits may vary with the encoder.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to create AudioClip from: " + file +
                                                          " (Failed to decode audio data: declares 150"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load music: " + file));
    EXPECT_TRUE(log.Contains("Song library loaded for mod: 长"));
    // Decoded, 25 minutes would be some 260 MB.
    if (peak.measurable()) {
        EXPECT_LT(peak.bytes(), 48 * kMB);
    }
}

TEST_F(HostileMods, OneSongNamedThousandsOfTimesDecodesOnceWithinTheCount) {
    fs::create_directories(data.mods() / "重");
    fs::copy_file(modtest::ExampleMods() / modtest::kExample / "晨光.mp3", data.mods() / "重" / "晨光.mp3");
    std::string names;
    // The comma goes before every name except the first, which keeps the list valid JSON.
    for (int i = 0; i < 2000; ++i) names += std::string(i ? "," : "") + "\"晨光\"";
    data.Write("重.mod", R"({"name": "重", "type": ["MusicPacks"], "crookedNames": [)" + names + "]}");
    ASSERT_EQ(Read()->childCount(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "names 2000 songs; one reading takes 512 in all, so only 512 are kept."));
    const std::size_t before = Library().size();
    testsupport::PeakGrowth peak;
    SubscribeAllAndApply();
    // 512 of the 2000 names are kept and each becomes an entry, although they all lead to the same
    // file.
    ASSERT_EQ(Library().size(), before + ModLoad::kMaxSongNames);
    const auto clip = Library().back().audioClip;
    ASSERT_NE(clip, nullptr);
    // Comparing the pointers shows that the entries share one clip; separate decodes would give
    // equal sound at different addresses.
    for (std::size_t i = before; i < Library().size(); ++i) EXPECT_EQ(Library()[i].audioClip, clip) << i;
    EXPECT_EQ(Count(log, "Music loaded: "), ModLoad::kMaxSongNames) << "every name answers";
    // Applied again (the switch stays on): the same file, still unchanged, is not decoded again.
    modtest::Apply(d);
    // Applying appends and does not replace, so the second press adds another 512 entries to the
    // first 512.
    ASSERT_EQ(Library().size(), before + 2 * ModLoad::kMaxSongNames);
    EXPECT_EQ(Library().back().audioClip, clip);
    // 512 decodes of the song would take some 400 MB.
    if (peak.measurable()) {
        EXPECT_LT(peak.bytes(), 48 * kMB);
    }
}

// Each music-pack kind appends the songs once more, so the count of one
// reading holds the names times the kinds: ten kinds of 512 names add 512.
TEST_F(HostileMods, AKindListedManyTimesAddsNoMoreSongsThanTheCount) {
    fs::create_directories(data.mods() / "多");
    fs::copy_file(modtest::ExampleMods() / modtest::kExample / "晨光.mp3", data.mods() / "多" / "晨光.mp3");
    std::string kinds, names;
    for (int i = 0; i < 10; ++i) kinds += std::string(i ? "," : "") + "\"MusicPacks\"";
    for (std::size_t i = 0; i < ModLoad::kMaxSongNames; ++i) names += std::string(i ? "," : "") + "\"晨光\"";
    data.Write("多.mod", R"({"name": "多", "type": [)" + kinds + R"(], "crookedNames": [)" + names + "]}");
    ASSERT_EQ(Read()->childCount(), 1u);
    // Ten kinds are cut to 8 first, and the names are counted after that: 8 times 512 is the 4096
    // in the next message, of which 512 are kept.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lists 10 kinds; only the first 8 are kept."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "names 4096 songs; one reading takes 512 in all, so only 512 are kept."));
    const std::size_t before = Library().size();
    SubscribeAllAndApply();
    EXPECT_EQ(Library().size(), before + ModLoad::kMaxSongNames);
    // The eight kept kinds all report success, even though together they add only 512 songs.
    EXPECT_EQ(Count(log, "Song library loaded for mod: 多"), ModLoad::kMaxKinds) << "each kind answers";
}

// One press of apply decodes at most an hour of sound: four songs of sixteen
// minutes are one too many, and one of them joins silent. The next press has
// an hour of its own: the songs decoded before cost it nothing, the one
// refused decodes now.
TEST_F(HostileMods, OnePressOfApplyDecodesAtMostAnHourOfSound) {
    const auto minute = testsupport::SoxMp3(60);
    ASSERT_FALSE(minute.empty()) << "sox could not make an MP3";
    // Three songs of 16 minutes make 48 and fit into the hour; the fourth would bring the total to
    // 64.
    const auto song = testsupport::Repeated(minute, 16);
    std::string names;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "曲" + std::to_string(i);
        testsupport::WriteSong(data.mods() / "时" / (name + ".mp3"), song);
        names += std::string(i ? "," : "") + "\"" + name + "\"";
    }
    data.Write("时.mod", R"({"name": "时", "type": ["MusicPacks"], "crookedNames": [)" + names + "]}");
    ASSERT_EQ(Read()->childCount(), 1u);
    const std::size_t before = Library().size();
    // Counting starts at a given index, so the songs appended by each press can be judged apart
    // from those before them.
    const auto silent = [&](std::size_t from) {
        std::size_t n = 0;
        for (std::size_t i = from; i < Library().size(); ++i) n += Library()[i].audioClip == nullptr;
        return n;
    };
    SubscribeAllAndApply();
    ASSERT_EQ(Library().size(), before + 4);
    EXPECT_EQ(silent(before), 1u);
    EXPECT_EQ(Count(log, "MB one load may decode"), 1u);
    // The three songs decoded earlier cost nothing now, so this press has just the 16 minutes of
    // the refused one to decode. The log covers both presses, so a count still at 1 means that no
    // new refusal was added.
    modtest::Apply(d);  // still subscribed
    ASSERT_EQ(Library().size(), before + 8);
    EXPECT_EQ(silent(before + 4), 0u);
    EXPECT_EQ(Count(log, "MB one load may decode"), 1u);
    // MusicData is a singleton and would hold the clips after the test ends, so the added entries
    // are dropped here.
    MusicData::Instance().songLibrary.resize(before);  // some 700 MB of samples
}

TEST(HostileShippedSong, ALongShippedMp3IsLeftOutAtStart) {
    engine::LogCapture log;
    const auto minute = testsupport::SoxMp3(60);
    ASSERT_FALSE(minute.empty()) << "sox could not make an MP3";
    // The process id keeps test runs at the same time apart. Clearing the folder first matters
    // because fs::copy fails on files that already exist.
    const fs::path root = fs::temp_directory_path() / ("cc-shipped-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(fs::path(CC_FIXTURES_DIR) / "data" / "minimal", root, fs::copy_options::recursive);
    // The long song is written into the copy, so the fixture data stays as it was for other tests.
    testsupport::WriteSong(root / "Music packs" / "长包" / "长.mp3", testsupport::Repeated(minute, 25));
    // The stream is a temporary that closes at the end of this statement, so the description is
    // fully on disk before the loader reads it.
    std::ofstream(root / "Music packs" / "长包.json")
        << R"({"name": "长包", "type": ["MusicPacks"], "crookedNames": ["长"]})";
    {
        // The inner block destroys the store and the holders before the folder beneath them is
        // removed.
        engine::Resources store{root};
        LoadData::Holders holders;
        testsupport::PeakGrowth peak;
        LoadData(store, holders.targets()).Run();
        // A shipped song that is too long is left out of the library altogether, whereas one from
        // a mod joins it with a null clip.
        for (const auto& song : holders.music.songLibrary) EXPECT_NE(song.name, "长");
        EXPECT_FALSE(holders.music.songLibrary.empty()) << "the other packs still play";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load official music: Music packs/长包/长"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "seconds, longer than the game plays"));
        if (peak.measurable()) {
            EXPECT_LT(peak.bytes(), 48 * kMB);
        }
    }
    fs::remove_all(root);
}

}  // namespace
