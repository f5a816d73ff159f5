#pragma once
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/RenderComicPanellization.h"
#include "game/shell/RenderMessage.h"
#include "game/shell/SlotLoader.h"

class TimerManager;

namespace Assets::Script::Save {

// The hub's slot loader: reads a slot as one whole, and only when every
// value checks out stops the running game's timers, installs the slot,
// restarts the comic's production and asks the screens to show what is
// there (the HUD, the audit, the sales chart and the reader feed hear the
// restore, the production panel draws the restored comic). A slot that does
// not read changes nothing and the player gets a toast naming it.
class LoadManger : public Rendering::SlotLoader {
public:
    static constexpr const char* kLoadFailed = "存档「{0}」无法读取，当前游戏保持不变";

    std::vector<engine::NodeRef> ComicPanel;  // [0] no comic in production, [1] the production panel
    // The HUD's stamina and clock, the investment panel and the sales chart,
    // as the layout names them; their own screens draw them after a restore.
    engine::ComponentRef<engine::Image> StaminaBar;
    engine::ComponentRef<engine::Text> StaminaValue;
    engine::ComponentRef<engine::Text> Timer;
    engine::NodeRef ComicKnowledgePointsInput;
    engine::ComponentRef<engine::BarChart> barChart;
    engine::ComponentRef<::RenderComicPanellization> RenderComicPanellization;
    engine::NodeRef AbandonPit;  // the production panel's abandon button
    engine::ComponentRef<Rendering::RenderMessage> Toasts;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = LoadManger;
        return std::make_tuple(Field("ComicPanel", &T::ComicPanel), Field("StaminaBar", &T::StaminaBar),
                               Field("StaminaValue", &T::StaminaValue), Field("Timer", &T::Timer),
                               Field("ComicKnowledgePointsInput", &T::ComicKnowledgePointsInput),
                               Field("barChart", &T::barChart),
                               Field("RenderComicPanellization", &T::RenderComicPanellization),
                               Field("AbandonPit", &T::AbandonPit), Field("Toasts", &T::Toasts));
    }

    LoadManger();

    std::optional<std::string> TakeLoadRequest() override;
    void LoadSubassembly(const std::string& dataPath) override;
    // Reads and installs the slot; false (toast shown, nothing changed) when it does not read.
    bool LoadSaveData(const std::string& dataPath);
    // Shows the restored comic (or none) and restarts its production.
    void LoadComicPanel();
    void ExecuteOnMainThread(std::function<void()> action);

    // The toast for a slot that does not read.
    static std::string LoadFailedText(const std::string& dataPath);
    // Shows a toast on the hub's list; logged only when there is none.
    void Toast(const std::string& message);

private:
    void StopRunningGame();

    TimerManager* timerManager;
};

}  // namespace Assets::Script::Save
