/*
 * Serves one process-wide permissions object, or a granting desktop one while none is installed.
 * The installed pointer is borrowed, so its object must stay alive until Install gets another
 * pointer or null.
 */
#include "platform/permissions/RuntimePermissions.h"

namespace platform {

namespace {
RuntimePermissions* g_installed = nullptr;
}  // namespace

RuntimePermissions& RuntimePermissions::Current() {
    static OfflinePermissions desktop(true);
    return g_installed ? *g_installed : desktop;
}

void RuntimePermissions::Install(RuntimePermissions* permissions) { g_installed = permissions; }

bool OfflinePermissions::HasUserAuthorizedPermission(const std::string& permission) const {
    (void)permission;
    return granted;
}

void OfflinePermissions::RequestUserPermission(const std::string& permission) {
    ++requests;
    lastRequested = permission;
}

}  // namespace platform
