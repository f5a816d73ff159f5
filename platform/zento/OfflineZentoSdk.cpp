/*
 * Plays the store from a script: Init and Login wait script.answerMs through Deferred, then pass
 * the listener calls to thread_ and block until they have run. The mutex guards the listeners and
 * the current user, which are reached from both sides, and is released before a listener is
 * called.
 */
#include "platform/zento/OfflineZentoSdk.h"

#include <random>

#include "platform/Deferred.h"

namespace platform::zento {

namespace {
ZentoSdk* g_installed = nullptr;
}

ZentoSdk& ZentoSdk::Current() {
    if (g_installed) return *g_installed;
    static OfflineZentoSdk offline;
    return offline;
}

void ZentoSdk::Install(ZentoSdk* sdk) { g_installed = sdk; }

OfflineZentoSdk::OfflineZentoSdk() : OfflineZentoSdk(StoreSettings::Get().zento.standIn) {}
OfflineZentoSdk::OfflineZentoSdk(ZentoStandIn s) : script(std::move(s)) {}
OfflineZentoSdk::~OfflineZentoSdk() {
    if (g_installed == this) g_installed = nullptr;
}

ZentoUser OfflineZentoSdk::NewUser() {
    // A fresh token each run, as a real store would hand out.
    std::random_device rd;
    // Both ends count, so 0 to 61 covers the 62 characters and never picks the array's closing
    // null.
    std::uniform_int_distribution<int> pick(0, 61);
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string token = "zt_";
    for (int i = 0; i < 32; ++i) token += kAlphabet[pick(rd)];
    const auto id = std::uniform_int_distribution<int>(10000000, 99999999)(rd);
    // The nick takes the id's last four digits without leading zeros: 12345678 gives 5678,
    // 10000042 gives 42.
    return ZentoUser{std::to_string(id), "玩家" + std::to_string(id % 10000), 1, token};
}

// The caller must hold mutex_. This does not lock it itself, since std::mutex is not recursive and
// CurrentUser and Login already have it.
std::optional<ZentoUser>& OfflineZentoSdk::Current() {
    if (!currentKnown_) {
        currentKnown_ = true;
        if (script.currentUser) current_ = NewUser();
    }
    return current_;
}

void OfflineZentoSdk::Init(const std::string& gameId, Orientation, std::shared_ptr<InitListener> listener) {
    ++inits_;
    gameId_ = gameId;
    const bool fails = script.initFails;
    Deferred::Run(
        script.answerMs,
        [this, listener, fails] {
            if (!listener) return;
            thread_.RunAndWait([&] {
                if (fails) {
                    listener->OnFailed(-1, "初始化失败：网络不可用");
                } else {
                    listener->OnSucceed();
                }
            });
        },
        life_);
}

void OfflineZentoSdk::SetUserListener(std::shared_ptr<UserListener> listener) {
    std::lock_guard lock(mutex_);
    user_ = std::move(listener);
}

void OfflineZentoSdk::SetAntiAddictionListener(std::shared_ptr<AntiAddictionListener> listener) {
    std::lock_guard lock(mutex_);
    anti_ = std::move(listener);
}

bool OfflineZentoSdk::HasAntiAddictionListener() const {
    std::lock_guard lock(mutex_);
    return anti_ != nullptr;
}

std::optional<ZentoUser> OfflineZentoSdk::CurrentUser() {
    std::lock_guard lock(mutex_);
    return Current();
}

std::optional<ZentoUser> OfflineZentoSdk::LastUser() const {
    std::lock_guard lock(mutex_);
    return current_;
}

void OfflineZentoSdk::Login() {
    ++logins_;
    // The copy fixes the outcome at the call; changing the script during the wait affects later
    // logins only.
    const ZentoStandIn s = script;
    Deferred::Run(
        s.answerMs,
        [this, s] {
            std::shared_ptr<UserListener> user;
            std::shared_ptr<AntiAddictionListener> anti;
            std::optional<ZentoUser> made;
            {
                // Listeners are copied out under the lock and called after it. Were it still held,
                // a listener asking for CurrentUser() on the store's thread would block while this
                // thread waits for it.
                std::lock_guard lock(mutex_);
                user = user_;
                anti = anti_;
                if (s.login == "ok") {
                    // Going through Current() also marks the start user as applied, so a later
                    // query cannot replace the login's user. A failed login leaves the previous
                    // user in place.
                    Current() = NewUser();
                    made = current_;
                }
            }
            thread_.RunAndWait([&] {
                if (!made) {
                    if (user) user->OnLoginFailed(s.loginFailCode, s.loginFailMessage);
                    return;
                }
                if (user) user->OnLoginSucceed(*made);
                // Reached only after a successful login, and after OnLoginSucceed, so the game
                // knows the user before the code arrives.
                if (anti && s.antiAddictionCode != 0)
                    anti->OnAnti(s.antiAddictionCode, "防沉迷校验 " + std::to_string(s.antiAddictionCode));
            });
        },
        life_);
}

}  // namespace platform::zento
