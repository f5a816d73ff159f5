/*
 * Sends requests for tables and pictures to ResourceManager over the fixture folder and checks the
 * answer and the log line of each. Answers arrive through a callback that runs before the request
 * returns, so the tests can read captured locals straight afterwards. A failed table request
 * answers with an empty optional, a failed cover with a null texture. The last test looks at the
 * shared instance and how its life is tied to a scene node.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/data/Convert_images.h"
#include "game/data/ResourceManager.h"
#include "game/state/MappingTable.h"
#include "game/state/PlayerGameData.h"

using Assets::Script::Utility::Convert_images;

namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and the manager is constructed from the
    // store, so the store has to stay above it.
    engine::Resources store{std::filesystem::path(CC_FIXTURES_DIR) / "data" / "minimal"};
    ResourceManager resources{store};
    engine::LogCapture log;
};

TEST_F(ResourceManagerTest, KeyedRequestAnswersBeforeItReturns) {
    int answers = 0;
    std::vector<MappingTable> types;
    resources.StartLoading<std::vector<MappingTable>>(ResourceType::Json, "Data/MappingTables", "Types",
                                                      [&](std::optional<std::vector<MappingTable>> v) {
                                                          ++answers;
                                                          ASSERT_TRUE(v);
                                                          types = *v;
                                                      });
    // Checked right after the call with no waiting or pumping in between: the answer must already
    // have come, and just once.
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[1].name, "恋爱");
}

TEST_F(ResourceManagerTest, KeyedFailuresAnswerAbsentWithTheirLine) {
    struct Case {
        const char* path;
        const char* key;
        const char* line;
    };
    // Four ways to fail, each with its own line: an absent key, a key in the wrong case, a file
    // whose content can't be looked up by key, and an absent file.
    for (const Case& c : std::vector<Case>{
             {"Data/MappingTables", "Missing", "Failed to find key 'Missing' in JSON."},
             {"Data/MappingTables", "types", "Failed to find key 'types' in JSON."},  // keys are exact
             {"Data/PlayGame", "Types", "Failed to parse JSON with key 'Types': "},
             {"Data/Nothing", "Types", "Failed to load JSON data: Data/Nothing"},
         }) {
        log.Clear();
        int answers = 0;
        // Starts as true so that a callback that did not run can't pass for an absent answer.
        bool present = true;
        resources.LoadJsonAsync<std::vector<MappingTable>>(c.path, c.key, [&](auto v) {
            ++answers;
            present = v.has_value();
        });
        EXPECT_EQ(answers, 1) << c.line;
        EXPECT_FALSE(present) << c.line;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.line;
    }
}

TEST_F(ResourceManagerTest, WholeTableRequests) {
    std::optional<std::vector<Assets::Script::app::PlayerGameData>> games;
    resources.LoadResourceAsync<std::vector<Assets::Script::app::PlayerGameData>>(ResourceType::Json, "Data/PlayGame",
                                                                                  [&](auto v) { games = v; });
    ASSERT_TRUE(games);
    EXPECT_EQ(games->size(), 2u);

    int answers = 0;
    resources.LoadResourceAsync<std::vector<MappingTable>>(ResourceType::Json, "Data/Missing", [&](auto v) {
        ++answers;
        EXPECT_FALSE(v);
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load JSON data: Data/Missing"));

    // a keyed table read whole as a list does not fit
    resources.LoadResourceAsync<std::vector<MappingTable>>(ResourceType::Json, "Data/MappingTables",
                                                           [&](auto v) { EXPECT_FALSE(v); });
    // The file exists and is valid JSON, but it holds named lists where a single list was asked
    // for, so the conversion fails and the answer is absent.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to parse JSON: "));

    // A type outside the known ones is the exception to the answering rule: the callback is not
    // called at all and the log line is the sole sign.
    resources.LoadResourceAsync<std::vector<MappingTable>>(static_cast<ResourceType>(7), "Data/PlayGame",
                                                           [&](auto) { FAIL() << "no answer expected"; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported resource type."));
}

TEST_F(ResourceManagerTest, CoverImagesKeepOneEntryPerPath) {
    // The middle path does not exist. Its slot holds null, so the third path is still found at
    // index 2.
    auto textures = resources.LoadCoverImages({"Books/Cover/01", "Books/Cover/none", "Books/Cover/02"});
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_NE(textures[0], nullptr);
    EXPECT_EQ(textures[1], nullptr);
    EXPECT_EQ(textures[2]->width, 2);
    int lines = 0;
    // A search backwards from position 0 can match just at the start, so this counts the lines
    // that begin with the prefix.
    for (const auto& e : log.Entries()) lines += e.text.rfind("Failed to load image: ", 0) == 0;
    EXPECT_EQ(lines, 1);
    // One null among the three textures is enough to make the whole conversion throw, so a list
    // with gaps can't be passed on as it is.
    EXPECT_THROW(Convert_images::CreateSpriteFromTextureList(textures), std::invalid_argument);

    auto missing = resources.LoadCoverImage("Books/Cover/none");
    EXPECT_EQ(missing, nullptr);
    EXPECT_THROW(Convert_images::CreateSpriteFromTexture(missing), std::invalid_argument);
}

TEST_F(ResourceManagerTest, AnErrorInAnImageAnswerStaysInsideTheRequest) {
    bool returned = false;
    resources.StartLoading<ResourceManager::Texture>(ResourceType::Image, "Terrace/none", [](auto texture) {
        // Covers both an empty optional and a null texture inside it, and hands null to the
        // converter in either case.
        Convert_images::CreateSpriteFromTexture(texture ? *texture : nullptr);  // throws
    });
    // Reached only if the exception was caught inside the request. Had it escaped, the test would
    // have ended at the call above.
    returned = true;
    EXPECT_TRUE(returned);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing texture"));
}

}  // namespace

#include "engine/scene/Node.h"

namespace {

// The shared instance sits on a node that is not kept across scenes. Once that node is gone, the
// next call to Instance has to supply a live manager on a node again.
TEST(ResourceManagerInstance, BelongsToTheCurrentScene) {
    ResourceManager& first = ResourceManager::Instance();
    ASSERT_NE(first.node(), nullptr);
    EXPECT_EQ(first.node()->name(), "ResourceManager");
    EXPECT_FALSE(first.node()->dontDestroyOnLoad());
    EXPECT_EQ(&ResourceManager::Instance(), &first);
    first.node()->Destroy();  // what a scene change does to it
    // Destroy marks the node and the flush carries the removal out. From here on the reference
    // named first must not be used.
    engine::Node::FlushDestroyed();
    ResourceManager& next = ResourceManager::Instance();
    ASSERT_NE(next.node(), nullptr);
    // Comparing addresses with the old instance would prove nothing, since a new object may be
    // placed where the old one was.
    EXPECT_TRUE(next.alive());
}

}  // namespace
