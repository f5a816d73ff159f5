#include "game/services/LoadGate.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Assets::Script::User_Permissions {

namespace {
bool g_entered = false;
}

bool LoadGate::Enter(const std::string& why) {
    if (g_entered) {
        engine::Log::Info("已经进入游戏，忽略后到的结果：" + why);
        return false;
    }
    g_entered = true;
    engine::Log::Info("进入游戏：" + why);
    engine::SceneManager::Load(kLoadScene);
    return true;
}

bool LoadGate::Entered() { return g_entered; }

void LoadGate::Reopen() { g_entered = false; }

}  // namespace Assets::Script::User_Permissions
