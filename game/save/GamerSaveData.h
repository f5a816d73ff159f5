#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "game/state/AttributeType.h"
#include "game/state/CharacterStatus.h"
#include "game/state/GameType.h"
#include "game/state/RoleWorkStatus.h"
#include "game/state/Sex.h"

namespace Assets::Script::Save {

// The player as a slot keeps it: the player record with its stamina as a
// plain value instead of the observable property.
struct GamerSaveData {
    std::string Avatar;
    std::string Name;
    int32_t Fans = 0;
    ::Assets::Script::Sex Sex = ::Assets::Script::Sex::Man;
    std::vector<AttributeType> Attributes;
    float Physical = 0;
    float MaxPhysical = 0;
    ::Assets::Script::CharacterStatus characterStatus = ::Assets::Script::CharacterStatus::Rest;
    ::Assets::Script::RoleWorkStatus roleWorkStatus = ::Assets::Script::RoleWorkStatus::Leisure;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = GamerSaveData;
        return std::make_tuple(
            Field("Avatar", &T::Avatar), Field("Name", &T::Name), Field("Fans", &T::Fans), Field("Sex", &T::Sex),
            Field("Attributes", &T::Attributes), Field("Physical", &T::Physical), Field("MaxPhysical", &T::MaxPhysical),
            Field("characterStatus", &T::characterStatus), Field("roleWorkStatus", &T::roleWorkStatus));
    }

    // Field by field from the player record, the stamina's value included.
    static GamerSaveData From(const GameType& game);
};

}  // namespace Assets::Script::Save
