#pragma once
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/Physical.h"
#include "game/time/GameTimers.h"

class TimerManager;

// The hub's clock button: registers the "Timer" tick (one in-game hour per
// 300 ms), switches the player between work and rest, and runs or pauses
// every timer. Its day-part rule IsHours serves the phone clock too.
class GameTimer : public engine::Component {
public:
    using TimeSpan = std::chrono::seconds;

    static constexpr const char* kTimerName = game::time::kClockTimer;
    static constexpr int kTickMs = 300;
    // Told once when the clock reaches the last hour it can show.
    static constexpr const char* kClockAtEnd = "时钟已走到9999年12月31日23:00，时间不会再往前走了";

    engine::ComponentRef<engine::Text> Time_Text;
    std::vector<engine::ComponentRef<engine::Image>> images;  // [0] while running, [1] while paused

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("Time_Text", &GameTimer::Time_Text),
                               engine::json::Field("images", &GameTimer::images));
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The faces follow the timers, whoever started or stopped them.
    void Update() override;

    // The run/pause switch of the button: stops the timers when they run,
    // starts them otherwise.
    void OnClick();
    void StartTimer();
    void StopTimer();
    // Runs UpdateUIText at once on the main thread, else hands it there.
    void SafeUpdateUIText();
    void UpdateUIText();
    // One clock tick on the main thread: an hour on, then rest or work.
    void Tick();
    bool IsStartTimer() const { return isStartTimer; }

    // Window test; the end is excluded, and a window whose start lies after
    // its end runs over midnight.
    static bool IsTimeWithinRange(TimeSpan time, TimeSpan startTime, TimeSpan endTime);
    // The phone clock's day-part icon for a time of day "H:mm[:ss]":
    // HoursIcons[0] from 06:00 to before 11:59:59, [1] from 12:00 to before
    // 17:00, [2] otherwise. Throws std::invalid_argument for a text that is not
    // a time of day and std::out_of_range when the icon is not loaded.
    static engine::Sprite IsHours(const std::string& timer);
    // "H:mm[:ss]" as a time span; false when it does not read.
    static bool TryParseTimeOfDay(const std::string& text, TimeSpan& out);

private:
    void ShowFace(std::size_t shown, std::size_t hidden);
    void FollowTimers();

    TimerManager* gameTimer = nullptr;
    Physical physical;
    bool isStartTimer = false;  // what the faces show: the timers run
    bool facesDrawn_ = false;
    bool toldAtEnd_ = false;
};
