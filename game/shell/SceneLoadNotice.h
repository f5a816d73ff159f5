#pragma once
#include <string>

namespace game::shell {

// What the player sees when a screen cannot be opened (its layout is missing
// or refused): they stay on the screen they are on, and a notice in the look
// of the hub's toasts says so at the foot of it, over everything, until the
// player leaves that screen. It does not time out like a toast: on a screen
// with nothing to press (the loading screen) it is all the player has.
// Installed as the scene manager's load-failed handler at start-up.
class SceneLoadNotice {
public:
    static constexpr const char* kNodeName = "SceneLoadNotice";
    static constexpr const char* kText = "画面无法打开：游戏文件可能已损坏。\n请重新安装游戏。";

    static void Show(const std::string& scene);
};

}  // namespace game::shell
