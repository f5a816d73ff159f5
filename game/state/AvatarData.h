#pragma once
#include <string>
#include <vector>

namespace Assets::Script::Gamer {

// Paths of the player portraits: [0] the man's (and a new game's), [1] the woman's.
class AvatarData {
public:
    static AvatarData& Instance();

    std::vector<std::string> AvatarList;
};

}  // namespace Assets::Script::Gamer
