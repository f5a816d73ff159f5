#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mods/MusicData.h"

namespace {

using Assets::Script::Mod::MusicPacks::MusicData;
using engine::testing::Driver;
namespace fs = std::filesystem;

std::string RowText(engine::Node& row, const char* name) {
    engine::Node* n = row.Find(name);
    auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

engine::Sprite RowLogo(engine::Node& row) { return row.Find("ModLogo图片")->GetComponent<engine::Image>()->sprite; }

// Clicks through the row, since each row has its own child named "Switch". An ASSERT that fails in
// here ends only this helper, and the calling test goes on to its own checks.
void Switch(Driver& d, engine::Node& row) {
    ASSERT_TRUE(row.Find("Switch")->GetComponent<engine::Button>()->Click());
    d.frame();
}

// Counts entries, not occurrences: an entry that holds the text twice still adds one, as the
// comparison with npos is added as 0 or 1.
std::size_t Count(const engine::LogCapture& log, const std::string& text) {
    std::size_t n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(text) != std::string::npos;
    return n;
}

// A small PNG header that declares a picture of w x h (the body is not needed
// to be refused).
std::string PngHeader(uint32_t w, uint32_t h) {
    // The length is passed because the literal holds zero bytes; without it the string would stop
    // at the first of them, after 8 bytes.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Writes each size with the highest byte first: 5000 is 0x1388 and becomes 00 00 13 88. The
    // finished header has 16 + 8 + 9 = 33 bytes.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    s += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return s;
}

TEST(ModList, MissingFolderIsCreatedAndDrawsNoRow) {
    engine::LogCapture log;
    modtest::DataFolder data;
    modtest::Permission permission(true);
    Driver d;
    modtest::OpenMainMenu(d);
    ASSERT_TRUE(d.click("ModButton"));
    ASSERT_TRUE(d.click("ReadModsButton"));
    // Lets time pass, so that a row drawn late would be seen too.
    d.advance(200);
    EXPECT_TRUE(fs::is_directory(data.mods()));
    EXPECT_TRUE(log.Contains("Created mod folder at: " + data.mods().string()));
    EXPECT_TRUE(log.Contains("父文件位置：" + data.mods().string()));
    EXPECT_EQ(d.find("ModScreen")->Find("Content")->childCount(), 0u);
    // The folder exists by now, so the second press must not log its creation again.
    ASSERT_TRUE(d.click("ReadModsButton"));
    EXPECT_EQ(Count(log, "Created mod folder at: "), 1u);
}

TEST(ModList, RowsInFileNameOrderDrawnOnceWithTheirLogos) {
    engine::LogCapture log;
    modtest::DataFolder data;
    data.InstallExample();
    data.Write("乙.mod", R"({"name": "乙", "producer": "某人", "logoPath": "乙/none.png"})");
    // The keys are spelled in another case than in the other descriptions, and the row must still
    // show both texts.
    data.Write("丙.mod", R"({"NAME": "丙", "Producer": "另一人"})");
    modtest::Permission permission(true);
    Driver d;
    modtest::OpenMainMenu(d);
    engine::Node* rows = modtest::ReadModList(d);
    ASSERT_NE(rows, nullptr);
    // ReadModList has already drawn the rows, so two more presses must leave the count at 3 and
    // not bring it to 9.
    ASSERT_TRUE(d.click("ReadModsButton"));
    ASSERT_TRUE(d.click("ReadModsButton"));
    d.advance(100);
    ASSERT_EQ(rows->childCount(), 3u) << "drawn once, each mod once";
    // "丙" < "乙" < "晴" by their UTF-8 bytes
    const std::vector<std::vector<std::string>> expected = {
        {"0", "丙", "另一人"}, {"1", "乙", "某人"}, {"2", modtest::kExample, "小林工作室"}};
    // The first two names part at their second byte: 丙 is E4 B8 99 and 乙 is E4 B9 99, while 晴
    // starts with E6.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node& row = *rows->child(i);
        EXPECT_EQ(row.name(), "mod");
        EXPECT_EQ((std::vector<std::string>{RowText(row, "序号"), RowText(row, "Mod名称"), RowText(row, "Mod制作人")}),
                  expected[i]);
        EXPECT_TRUE(row.Find("Off")->activeInHierarchy()) << "every row starts off";
    }
    EXPECT_FALSE(RowLogo(*rows->child(0))) << "no logoPath: no logo";
    // This mod does name a logo, but the file is missing: the row is drawn without a picture and
    // an error is logged.
    EXPECT_FALSE(RowLogo(*rows->child(1)));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "File does not exist at: " + (data.mods() / "乙/none.png").string()));
    ASSERT_TRUE(RowLogo(*rows->child(2)));

    // Subscriptions: on, off, on leaves one; the log says so in order.
    Switch(d, *rows->child(1));
    Switch(d, *rows->child(1));
    Switch(d, *rows->child(1));
    Switch(d, *rows->child(0));
    auto* screen = modtest::ModScreen(d);
    // The list keeps the order of subscribing, not that of the rows: row 1 was switched on before
    // row 0, so 乙 stands before 丙.
    ASSERT_EQ(screen->subscribeMods.size(), 2u);
    EXPECT_EQ(screen->subscribeMods[0]->name, "乙");
    EXPECT_EQ(screen->subscribeMods[1]->name, "丙");
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.text == "订阅了" || e.text == "被取消了") lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"订阅了", "被取消了", "订阅了", "订阅了"}));
}

TEST(ModList, LogosOutsideTheModFolderAreNeverOpened) {
    engine::LogCapture log;
    modtest::DataFolder data;
    // A real picture outside the mod folder: loading it would give a logo.
    fs::create_directories(data.mods() / "pack");
    fs::copy_file(modtest::ExampleMods() / modtest::kExample / "logo.png", data.root / "outside.png");
    // The link itself lies inside the mod folder and only its target does not, so looking at the
    // text of the path alone would let it through.
    fs::create_symlink(data.root / "outside.png", data.mods() / "pack" / "link.png");
    const std::vector<std::pair<std::string, std::string>> logos = {
        {"a", "../outside.png"}, {"b", "../../x.png"},   {"c", (data.root / "outside.png").string()},
        {"d", "pack/link.png"},  {"e", "pack/huge.png"}, {"f", "pack/text.png"},
        {"g", "pack/heavy.png"},
    };
    // dump() writes the path as a quoted JSON string, so a character that JSON must escape cannot
    // break the description.
    for (const auto& [name, logo] : logos)
        data.Write(name + ".mod",
                   R"({"name": ")" + name + R"(", "logoPath": )" + engine::json::Json(logo).dump() + "}");
    data.Write("pack/huge.png", PngHeader(5000, 5000));
    data.Write("pack/text.png", "not a picture");
    // Declares a small 16 x 16 picture, so it is the length of the file, 33 + 5242880 bytes, that
    // gets it refused and not its dimensions.
    data.Write("pack/heavy.png", PngHeader(16, 16) + std::string(5 * 1024 * 1024, '\0'));
    modtest::Permission permission(true);
    Driver d;
    modtest::OpenMainMenu(d);
    engine::Node* rows = modtest::ReadModList(d);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->childCount(), logos.size()) << "every mod still lists";
    // The names a to g sort in the order they are listed above, so row i belongs to logos[i].
    for (std::size_t i = 0; i < logos.size(); ++i) EXPECT_FALSE(RowLogo(*rows->child(i))) << logos[i].second;
    // The four are a and b, which climb with dots, c, which is absolute, and d, the link. The
    // files of e, f and g lie inside the folder and fail later, each with its own error below.
    EXPECT_EQ(Count(log, "Logo path leads out of the mod folder: "), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load image: the picture is too large (5000x5000"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load image: not a PNG or JPEG picture"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load image: the file is too large"));
}

// SetUp runs after the members are built, so the data root and the permission are in place before
// the menu opens. A fatal failure while opening it skips the test body.
class ModApply : public ::testing::Test {
protected:
    void SetUp() override { modtest::OpenMainMenu(d); }
    // A mod folder holding the example's two songs.
    void ModWithSongs(const std::string& name, const std::string& description) {
        // The name serves for both the description file and the song folder. copy_file throws when
        // its target exists, so a test calls this once for each name.
        data.Write(name + ".mod", description);
        fs::create_directories(data.mods() / name);
        for (const char* song : {"晨光", "晚风"})
            fs::copy_file(modtest::ExampleMods() / modtest::kExample / (std::string(song) + ".mp3"),
                          data.mods() / name / (std::string(song) + ".mp3"));
    }
    // Reads the list and switches every row on.
    void SubscribeAll() {
        engine::Node* rows = modtest::ReadModList(d);
        ASSERT_NE(rows, nullptr);
        for (std::size_t i = 0; i < rows->childCount(); ++i) Switch(d, *rows->child(i));
    }
    // Includes the built-in songs, so tests take this count before applying and check the
    // difference.
    std::size_t Library() const { return MusicData::Instance().songLibrary.size(); }

    engine::LogCapture log;
    modtest::DataFolder data;
    modtest::Permission permission{true};
    Driver d;
};

TEST_F(ModApply, NothingSubscribedLoadsNothing) {
    ModWithSongs("甲", R"({"name": "甲", "type": ["MusicPacks"], "crookedNames": ["晨光"]})");
    // The list is read but no row is switched on; the warning must then come without the line that
    // counts subscriptions.
    ASSERT_NE(modtest::ReadModList(d), nullptr);
    const std::size_t before = Library();
    modtest::Apply(d);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No mods to load."));
    EXPECT_FALSE(log.Contains("订阅的mod个数："));
    EXPECT_EQ(Library(), before);
}

TEST_F(ModApply, EveryKindAndEveryFaultOfASubscribedMod) {
    ModWithSongs("a两次",
                 R"({"name": "a两次", "type": ["MusicPacks", "MusicPacks"], "crookedNames": ["晨光", "晚风"]})");
    ModWithSongs("b七", R"({"name": "b七", "type": [7, "ThemePacks", "TypePacks"], "crookedNames": ["晨光"]})");
    ModWithSongs("c空", R"({"name": "c空", "type": ["MusicPacks"], "crookedNames": []})");
    // One song name climbs out of the folder and the other is plain: the first is refused on its
    // own and 晚风 still loads.
    ModWithSongs("d坏名", R"({"name": "d坏名", "type": ["MusicPacks"], "crookedNames": ["../晨光", "晚风"]})");
    data.Write("e无名.mod", R"({"type": ["MusicPacks"], "crookedNames": ["晨光"]})");
    data.Write("f无夹.mod", R"({"name": "f无夹", "type": ["MusicPacks"], "crookedNames": ["晨光"]})");
    // A mod folder that is a link to a folder of songs outside the mod folder.
    fs::create_directories(data.root / "elsewhere");
    fs::copy_file(modtest::ExampleMods() / modtest::kExample / "晨光.mp3", data.root / "elsewhere" / "晨光.mp3");
    fs::create_symlink(data.root / "elsewhere", data.mods() / "g外");
    data.Write("g外.mod", R"({"name": "g外", "type": ["MusicPacks"], "crookedNames": ["晨光"]})");
    data.Write("h无类.mod", R"({"name": "h无类", "crookedNames": ["晨光"]})");
    // With the folder present, the missing type is the one reason left for no song to load.
    fs::create_directories(data.mods() / "h无类");

    SubscribeAll();
    const std::size_t before = Library();
    modtest::Apply(d);
    // Counts subscriptions, not mods that work: the nameless e and the ones that fail later are
    // among the eight.
    EXPECT_TRUE(log.Contains("订阅的mod个数：8"));
    EXPECT_EQ(Library(), before + 4 + 1) << "two songs twice, and the one plain song name of d坏名";
    // A pack is loaded once for each entry in the type list, and this mod lists MusicPacks twice.
    EXPECT_EQ(Count(log, "Song library loaded for mod: a两次"), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unsupported mod type: 7 for mod: b七"));
    EXPECT_EQ(Count(log, "Unsupported mod type:"), 1u) << "theme and type packs do nothing";
    EXPECT_FALSE(log.Contains("Song library loaded for mod: b七"));
    EXPECT_TRUE(log.Contains("Song library loaded for mod: c空")) << "an empty pack still answers";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain file name"));
    EXPECT_TRUE(log.Contains("Song library loaded for mod: d坏名"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Mod without a name is not applied"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Mod folder does not exist at: " + (data.mods() / "f无夹").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Mod folder leads out of the mod folder: "));
    EXPECT_FALSE(log.Contains("Song library loaded for mod: g外"));
    EXPECT_TRUE(log.Contains("Loading mod: h无类 at path: "));
    EXPECT_FALSE(log.Contains("Song library loaded for mod: h无类")) << "no type: no kinds";
    for (std::size_t i = before; i < Library(); ++i) EXPECT_NE(MusicData::Instance().songLibrary[i].audioClip, nullptr);

    // The apply button again does it all again.
    modtest::Apply(d);
    // Subscriptions outlast an apply, and songs already in the library are added again: 5 from the
    // first apply and 5 from this one.
    EXPECT_EQ(Library(), before + 2 * 5);
    EXPECT_EQ(Count(log, "Song library loaded for mod: a两次"), 4u);
}

}  // namespace
