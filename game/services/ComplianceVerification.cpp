/*
 * Decides from the stores' compliance answers whether the player may enter the game. For Plazo,
 * the current account's id starts a check whose outcome reaches OnOutcome, which enters through
 * LoadGate, checks again, or asks for the age range. OnAgeRange then enters or refuses; a refusal
 * shuts the gate, shows the message panel and quits after a delay. Zento answers come through
 * ZentoSingleListener, which moves them to the main thread before acting. The panel belongs to the
 * shared instance, which the static handlers use.
 */
#include "game/services/ComplianceVerification.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/services/LoadGate.h"
#include "game/services/UserLogin.h"
#include "game/shell/Exit.h"
#include "platform/Deferred.h"

namespace Assets::Script::User_Permissions {

using platform::plazo::AccountResult;
using platform::plazo::PlazoSdk;

namespace {

// An empty function, the initial state, means that Now reads the system clock.
ComplianceVerification::LocalClock& Clock() {
    static ComplianceVerification::LocalClock clock;
    return clock;
}

void Quit() { Assets::Script::Exit().ExitGame(); }

// A check that starts again waits for the next frame, so however often the
// service repeats an outcome the stack never grows.
void CheckAgainLater() {
    engine::MainThread::Post([] { ComplianceVerification::Instance().StartCheckCompliance(); });
}

}  // namespace

ComplianceVerification& ComplianceVerification::Instance() {
    static ComplianceVerification* instance = new ComplianceVerification();  // lives for the process
    return *instance;
}

void ComplianceVerification::Awake() {
    if (this == &Instance()) return;
    // The last copy to wake with a panel wins; a copy without one leaves the shared panel as it
    // was.
    if (prompt) {
        Instance().prompt = prompt;
    } else {
        engine::Log::Error("ComplianceVerification: the scene part prompt is missing.");
    }
}

const PlazoSdk::ComplianceCallback& ComplianceVerification::ComplianceCallback() {
    static const PlazoSdk::ComplianceCallback callback = &ComplianceVerification::OnOutcome;
    return callback;
}

void ComplianceVerification::StartCheckCompliance() {
    // The answer may come after this instance is gone; it needs none of it.
    PlazoSdk::Current().GetCurrentAccount([](AccountResult r) {
        if (r.error != AccountResult::Error::None) {
            engine::Log::Info("获取用户信息出现异常：" + r.message);
            // Dropping the account sends a failed lookup down the same path as having no account,
            // which is a logout.
            r.account.reset();
        }
        if (r.account) {
            Instance().StartCheckPlazoCompliance(r.account->unionId);
        } else {
            PlazoSdk::Current().Logout();
        }
    });
}

void ComplianceVerification::StartCheckPlazoCompliance(const std::string& userIdentifier) {
    PlazoSdk::Current().CheckCompliance(userIdentifier);
}

// Code 500 enters the game, 1000 and 9002 start the check again, 1001 logs in anew first, and 1100
// asks for the age range. The remaining codes leave the gate as it is.
void ComplianceVerification::OnOutcome(int code, const std::string& errorMsg) {
    (void)errorMsg;
    switch (code) {
        case 500:  // LOGIN_SUCCESS
            LoadGate::Enter("Plazo 合规校验通过");
            return;
        case 1000:  // EXITED
        case 9002:  // REAL_NAME_STOP
            CheckAgainLater();
            return;
        case 1001:  // SWITCH_ACCOUNT
            // Only the lookup's error is examined, not the account it returns; without an error a
            // new login is requested.
            PlazoSdk::Current().GetCurrentAccount([](AccountResult current) {
                if (current.error != AccountResult::Error::None) {
                    // A failure here ends the switch; the player logs in again.
                    engine::Log::Info("获取用户信息出现异常：" + current.message);
                    return;
                }
                PlazoSdk::Current().Login({"public_profile"}, [](AccountResult login) {
                    // A failed login ends the switch here; a successful one runs the whole check
                    // again for the account that is then current.
                    if (login.error != AccountResult::Error::None) return;
                    CheckAgainLater();
                });
            });
            return;
        case 1100:  // AGE_LIMIT
            PlazoSdk::Current().GetAgeRange(&ComplianceVerification::OnAgeRange);
            return;
        case 1200:  // INVALID_CLIENT_OR_NETWORK_ERROR
            return;
        default:  // PERIOD_RESTRICT, DURATION_LIMIT and the rest
            engine::Log::Info("其他可选回调");
            return;
    }
}

// Age range 0 is refused at any hour, 8 and 16 depend on the play window, and -1 enters at once.
// Other values neither enter nor refuse.
void ComplianceVerification::OnAgeRange(int ageRange) {
    switch (ageRange) {
        case 0: Refuse("玩家年龄未满8周岁，无法进行游戏。"); return;
        case 8:
        case 16:
            if (InsidePlayWindow(Now())) {
                engine::Console::WriteLine("当前时间在20:00到21:00之间。");
                LoadGate::Enter("Plazo 年龄段 " + std::to_string(ageRange) + "，在可玩时段内");
            } else {
                engine::Console::WriteLine("当前时间不在20:00到21:00之间。");
                Refuse("玩家需要在20:00到21:00之间游玩");
            }
            return;
        case -1: LoadGate::Enter("Plazo 年龄段 -1"); return;
        default: return;
    }
}

void ComplianceVerification::Refuse(const std::string& message) {
    // Shut before anything else, so that a successful outcome arriving during the 3000 ms before
    // quitting cannot load the game.
    LoadGate::Shut();
    engine::Node* panel = Instance().prompt.get();
    if (!panel) {
        // The first scene is gone: nobody would see the panel.
        engine::Log::Warning("合规提示面板已不在，游戏退出：" + message);
        Quit();
        return;
    }
    engine::Node* label = panel->Find(kPromptText, engine::FindMode::IncludeHidden);
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // A missing label costs only the message: the panel is still shown and the quit is still
    // scheduled.
    if (text) {
        text->SetText(message);
    } else {
        engine::Log::Error(std::string("ComplianceVerification: the panel has no text ") + kPromptText + ".");
    }
    panel->SetActive(true);
    engine::Log::Info("合规校验未通过，游戏即将退出：" + message);
    // Long enough to read the message before the window closes.
    platform::Deferred::Run(kQuitDelayMs, [] { Quit(); });
}

void ComplianceVerification::SetLocalClock(LocalClock clock) { Clock() = std::move(clock); }

ComplianceVerification::LocalTime ComplianceVerification::Now() {
    if (Clock()) return Clock()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a buffer shared across
    // calls.
    localtime_r(&now, &local);
    return LocalTime{local.tm_hour, local.tm_min};
}

// Both ends count, to the minute: 20:00 to 20:59 and 21:00 are inside, 19:59 and 21:01 are
// outside. Seconds are not looked at, so 21:00:59 is still inside.
bool ComplianceVerification::InsidePlayWindow(LocalTime t) { return t.hour == 20 || (t.hour == 21 && t.minute == 0); }

// ---- Zento anti-addiction ------------------------------------------------

ComplianceVerification::ZentoSingleListener::ZentoSingleListener(UserLogin* login) : login_(login) {}

void ComplianceVerification::ZentoSingleListener::OnAnti(int code, const std::string& message) {
    (void)message;
    // Copied so that the posted task does not depend on this listener still existing when it runs.
    auto login = login_;
    engine::MainThread::Post([login, code] {
        // 100 enters the game and 2001 asks for a new login; other codes do nothing.
        if (code == 100) {
            LoadGate::Enter("Zento 防沉迷允许游戏");
        } else if (code == 2001) {
            // Resolved when the task runs, not when the answer came, because the login component
            // may have gone in between.
            if (UserLogin* l = login.get()) {
                l->DoLogin();
            } else {
                engine::Log::Warning("Zento 要求重新登录，但登录界面已不在");
            }
        }
    });
}

}  // namespace Assets::Script::User_Permissions

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::User_Permissions::ComplianceVerification, "ComplianceVerification")
