/*
 * Guards the way into the Load scene with two process-wide flags, so that it is loaded at most
 * once until Reopen clears both.
 */
#include "game/services/LoadGate.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Assets::Script::User_Permissions {

namespace {
bool g_entered = false;
bool g_shut = false;
}  // namespace

bool LoadGate::Enter(const std::string& why) {
    if (g_entered) {
        engine::Log::Info("已经进入游戏，忽略后到的结果：" + why);
        return false;
    }
    if (g_shut) {
        engine::Log::Info("游戏即将退出，忽略后到的结果：" + why);
        return false;
    }
    // Set before the load, so an outcome arriving meanwhile is ignored.
    g_entered = true;
    engine::Log::Info("进入游戏：" + why);
    engine::SceneManager::Load(kLoadScene);
    return true;
}

bool LoadGate::Entered() { return g_entered; }

// Blocks later entries but does not undo one already made.
void LoadGate::Shut() { g_shut = true; }

bool LoadGate::IsShut() { return g_shut; }

void LoadGate::Reopen() {
    g_entered = false;
    g_shut = false;
}

}  // namespace Assets::Script::User_Permissions
