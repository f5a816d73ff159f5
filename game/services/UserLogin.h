#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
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

    // A login that has not answered within this is given up: the player is
    // told on LoginHint and may press again; a late answer of it is dropped.
    static constexpr int64_t kAnswerBoundMs = 30000;
    static constexpr const char* kNoAnswer = "登录没有回应，请稍后再试一次";

    ::Assets::Script::User_Permissions::ComplianceVerification ComplianceVerification;
    platform::plazo::CoreOptions coreOptions;
    engine::ComponentRef<engine::Text> LoginHint;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("LoginHint", &UserLogin::LoginHint)); }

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
    // The Zento store answered the login in some way.
    void ZentoAnswered() { zentoWaiting_ = false; }
    // Gives the attempt `kAnswerBoundMs`; `waiting` and `attempt` say whether it still waits.
    void WatchAnswer(bool UserLogin::*waiting, uint64_t UserLogin::*attempt, const char* store);
    void ShowHint(const std::string& text);

    bool plazoRunning_ = false;
    bool zentoWaiting_ = false;
    uint64_t plazoAttempt_ = 0;
    uint64_t zentoAttempt_ = 0;
    std::string defaultHint_;
};

}  // namespace Assets::Script::User_Permissions
