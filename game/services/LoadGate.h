#pragma once
#include <string>

namespace Assets::Script::User_Permissions {

// "Load" is entered once from the first scene: the first successful store
// outcome loads it; every later one (a second listener, a late compliance
// answer, even once the player is past the first scene) is logged and
// ignored. A new first scene opens the gate again.
class LoadGate {
public:
    static constexpr const char* kLoadScene = "Load";

    // Loads "Load" unless that was done already; `why` names the outcome.
    static bool Enter(const std::string& why);
    static bool Entered();
    static void Reopen();
};

}  // namespace Assets::Script::User_Permissions
