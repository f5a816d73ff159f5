/*
 * Signs the player in through two stores, Plazo and Zento, and turns their answers into log lines,
 * hint text, a compliance check or entry to the game through LoadGate. Start sets up both SDKs,
 * after which the buttons begin attempts with PZLogin and DoLogin. An attempt raises a waiting
 * flag and takes a new number, and WatchAnswer checks both after a fixed delay to give up one that
 * is still unanswered. Plazo answers check the same pair before they act, while Zento answers are
 * posted to the main thread first.
 */
#include "game/services/UserLogin.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/services/LoadGate.h"
#include "game/shell/Exit.h"
#include "platform/Deferred.h"
#include "platform/StoreSettings.h"

namespace Assets::Script::User_Permissions {

using platform::plazo::AccountResult;
using platform::plazo::PlazoSdk;
using platform::zento::ZentoSdk;
using platform::zento::ZentoUser;

namespace {
// What may be logged of a Zento user: never its access token.
std::string Describe(const ZentoUser& user) {
    return "id: " + user.id + " nick: " + user.nick + " type: " + std::to_string(user.type);
}
}  // namespace

void UserLogin::Awake() {
    // A new first scene: its first successful outcome enters the game.
    LoadGate::Reopen();
}

void UserLogin::Start() {
    // Keeps the text the scene gave the label, because the no-answer message later overwrites it
    // and each new attempt puts it back.
    if (LoginHint) defaultHint_ = LoginHint->text();
    InitPlazoLogin();
    InitZentoSDK();
    ZentoSdk::Current().SetUserListener(std::make_shared<ZentoUserListenerProxy>(this));
}

void UserLogin::InitPlazoLogin() {
    const auto& settings = platform::StoreSettings::Get();
    coreOptions =
        platform::plazo::CoreOptions{settings.plazo.clientId, settings.plazo.clientToken, false, kRegion, kLanguage};
    auto& sdk = PlazoSdk::Current();
    sdk.Init(coreOptions, {ComplianceVerification.complianceOption});
    sdk.SetComplianceCallback(ComplianceVerification::ComplianceCallback());
}

void UserLogin::InitZentoSDK() {
    ZentoSdk::Current().Init(platform::StoreSettings::Get().zento.gameId, platform::zento::Orientation::Portrait,
                             std::make_shared<ZentoInitListenerProxy>());
}

void UserLogin::PZLogin() {
    // A second press during a running attempt leaves the flag, the number and the watch alone, so
    // the first attempt still gets its answer or its time limit.
    if (plazoRunning_) {
        engine::Log::Info("Plazo 登录进行中，请稍候");
        return;
    }
    plazoRunning_ = true;
    // The number tells attempts apart where the flag cannot. If attempt 1 is given up and the
    // player presses again, plazoRunning_ is true once more but the number is 2, so a late answer
    // to attempt 1 no longer matches.
    const uint64_t attempt = ++plazoAttempt_;
    ShowHint(defaultHint_);
    WatchAnswer(&UserLogin::plazoRunning_, &UserLogin::plazoAttempt_, "Plazo");
    engine::ComponentRef<UserLogin> self(this);
    // An answer of an attempt given up (or replaced) is dropped.
    auto current = [self, attempt]() -> UserLogin* {
        UserLogin* login = self.get();
        return login && login->plazoRunning_ && login->plazoAttempt_ == attempt ? login : nullptr;
    };
    PlazoSdk::Current().GetCurrentAccount([current](AccountResult account) {
        UserLogin* login = current();
        if (!login) return;
        if (account.error != AccountResult::Error::None) {
            login->EndPlazoAttempt(account);
            return;
        }
        // An account found here does not skip Login; it only decides whether the success below is
        // logged as a new login.
        const bool hadAccount = account.account.has_value();
        PlazoSdk::Current().Login({kScope}, [current, hadAccount](AccountResult result) {
            UserLogin* again = current();
            if (!again) return;
            // An answer without an error but also without an account ends the attempt too, since
            // the account is read further down.
            if (result.error != AccountResult::Error::None || !result.account) {
                again->EndPlazoAttempt(result);
                return;
            }
            // Cleared before the compliance check starts, so the time limit covers the store's
            // answer and not the check that follows it.
            again->plazoRunning_ = false;
            again->ComplianceVerification.StartCheckCompliance();
            if (!hadAccount) engine::Log::Info("登录成功，当前用户 ID：" + result.account->unionId);
        });
    });
}

// Clearing the flag lets PZLogin accept the next press and makes the pending watch do nothing. The
// hint stays as it is, and a cancel is logged apart from a real failure.
void UserLogin::EndPlazoAttempt(const AccountResult& failure) {
    plazoRunning_ = false;
    if (failure.error == AccountResult::Error::Cancelled) {
        engine::Log::Info("用户取消登录");
    } else {
        engine::Log::Info("登录失败，出现异常：" + failure.message);
    }
}

// The member pointers let one routine watch either store. Call it after the flag is set and the
// number raised, because it remembers the number as it stands. If Zento attempt 3 is followed by
// attempt 4 ten seconds later, the first timer finds 4 instead of 3 and does nothing, and attempt
// 4 keeps its full 30 seconds.
void UserLogin::WatchAnswer(bool UserLogin::*waiting, uint64_t UserLogin::*attempt, const char* store) {
    engine::ComponentRef<UserLogin> self(this);
    const uint64_t watched = this->*attempt;
    const std::string name = store;
    platform::Deferred::Run(kAnswerBoundMs, [self, waiting, attempt, watched, name] {
        UserLogin* login = self.get();
        // Nothing is reported once the panel is gone, the store has answered, a newer attempt has
        // begun, or the game has been entered, which the other store may have brought about.
        if (!login || !(login->*waiting) || login->*attempt != watched || LoadGate::Entered()) return;
        login->*waiting = false;
        engine::Log::Warning(name + " 登录在 " + std::to_string(kAnswerBoundMs) + " ms 内没有回应，玩家可以再试一次");
        login->ShowHint(kNoAnswer);
    });
}

void UserLogin::ShowHint(const std::string& text) {
    if (LoginHint) LoginHint->SetText(text);
}

void UserLogin::DoLogin() {
    auto listener = std::make_shared<ComplianceVerification::ZentoSingleListener>(this);
    auto& sdk = ZentoSdk::Current();
    // A user the store already holds enters the game at once, without an attempt, a hint or a
    // watch.
    if (auto user = sdk.CurrentUser()) {
        engine::Log::Info("Zento 当前用户 " + Describe(*user));
        LoadGate::Enter("Zento 已有登录用户");
        return;
    }
    // Set first, so an answer that comes early is not lost.
    sdk.SetAntiAddictionListener(listener);
    // Flag, number and watch are in place before Login is called. An answer handled during that
    // call clears the flag; setting it afterwards would make the watch report a missing answer.
    zentoWaiting_ = true;
    ++zentoAttempt_;
    ShowHint(defaultHint_);
    WatchAnswer(&UserLogin::zentoWaiting_, &UserLogin::zentoAttempt_, "Zento");
    sdk.Login();
}

void UserLogin::OnPermissionResult(bool isGranted) {
    if (isGranted) {
        engine::Log::Info("Permission granted!");
    } else {
        // A temporary Exit is enough here, since ExitGame uses no member of the object.
        Assets::Script::Exit().ExitGame();
    }
}

// ---- Zento proxies: posted to the main thread ---------------------------

void UserLogin::ZentoUserListenerProxy::OnLoginSucceed(const ZentoUser& user) {
    // The posted task may run after this callback has returned, so it takes copies and not the
    // reference to user.
    const std::string nick = user.nick;
    auto login = login_;
    engine::ExecuteOnMainThread([nick, login] {
        // The panel is needed only to stop the watch; the gate is entered even if the panel has
        // been destroyed in the meantime.
        if (UserLogin* l = login.get()) l->ZentoAnswered();
        LoadGate::Enter("Zento 登录成功");
        engine::Log::Info(nick);
    });
}

void UserLogin::ZentoUserListenerProxy::OnLoginFailed(int code, const std::string& message) {
    auto login = login_;
    engine::ExecuteOnMainThread([code, message, login] {
        // A failure is an answer as well, so the watch stays quiet and the hint does not change.
        if (UserLogin* l = login.get()) l->ZentoAnswered();
        engine::Log::Info("code:" + std::to_string(code) + " -message:" + message);
    });
}

void UserLogin::ZentoUserListenerProxy::OnSwitchUser(const ZentoUser& user) {
    const std::string nick = user.nick;
    engine::ExecuteOnMainThread([nick] { engine::Log::Info(nick); });
}

void UserLogin::ZentoInitListenerProxy::OnSucceed() {
    engine::ExecuteOnMainThread([] { engine::Log::Info("初始化成功"); });
}

void UserLogin::ZentoInitListenerProxy::OnFailed(int code, const std::string& message) {
    (void)code;
    engine::ExecuteOnMainThread([message] { engine::Log::Info(message); });
}

void UserLogin::UnionFcmListenerProxy::OnSucceed(const ZentoUser& user) {
    const std::string described = Describe(user);
    engine::ExecuteOnMainThread([described] { engine::Log::Info(described); });
}

void UserLogin::UnionFcmListenerProxy::OnFailed(int code, const std::string& message) {
    engine::ExecuteOnMainThread([code, message] {
        if (code == 2003 || code == 2005) {
            Assets::Script::Exit().ExitGame();
        } else {
            engine::Log::Info(message);
        }
    });
}

}  // namespace Assets::Script::User_Permissions

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::User_Permissions::UserLogin, "UserLogin")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::User_Permissions::UserLogin, PZLogin, "UserLogin.PZLogin");
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::User_Permissions::UserLogin, DoLogin, "UserLogin.DoLogin");
