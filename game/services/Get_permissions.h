#pragma once
#include "engine/scene/Component.h"

namespace Assets::Script::User_Permissions {

// A button that asks the ad SDK for the runtime permissions it lacks.
class Get_permissions : public engine::Component {
public:
    void RequestPermission();
};

}  // namespace Assets::Script::User_Permissions
