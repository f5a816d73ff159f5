/*
 * Drives two scene components by hand on nodes added under the shared scene root. A Door has to
 * bring its node's Animator to speed 0 when play ends, and SetUiScalerResolution has to log
 * whichever piece is missing before it can set a scaler. Each test destroys its node and flushes
 * at the end, so the node does not linger for later tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasScaler.h"
#include "game/state/Door.h"
#include "game/state/SetUiScalerResolution.h"

using namespace Assets::Script::Utility;

namespace {

TEST(Door, EndPlayFreezesItsAnimator) {
    engine::Node& n = engine::SceneManager::Root().AddChild("Door");
    auto& animator = n.AddComponent<engine::Animator>();
    auto& door = n.AddComponent<Door>();
    door.Start();
    door.endPlay();
    EXPECT_EQ(animator.speed, 0);
    n.Destroy();
    engine::Node::FlushDestroyed();
}

TEST(SetUiScalerResolution, SetsTheScreenSizeOrLogsWhatIsMissing) {
    engine::LogCapture log;
    engine::Node& n = engine::SceneManager::Root().AddChild("Scaler");
    auto& setter = n.AddComponent<SetUiScalerResolution>();
    setter.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MainCanvas is not assigned."));

    engine::Node& canvas = n.AddChild("Canvas");
    setter.mainCanvas = &canvas;
    setter.Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Canvas Scaler component not found on the MainCanvas."));

    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // Starts at 1 so that the 0.5 checked below can only have been written by Start.
    scaler.matchWidthOrHeight = 1;
    setter.Start();
    int w = 0, h = 0;
    // Asks the setter's own function for the size, so the check holds on whatever screen the test
    // runs.
    SetUiScalerResolution::ScreenSize(w, h);
    EXPECT_EQ(scaler.referenceWidth, static_cast<float>(w));
    EXPECT_EQ(scaler.referenceHeight, static_cast<float>(h));
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f);
    EXPECT_TRUE(log.Contains("Actual Screen Resolution: "));
    EXPECT_TRUE(log.Contains("Canvas Scaler Reference Resolution set to: "));
    n.Destroy();
    engine::Node::FlushDestroyed();
}

}  // namespace
