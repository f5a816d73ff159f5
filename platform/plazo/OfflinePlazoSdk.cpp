/*
 * Plays the store from a script: queries and logins hand their answers to Deferred, which delivers
 * them after script.answerMs. The state sits behind a shared pointer that goes along with each
 * deferred call. The start account is drawn only when first needed, and logins and logouts then
 * change that same slot.
 */
#include "platform/plazo/OfflinePlazoSdk.h"

#include <random>

#include "platform/Deferred.h"

namespace platform::plazo {

namespace {
PlazoSdk* g_installed = nullptr;

Account NewAccount() {
    std::random_device rd;
    return Account{"pz" + std::to_string(std::uniform_int_distribution<uint64_t>(100000000, 999999999)(rd))};
}
}  // namespace

PlazoSdk& PlazoSdk::Current() {
    if (g_installed) return *g_installed;
    static OfflinePlazoSdk offline;
    return offline;
}

void PlazoSdk::Install(PlazoSdk* sdk) { g_installed = sdk; }

OfflinePlazoSdk::OfflinePlazoSdk() : OfflinePlazoSdk(StoreSettings::Get().plazo.standIn) {}
OfflinePlazoSdk::OfflinePlazoSdk(PlazoStandIn s) : script(std::move(s)), state_(std::make_shared<State>()) {}
OfflinePlazoSdk::~OfflinePlazoSdk() {
    if (g_installed == this) g_installed = nullptr;
}

std::optional<Account>& OfflinePlazoSdk::Current() {
    if (!state_->currentKnown) {
        state_->currentKnown = true;
        if (script.currentAccount) state_->current = NewAccount();
    }
    return state_->current;
}

void OfflinePlazoSdk::Init(const CoreOptions& options, const std::vector<ComplianceOption>& further) {
    ++state_->inits;
    state_->options = options;
    state_->further = further;
}

void OfflinePlazoSdk::SetComplianceCallback(ComplianceCallback callback) { state_->compliance = std::move(callback); }

void OfflinePlazoSdk::GetCurrentAccount(AccountCallback callback) {
    AccountResult r;
    if (script.accountQueryFails) {
        r.error = AccountResult::Error::Failed;
        r.message = "网络连接失败";
    } else {
        // Taken now, not at delivery, so a logout during the wait does not alter this answer.
        // Having no account gives an empty result with Error::None.
        r.account = Current();
    }
    Deferred::Run(
        script.answerMs, [callback = std::move(callback), r] { callback(r); }, state_);
}

void OfflinePlazoSdk::Login(const std::vector<std::string>& scopes, AccountCallback callback) {
    ++state_->logins;
    state_->lastScopes = scopes;
    AccountResult r;
    if (script.login == "cancel") {
        r.error = AccountResult::Error::Cancelled;
        r.message = "用户取消";
    } else if (script.login != "ok") {
        r.error = AccountResult::Error::Failed;
        r.message = "登录服务暂不可用";
    }
    std::weak_ptr<State> weak = state_;
    Deferred::Run(
        script.answerMs,
        [this, weak, callback = std::move(callback), r]() mutable {
            // The expiry test must come first, because Current() goes through `this`. The account
            // is settled at delivery: one already present is kept, and a new one is made only when
            // there is none, as after a logout during the wait.
            if (weak.expired()) return;
            if (r.error == AccountResult::Error::None) {
                auto& current = Current();
                if (!current) current = NewAccount();
                r.account = current;
            }
            callback(r);
        },
        state_);
}

void OfflinePlazoSdk::Logout() {
    ++state_->logouts;
    // Marks the start account as applied; otherwise a logout before the first query would let the
    // script's account appear afterwards.
    state_->currentKnown = true;
    state_->current.reset();
}

void OfflinePlazoSdk::CheckCompliance(const std::string& userIdentifier) {
    const int index = state_->checks++;
    state_->lastCheckedUser = userIdentifier;
    int code = 500;
    // With codes {7, 9} the checks get 7, 9, 9 and so on, as index 2 is capped at 1. On an empty
    // list size() - 1 would wrap around, so 500 stays.
    if (!script.complianceCodes.empty())
        code = script.complianceCodes[std::min<std::size_t>(index, script.complianceCodes.size() - 1)];
    std::weak_ptr<State> weak = state_;
    Deferred::Run(
        script.answerMs,
        [weak, code] {
            // The callback is looked up at delivery, so one registered during the wait still gets
            // the code.
            auto state = weak.lock();
            if (state && state->compliance)
                state->compliance(code, code == 500 ? "" : "compliance " + std::to_string(code));
        },
        state_);
}

void OfflinePlazoSdk::GetAgeRange(std::function<void(int)> callback) {
    const int age = script.ageRange;
    Deferred::Run(
        script.answerMs, [callback = std::move(callback), age] { callback(age); }, state_);
}

}  // namespace platform::plazo
