#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "game/rules/ButtonBindings.h"

class TimerManager;

// The production screen's abandon button: asks for confirmation with the game
// paused; confirming drops the comic in production, and its offers on the
// phone, and costs half the fans.
class AbandonPit : public engine::Component {
public:
    static constexpr const char* kPromptLabel = "提示文本";
    static constexpr const char* kConfirmButton = "确定";
    static constexpr const char* kCancelButton = "取消";
    static constexpr const char* kPromptText =
        "您真的要弃这本书吗？如果放弃了就能得要重新写了哦,并且会引起粉丝的不满哦。";

    engine::NodeRef Tooltip;
    std::vector<engine::NodeRef> comics;  // [0] no comic in production, [1] the production panel
    engine::NodeRef messageContent;       // holds the phone's offer rows
    TimerManager* timerManager;
    engine::ComponentRef<engine::Button> sure;
    engine::ComponentRef<engine::Button> cancel;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("Tooltip", &AbandonPit::Tooltip),
                               engine::json::Field("comics", &AbandonPit::comics),
                               engine::json::Field("messageContent", &AbandonPit::messageContent));
    }

    AbandonPit();
    void OnDestroy() override;

    void RenderTooltip();
    void Sure();
    void Cancel();

    // The fans left after abandoning: half of them go, rounded half to even.
    static int FansAfterAbandon(int fans);

private:
    void ClosePrompt();

    ButtonBindings bindings_;
};
