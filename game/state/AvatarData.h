#pragma once
#include <string>
#include <vector>
#include "engine/scene/Component.h"

namespace Assets::Script::Gamer {

// Paths of the player portraits: [0] the man's (and a new game's), [1] the woman's.
class AvatarData : public engine::Component {
public:
    static AvatarData& Instance();

    void Awake() override;

    std::vector<std::string> AvatarList;
};

}  // namespace Assets::Script::Gamer
