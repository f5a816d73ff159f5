#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/StoreSettings.h"
#include "platform/zento/ForeignThread.h"
#include "platform/zento/ZentoSdk.h"

namespace platform::zento {

// The Zento store offline. `script` (from the settings file; tests change
// it) decides whether a user is current at start, whether a login succeeds
// ("ok") or fails (loginFailCode, loginFailMessage), whether the start
// fails, and the anti-addiction code that follows a successful login (0:
// none). Answers come answerMs later (advance the clock); the listener calls
// then run on the store's own thread, and the game posts them on.
class OfflineZentoSdk final : public ZentoSdk {
public:
    OfflineZentoSdk();
    explicit OfflineZentoSdk(ZentoStandIn script);
    ~OfflineZentoSdk() override;

    ZentoStandIn script;

    void Init(const std::string& gameId, Orientation orientation, std::shared_ptr<InitListener> listener) override;
    void SetUserListener(std::shared_ptr<UserListener> listener) override;
    void SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) override;
    std::optional<ZentoUser> CurrentUser() override;
    void Login() override;

    int Logins() const { return logins_; }
    int Inits() const { return inits_; }
    const std::string& GameId() const { return gameId_; }
    bool HasAntiAddictionListener() const;
    // The user a login made (or the start user), with its access token.
    std::optional<ZentoUser> LastUser() const;

private:
    static ZentoUser NewUser();
    std::optional<ZentoUser>& Current();

    mutable std::mutex mutex_;
    std::shared_ptr<UserListener> user_;
    std::shared_ptr<AntiAddictionListener> anti_;
    bool currentKnown_ = false;
    std::optional<ZentoUser> current_;
    int logins_ = 0;
    int inits_ = 0;
    std::string gameId_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    ForeignThread thread_;
};

}  // namespace platform::zento
