/*
 * Lets a scene button ask the ad SDK for permissions, provided the SDK is already initialized.
 */
#include "game/services/Get_permissions.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "platform/ad/PlazoAdSdk.h"

namespace Assets::Script::User_Permissions {

void Get_permissions::RequestPermission() {
    auto& sdk = platform::ad::PlazoAdSdk::Current();
    // Pressing the button too early is only logged; the request is not queued, so the player has
    // to press again.
    if (!sdk.IsInitialized()) {
        engine::Log::Info("PlazoAd 需要先初始化!");
        return;
    }
    sdk.RequestPermissionIfNecessary();
    engine::Log::Info("请求权限");
}

}  // namespace Assets::Script::User_Permissions

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::User_Permissions::Get_permissions, "Get_permissions")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::User_Permissions::Get_permissions, RequestPermission,
                           "Get_permissions.RequestPermission");
