#pragma once
#include <string>

namespace platform {

// The device's runtime permissions, which a screen asks for before it reads
// the player's files. The desktop has no permission dialog: the installed
// stand-in grants everything. Tests install one that refuses.
class RuntimePermissions {
public:
    static constexpr const char* kExternalStorageRead = "android.permission.READ_EXTERNAL_STORAGE";

    virtual ~RuntimePermissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    // Shows the system's dialog; its answer is not awaited.
    virtual void RequestUserPermission(const std::string& permission) = 0;

    // The stand-in in use; the desktop's unless a test installed another.
    static RuntimePermissions& Current();
    // Null puts the desktop's back.
    static void Install(RuntimePermissions* permissions);
};

// The offline stand-in: grants what `granted` says and counts the requests.
// A request does not change the answer (the player dismissed the dialog).
class OfflinePermissions : public RuntimePermissions {
public:
    explicit OfflinePermissions(bool granted = true) : granted(granted) {}

    bool HasUserAuthorizedPermission(const std::string& permission) const override;
    void RequestUserPermission(const std::string& permission) override;

    bool granted;
    int requests = 0;
    std::string lastRequested;
};

}  // namespace platform
