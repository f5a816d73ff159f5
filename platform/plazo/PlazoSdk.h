#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::plazo {

struct CoreOptions {
    std::string clientId;
    std::string clientToken;  // a secret: never logged or shown
    bool enableLog = false;
    std::string region;
    std::string language;
};

// The compliance service's option, given with the core options at start.
struct ComplianceOption {
    bool showSwitchAccount = true;
    bool useAgeRange = true;
};

struct Account {
    std::string unionId;
};

// An asynchronous account answer: an account, none, or an error.
struct AccountResult {
    enum class Error { None, Cancelled, Failed };
    std::optional<Account> account;
    Error error = Error::None;
    std::string message;
};

// The Plazo store as the game uses it. Every answer arrives later, on the
// main thread; compliance outcomes go to the one registered callback.
class PlazoSdk {
public:
    using AccountCallback = std::function<void(AccountResult)>;
    using ComplianceCallback = std::function<void(int code, const std::string& errorMsg)>;

    virtual ~PlazoSdk() = default;

    virtual void Init(const CoreOptions& options, const std::vector<ComplianceOption>& further) = 0;
    virtual void SetComplianceCallback(ComplianceCallback callback) = 0;
    virtual void GetCurrentAccount(AccountCallback callback) = 0;
    virtual void Login(const std::vector<std::string>& scopes, AccountCallback callback) = 0;
    virtual void Logout() = 0;
    virtual void CheckCompliance(const std::string& userIdentifier) = 0;
    virtual void GetAgeRange(std::function<void(int)> callback) = 0;

    // The installed store, else the offline one built from the settings.
    static PlazoSdk& Current();
    static void Install(PlazoSdk* sdk);  // nullptr: back to the default
};

}  // namespace platform::plazo
