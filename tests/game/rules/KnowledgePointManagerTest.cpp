/*
 * Checks that the first manager keeps its node across scene loads while a later one destroys its
 * own node, with the scene reset before and after so no manager leaks between tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/rules/KnowledgePointManager.h"

namespace {

TEST(KnowledgePointManagerTest, FirstManagerStaysAndALaterOneRemovesItself) {
    engine::SceneManager::Reset();
    auto& first = engine::SceneManager::Root().AddChild("KnowledgePointManager");
    first.AddComponent<KnowledgePointManager>();
    EXPECT_TRUE(first.dontDestroyOnLoad());
    auto& second = engine::SceneManager::Root().AddChild("Copy");
    second.AddComponent<KnowledgePointManager>();
    EXPECT_TRUE(second.destroyed());
    EXPECT_FALSE(first.destroyed());
    // Accessed through the class, so the value does not depend on which manager survives.
    KnowledgePointManager::PersistentKnowledgePointInput = 40;
    EXPECT_EQ(KnowledgePointManager::PersistentKnowledgePointInput, 40);
    engine::SceneManager::Reset();
}

}  // namespace
