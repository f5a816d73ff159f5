#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "game/state/AttributeType.h"
#include "game/state/CharacterStatus.h"
#include "game/state/Observable.h"
#include "game/state/RoleWorkStatus.h"
#include "game/state/Sex.h"

namespace Assets::Script {

// The player record. `Physical` (stamina) is an observable property made by a
// new game or a restore; it is null until then. Reach it through the record
// at each use and keep no copy of the pointer.
struct GameType {
    std::string Avatar;
    std::string Name;
    int32_t Fans = 0;
    ::Assets::Script::Sex Sex = ::Assets::Script::Sex::Man;
    std::vector<AttributeType> Attributes;
    std::shared_ptr<ObservableProperty<float>> Physical;
    float MaxPhysical = 100;
    CharacterStatus characterStatus = CharacterStatus::Rest;
    RoleWorkStatus roleWorkStatus = RoleWorkStatus::Leisure;

    // The plain fields. Physical is left out: it is bound to an observable,
    // and the save record stores its value as a plain float.
    static constexpr auto Fields() {
        using engine::json::Field;
        using T = GameType;
        return std::make_tuple(Field("Avatar", &T::Avatar), Field("Name", &T::Name), Field("Fans", &T::Fans),
                               Field("Sex", &T::Sex), Field("Attributes", &T::Attributes),
                               Field("MaxPhysical", &T::MaxPhysical), Field("characterStatus", &T::characterStatus),
                               Field("roleWorkStatus", &T::roleWorkStatus));
    }
};

}  // namespace Assets::Script
