#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/ComplianceVerification.h"
#include "platform/plazo/PlazoSdk.h"
#include "platform/zento/ZentoSdk.h"

namespace Assets::Script::User_Permissions {

// The login panel of the first scene: starts both stores when it first
// shows (after the player agreed), and logs in through either.
class UserLogin : public engine::Component {
public:
    static constexpr const char* kRegion = "CN";
    static constexpr const char* kLanguage = "zh-Hans";
    static constexpr const char* kScope = "public_profile";

    // The Zento store's callbacks arrive on its own thread; each is posted to
    // the main thread before it touches the game.
    class ZentoUserListenerProxy final : public platform::zento::UserListener {
    public:
        explicit ZentoUserListenerProxy(UserLogin* login) : login_(login) {}
        void OnLoginSucceed(const platform::zento::ZentoUser& user) override;
        void OnLoginFailed(int code, const std::string& message) override;
        void OnSwitchUser(const platform::zento::ZentoUser& user) override;

    private:
        engine::ComponentRef<UserLogin> login_;
    };
    class ZentoInitListenerProxy final : public platform::zento::InitListener {
    public:
        void OnSucceed() override;
        void OnFailed(int code, const std::string& message) override;
    };
    // Declared for the store's combined listener; nothing registers it.
    class UnionFcmListenerProxy final : public platform::zento::UnionFcmListener {
    public:
        void OnSucceed(const platform::zento::ZentoUser& user) override;
        void OnFailed(int code, const std::string& message) override;
    };

    ::Assets::Script::User_Permissions::ComplianceVerification ComplianceVerification;
    platform::plazo::CoreOptions coreOptions;

    void Awake() override;
    void Start() override;

    void PZLogin();
    void DoLogin();
    void OnPermissionResult(bool isGranted);

    void InitPlazoLogin();
    void InitZentoSDK();

    bool PlazoLoginRunning() const { return plazoRunning_; }

private:
    void EndPlazoAttempt(const platform::plazo::AccountResult& failure);

    bool plazoRunning_ = false;
};

}  // namespace Assets::Script::User_Permissions
