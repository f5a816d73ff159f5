/*
 * Checks an index of asset files that is built from a folder and queried by path without extension
 * plus kind. The fixture writes a small tree, tests build a Resources over it, and lookups and
 * listings answer from the index, while content is read from the disk on request. The last test
 * covers the index shared by the whole process, whose folder comes from SetRoot, then an
 * environment variable, then the source tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TempDir.h"
#include "engine/res/Resources.h"

using engine::AssetEntry;
using engine::AssetKind;
using engine::LogCapture;
using engine::Resources;

namespace {

// Reduces a listing to its names, so that one comparison checks both content and order.
std::vector<std::string> Names(const std::vector<const AssetEntry*>& list) {
    std::vector<std::string> names;
    for (const AssetEntry* e : list) names.push_back(e->name);
    return names;
}

// A small asset tree; files are written out of name order on purpose.
class ResourcesTest : public ::testing::Test {
protected:
    // Ten of these files are assets. The others must be skipped: notes.md for its extension,
    // .hidden.png and the content of .git for the leading dot, and secret.json because it lies
    // outside the root, as bait for paths that climb out.
    void SetUp() override {
        dir_.Write("assets/Data/Terrace.json", R"([{"id":0}])");
        dir_.Write("assets/Data/Forbidden words.json", R"({"words":[]})");
        dir_.Write("assets/Data/notes.md", "not an asset");
        dir_.Write("assets/Books/Cover/b.png", "png-b");
        dir_.Write("assets/Books/Cover/10.PNG", "png-10");
        dir_.Write("assets/Books/Cover/2.jpg", "jpg-2");
        dir_.Write("assets/Books/Cover/a.json", "{}");
        dir_.Write("assets/Books/Cover/.hidden.png", "x");
        dir_.Write("assets/Books/Cover/Deeper/c.png", "png-c");
        dir_.Write("assets/.git/d.png", "x");
        dir_.Write("assets/Music packs/Pack/song.ogg", "ogg");
        dir_.Write("assets/Music packs/Pack/song.json", "{\"name\":\"song\"}");
        dir_.Write("assets/Top.txt", "top");
        dir_.Write("secret.json", "{\"outside\":true}");
    }
    // One level below the temporary folder, which leaves room for secret.json beside it.
    std::filesystem::path Root() const { return dir_.path() / "assets"; }

    TempDir dir_;
};

}  // namespace

TEST_F(ResourcesTest, FindsAssetsByPathWithoutExtensionAndByKind) {
    Resources res(Root());
    const AssetEntry* terrace = res.Find("Data/Terrace", AssetKind::Text);
    ASSERT_NE(terrace, nullptr);
    EXPECT_EQ(terrace->path, "Data/Terrace");
    EXPECT_EQ(terrace->name, "Terrace");
    EXPECT_EQ(terrace->kind, AssetKind::Text);
    EXPECT_EQ(terrace->file, Root() / "Data/Terrace.json");
    EXPECT_EQ(res.ReadText("Data/Terrace"), std::optional<std::string>(R"([{"id":0}])"));
    EXPECT_EQ(res.ReadText("Data/Forbidden words"), std::optional<std::string>(R"({"words":[]})"));
    EXPECT_EQ(res.ReadText("Top"), std::optional<std::string>("top"));

    auto bytes = res.ReadBytes("Books/Cover/10", AssetKind::Image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "png-10") << "extensions match in any letter case";
    ASSERT_NE(res.Find("Music packs/Pack/song", AssetKind::Audio), nullptr);
    // One path, two kinds: the description and its song are different assets.
    EXPECT_EQ(res.ReadText("Music packs/Pack/song"), std::optional<std::string>("{\"name\":\"song\"}"));
    // song.ogg and song.json share a path but count as two, since the kind is part of the key.
    EXPECT_EQ(res.Count(), 10u);
}

TEST_F(ResourcesTest, PathsAreLookedUpNeverJoinedOntoTheDisk) {
    Resources res(Root());
    // Starts after the index is built, so it holds only what the lookups log.
    LogCapture capture;
    const std::string absolute = (Root() / "Data/Terrace").string();
    // Near misses of real assets: an added extension, climbing paths, a leading, doubled or
    // trailing slash, other letter case, skipped files and an absolute path on the disk. The
    // variable absolute is declared outside the loop so that its c_str() stays valid throughout.
    for (const std::string path :
         {"Data/Terrace.json", "../secret", "Data/../../secret", "/Data/Terrace", "data/terrace", "Data//Terrace",
          "Data/Terrace/", "", "Data/notes", "Books/Cover/.hidden", ".git/d", absolute.c_str()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(res.Find(path, AssetKind::Text), nullptr);
        EXPECT_EQ(res.Find(path, AssetKind::Image), nullptr);
        EXPECT_FALSE(res.ReadText(path));
    }
    EXPECT_EQ(res.Find("Data/Terrace", AssetKind::Image), nullptr) << "the kind is part of the lookup";
    EXPECT_FALSE(res.ReadBytes("Books/Cover/b", AssetKind::Audio));
    EXPECT_TRUE(capture.Entries().empty()) << "an absent asset is the caller's to report";
}

TEST_F(ResourcesTest, ListsDirectChildrenOfOneKindSortedByName) {
    Resources res(Root());
    // Names sort as text and not as numbers, so "10" comes before "2".
    EXPECT_EQ(Names(res.List("Books/Cover", AssetKind::Image)), (std::vector<std::string>{"10", "2", "b"}));
    // A trailing slash is accepted when listing, although Find refuses one.
    EXPECT_EQ(Names(res.List("Books/Cover/", AssetKind::Image)), (std::vector<std::string>{"10", "2", "b"}));
    EXPECT_EQ(Names(res.List("Books/Cover", AssetKind::Text)), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Names(res.List("Books/Cover/Deeper", AssetKind::Image)), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Names(res.List("Data", AssetKind::Text)), (std::vector<std::string>{"Forbidden words", "Terrace"}));
    // The empty path stands for the root folder itself.
    EXPECT_EQ(Names(res.List("", AssetKind::Text)), (std::vector<std::string>{"Top"}));
    EXPECT_TRUE(res.List("Books", AssetKind::Image).empty()) << "sub-folders are not children";
    EXPECT_TRUE(res.List("Nowhere", AssetKind::Image).empty());
    EXPECT_TRUE(res.List("..", AssetKind::Text).empty());
    EXPECT_EQ(res.List("Books/Cover", AssetKind::Image)[0]->path, "Books/Cover/10");

    // A second index of the same folder lists alike: the order does not come from the disk.
    Resources again(Root());
    EXPECT_EQ(Names(again.List("Books/Cover", AssetKind::Image)), (std::vector<std::string>{"10", "2", "b"}));
}

TEST_F(ResourcesTest, TwoFilesOfOnePathAndKindKeepTheFirstAndWarn) {
    // Collides with b.png from SetUp once the extensions are dropped. It is written last and still
    // wins, so the order of writing does not decide; by name it sorts before b.png.
    dir_.Write("assets/Books/Cover/b.jpg", "jpg-b");
    // Created before the index so that it also sees what is logged while the folder is scanned.
    LogCapture capture;
    Resources res(Root());
    auto bytes = res.ReadBytes("Books/Cover/b", AssetKind::Image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "jpg-b");
    EXPECT_EQ(Names(res.List("Books/Cover", AssetKind::Image)), (std::vector<std::string>{"10", "2", "b"}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Books/Cover/b"));
}

TEST_F(ResourcesTest, MissingFolderOrVanishedFileIsLoggedAndAnswersNothing) {
    {
        LogCapture capture;
        Resources res(dir_.path() / "no-such-folder");
        EXPECT_EQ(res.Count(), 0u);
        EXPECT_EQ(res.Find("Data/Terrace", AssetKind::Text), nullptr);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no-such-folder"));
    }
    Resources res(Root());
    // Removed after the scan, so the index still knows the entry and the read is what fails.
    // Unlike an unknown path, this case is logged.
    std::filesystem::remove(Root() / "Data/Terrace.json");
    LogCapture capture;
    EXPECT_FALSE(res.ReadText("Data/Terrace"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Terrace.json"));
}

TEST_F(ResourcesTest, SharedIndexFollowsSetRootAndKeepsOldEntriesAlive) {
    Resources::SetRoot(Root());
    EXPECT_EQ(Resources::DefaultRoot(), Root());
    // Held across the change of root below, to show that replacing the shared index does not free
    // the entries of the old one.
    const AssetEntry* before = Resources::Instance().Find("Data/Terrace", AssetKind::Text);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(&Resources::Instance(), &Resources::Instance()) << "built once";

    TempDir other;
    other.Write("Data/Terrace.json", "[]");
    Resources::SetRoot(other.path());
    EXPECT_EQ(Resources::Instance().Root(), other.path());
    EXPECT_EQ(Resources::Instance().ReadText("Data/Terrace"), std::optional<std::string>("[]"));
    EXPECT_EQ(before->path, "Data/Terrace") << "an entry of the old index stays valid";

    // Without a set root: the environment, then the source tree (no assets next to the test program).
    Resources::SetRoot({});
    const char* old = std::getenv("CC_ASSETS_DIR");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("CC_ASSETS_DIR", Root().c_str(), 1);
    EXPECT_EQ(Resources::DefaultRoot(), Root());
    ::unsetenv("CC_ASSETS_DIR");
    EXPECT_EQ(Resources::DefaultRoot(), std::filesystem::path(CC_SOURCE_DIR) / "assets");
    // Nothing to do if it was unset before, as it has just been unset again.
    if (old) ::setenv("CC_ASSETS_DIR", saved.c_str(), 1);
}
