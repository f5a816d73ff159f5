/*
 * Checks the game's lazily made singletons: the first Instance() call brings its own named node,
 * and later calls return the same object. A second component of such a type must remove itself and
 * leave the first one's data untouched.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"

namespace {

TEST(Singletons, FirstUseMakesASurvivingObjectUnderItsName) {
    auto& gamer = Assets::Script::GamerData::Instance();
    ASSERT_NE(gamer.node(), nullptr);
    EXPECT_EQ(gamer.node()->name(), "Gamer");
    EXPECT_TRUE(gamer.node()->dontDestroyOnLoad());
    EXPECT_EQ(Assets::Script::World::World_Data::Instance().node()->name(), "World_Data");
    EXPECT_EQ(JsonData::Instance().node()->name(), "JsonData");
    EXPECT_EQ(&Assets::Script::GamerData::Instance(), &gamer);
}

TEST(Singletons, ALaterDuplicateRemovesItsOwnObject) {
    auto& first = ComicData::Instance();
    first.historyComic.push_back(std::make_shared<ComicType>());
    engine::Node& other = engine::SceneManager::Root().AddChild("SceneComicData");
    // Held through a ComponentRef because the component is already destroyed when AddComponent
    // returns, and a plain reference could not be asked about that.
    engine::ComponentRef<ComicData> dup = &other.AddComponent<ComicData>();
    EXPECT_FALSE(dup);  // destroyed itself in its creation step
    EXPECT_EQ(&ComicData::Instance(), &first);
    EXPECT_EQ(ComicData::Instance().historyComic.size(), 1u);
    // The instance is shared state, so the entry added above is taken out again.
    first.historyComic.clear();
    engine::Node::FlushDestroyed();
}

}  // namespace
