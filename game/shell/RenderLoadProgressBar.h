#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Script::Rendering {

// The loading screen's bar: 15 steps of half a second, then the main menu.
// It loads nothing itself; the table loader of the same scene does.
class RenderLoadProgressBar : public engine::Component {
public:
    static constexpr double kStepSeconds = 0.5;

    engine::ComponentRef<engine::Image> ProgressBar;
    engine::ComponentRef<engine::Text> loadingText;

    int numberRecords = 0;
    const int maxRecords = 15;  // fixed, not a scene setting
    float progressRatio = 0;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("ProgressBar", &RenderLoadProgressBar::ProgressBar),
                               engine::json::Field("loadingText", &RenderLoadProgressBar::loadingText));
    }

    void Start() override;

    static std::string LoadingText(float ratio);

private:
    engine::Routine UpdateProgressBar();
    void SimulateLoadingTask() const;
};

}  // namespace Assets::Script::Rendering
