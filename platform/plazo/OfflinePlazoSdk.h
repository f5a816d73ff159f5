#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/StoreSettings.h"
#include "platform/plazo/PlazoSdk.h"

namespace platform::plazo {

// The Plazo store offline. `script` (from the settings file; tests change it)
// decides: whether an account is current at start, how a login ends ("ok",
// "cancel", "fail"), whether the account query fails, the compliance code of
// each check (the last one repeats) and the age range. Every answer comes
// answerMs later on the main thread (platform::Deferred): advance the clock.
class OfflinePlazoSdk final : public PlazoSdk {
public:
    OfflinePlazoSdk();
    explicit OfflinePlazoSdk(PlazoStandIn script);
    ~OfflinePlazoSdk() override;

    PlazoStandIn script;

    void Init(const CoreOptions& options, const std::vector<ComplianceOption>& further) override;
    void SetComplianceCallback(ComplianceCallback callback) override;
    void GetCurrentAccount(AccountCallback callback) override;
    void Login(const std::vector<std::string>& scopes, AccountCallback callback) override;
    void Logout() override;
    void CheckCompliance(const std::string& userIdentifier) override;
    void GetAgeRange(std::function<void(int)> callback) override;

    struct State {
        bool currentKnown = false;  // the start account of the script applied
        std::optional<Account> current;
        ComplianceCallback compliance;
        CoreOptions options;
        std::vector<ComplianceOption> further;
        int inits = 0;
        int logins = 0;
        int logouts = 0;
        int checks = 0;
        std::vector<std::string> lastScopes;
        std::string lastCheckedUser;
    };
    const State& state() const { return *state_; }

private:
    std::optional<Account>& Current();
    std::shared_ptr<State> state_;
};

}  // namespace platform::plazo
