#pragma once
#include <memory>
#include <optional>
#include <string>

namespace platform::zento {

struct ZentoUser {
    std::string id;
    std::string nick;
    int type = 0;
    std::string accessToken;  // a secret: never logged or shown
};

class UserListener {
public:
    virtual ~UserListener() = default;
    virtual void OnLoginSucceed(const ZentoUser& user) = 0;
    virtual void OnLoginFailed(int code, const std::string& message) = 0;
    virtual void OnSwitchUser(const ZentoUser& user) = 0;
};

class InitListener {
public:
    virtual ~InitListener() = default;
    virtual void OnSucceed() = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

class AntiAddictionListener {
public:
    virtual ~AntiAddictionListener() = default;
    virtual void OnAnti(int code, const std::string& message) = 0;
};

// The combined anti-addiction listener of the store's interface.
class UnionFcmListener {
public:
    virtual ~UnionFcmListener() = default;
    virtual void OnSucceed(const ZentoUser& user) = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

enum class Orientation { Portrait, Landscape };

// The Zento store as the game uses it. Its listeners are called on a thread
// of the store's own, never the main thread, and later than the call.
class ZentoSdk {
public:
    virtual ~ZentoSdk() = default;
    virtual void Init(const std::string& gameId, Orientation orientation, std::shared_ptr<InitListener> listener) = 0;
    virtual void SetUserListener(std::shared_ptr<UserListener> listener) = 0;
    virtual void SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) = 0;
    virtual std::optional<ZentoUser> CurrentUser() = 0;
    virtual void Login() = 0;

    static ZentoSdk& Current();
    static void Install(ZentoSdk* sdk);  // nullptr: back to the default
};

}  // namespace platform::zento
