/*
 * Advances the in-game clock and keeps the hub's clock button in step with the timers. Start
 * registers Tick with TimerManager; each tick moves the clock text in World_Timer on by an hour,
 * sets the player to work or rest in GamerData, and redraws the label. Awake has to run first,
 * since it sets the timer manager pointer that Start and the button handlers use unchecked. The
 * time-of-day helpers serve both the tick and the choice of day-part icon.
 */
#include "game/shell/GameTimer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/ScreenButton.h"
#include "game/shell/ScreenToast.h"
#include "game/state/GamerData.h"
#include "game/state/ImageData.h"
#include "game/state/RestoreNotice.h"
#include "game/state/World_Timer.h"
#include "game/time/ChangesInTimer.h"
#include "game/time/TimerManager.h"

using namespace std::chrono_literals;
using Assets::Script::CharacterStatus;
using Assets::Script::RoleWorkStatus;

void GameTimer::Awake() {
    gameTimer = &TimerManager::Instance();
    // Redraws the label on a notice, because ticks, which otherwise refresh it, do not come while
    // the timers are stopped.
    game::state::RestoreNotice::Listen(LifeToken(), [this] { UpdateUIText(); });
}

void GameTimer::Start() {
    if (auto* button = node() ? game::shell::ScreenButton::Find(*node(), "GameTimer: the clock") : nullptr)
        button->AddListener([this] { OnClick(); });
    gameTimer->RegisterTimer(
        kTimerName, kTickMs, [this] { Tick(); }, LifeToken());
    FollowTimers();
}

void GameTimer::OnDestroy() {
    // The pointer is still null if the component goes away before Awake has run.
    if (gameTimer) gameTimer->UnregisterTimer(kTimerName);
}

void GameTimer::ShowFace(std::size_t shown, std::size_t hidden) {
    if (shown < images.size() && images[shown] && images[shown]->node()) images[shown]->node()->SetActive(true);
    if (hidden < images.size() && images[hidden] && images[hidden]->node()) images[hidden]->node()->SetActive(false);
}

void GameTimer::OnClick() {
    // Other screens start and stop every timer too; the press acts on the
    // state the timers are in, which is what the face shows.
    if (gameTimer->AllTimersStarted()) gameTimer->StopAllTimers();
    else gameTimer->StartAllTimers();
    // Redraws the faces at once instead of waiting for the next Update.
    FollowTimers();
}

void GameTimer::Update() { FollowTimers(); }

void GameTimer::FollowTimers() {
    const bool running = gameTimer->AllTimersStarted();
    // isStartTimer begins as false, so timers that are stopped on the first call would look
    // unchanged; facesDrawn_ forces that first drawing.
    if (running == isStartTimer && facesDrawn_) return;
    isStartTimer = running;
    facesDrawn_ = true;
    if (running) ShowFace(0, 1);
    else ShowFace(1, 0);
}

void GameTimer::StartTimer() { gameTimer->StartAllTimers(); }

void GameTimer::StopTimer() { gameTimer->StopAllTimers(); }

void GameTimer::SafeUpdateUIText() {
    engine::ExecuteOnMainThread([this] { UpdateUIText(); }, LifeToken());
}

void GameTimer::UpdateUIText() {
    const auto& timer = Assets::Script::World_Timer::Instance().Timer;
    if (!Time_Text) {
        engine::Log::Error("GameTimer: Time_Text is not set.");
        return;
    }
    if (timer) Time_Text->SetText(timer->Value());
}

void GameTimer::Tick() {
    auto& clock = Assets::Script::World_Timer::Instance().Timer;
    if (!clock) {
        engine::Log::Error("GameTimer: there is no clock text to advance.");
        return;
    }
    if (ChangesInTimer::IsLastHour(clock->Value())) {
        // Time stops at the last hour a clock text can hold; the game plays on.
        if (!toldAtEnd_) {
            toldAtEnd_ = true;
            engine::Log::Warning(std::string("GameTimer: the clock stays at ") + ChangesInTimer::kLastHour + ".");
            game::shell::ScreenToast::Show(kClockAtEnd);
        }
        return;
    }
    // Arms the notice again once the clock reads an earlier hour. While the clock stands at its
    // end, the flag keeps the message from coming back on every tick.
    toldAtEnd_ = false;
    std::string next;
    try {
        next = ChangesInTimer::IncrementDateByHours(clock->Value(), 1);
    } catch (const std::invalid_argument& e) {
        // A clock text that does not read (a damaged save) stops the clock, it changes nothing.
        engine::Log::Error(std::string("GameTimer: ") + e.what());
        return;
    }
    clock->Value(next);  // tells the "Timer" watchers first

    TimeSpan time{};
    // Reads the part after the last dash, so a text ending in "-23:00" gives "23:00". If that part
    // does not read, time stays 0, which is midnight and counts as rest in both windows below.
    TryParseTimeOfDay(next.substr(next.rfind('-') + 1), time);
    auto& player = Assets::Script::GamerData::Instance().Game;
    const bool assiduous = player.roleWorkStatus == RoleWorkStatus::Assiduous;
    const TimeSpan start = assiduous ? TimeSpan(6h) : TimeSpan(8h);
    // An end of 0h lies before the 6h start, so this window runs up to midnight: 23:00 is work and
    // 0:00 is rest. In the other window 22:00 is already rest, as the end is excluded.
    const TimeSpan end = assiduous ? TimeSpan(0h) : TimeSpan(22h);
    if (!IsTimeWithinRange(time, start, end)) {
        player.characterStatus = CharacterStatus::Rest;
        physical.PhysicalRecovery();
    } else if (player.Physical && player.Physical->Value() >= 10) {
        // Within working hours a player with less than 10 Physical keeps the present status, so
        // one who was resting goes on resting.
        player.characterStatus = CharacterStatus::Job;
    }
    SafeUpdateUIText();
}

bool GameTimer::IsTimeWithinRange(TimeSpan time, TimeSpan startTime, TimeSpan endTime) {
    // Equal start and end make an empty window.
    if (startTime <= endTime) return startTime <= time && time < endTime;
    // For a window from 22:00 to 6:00, 23:00 passes the first test and 3:00 the second, while 6:00
    // fails both.
    return time >= startTime || time < endTime;
}

bool GameTimer::TryParseTimeOfDay(const std::string& text, TimeSpan& out) {
    // Parts that are not given stay 0, so "8:05" becomes 8 hours and 5 minutes, or 29100 seconds.
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t pos = 0;
    while (count < 3) {
        int digits = 0;
        int value = 0;
        // Taking at most two digits keeps the value small and refuses longer numbers: "123:00"
        // stops at the 3, where a colon is expected.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 2) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return false;
        parts[count++] = value;
        if (pos == text.size()) break;
        if (text[pos] != ':') return false;
        ++pos;
    }
    // A single part such as "8" leaves the loop with a count of 1 and is refused here.
    if (pos != text.size() || count < 2) return false;
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
    // The result is written only on success, so the caller's value survives a failed read; Tick
    // counts on this for its zero.
    out = std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
    return true;
}

engine::Sprite GameTimer::IsHours(const std::string& timer) {
    TimeSpan time{};
    if (!TryParseTimeOfDay(timer, time)) throw std::invalid_argument("Not a time of day: " + timer);
    const auto& icons = ImageData::Instance().HoursIcons;
    if (IsTimeWithinRange(time, 6h, 11h + 59min + 59s)) return icons.at(0);
    if (IsTimeWithinRange(time, 12h, 17h)) return icons.at(1);
    // Takes in 17:00 itself, which the window above excludes, and the hours after midnight up to
    // 6:00.
    return icons.at(2);
}

ENGINE_REGISTER_COMPONENT(GameTimer)
ENGINE_BUTTON_METHOD(GameTimer, StartTimer);
ENGINE_BUTTON_METHOD(GameTimer, StopTimer);
