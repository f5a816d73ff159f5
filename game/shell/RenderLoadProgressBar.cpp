#include "game/shell/RenderLoadProgressBar.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Rendering {

void RenderLoadProgressBar::Start() {
    if (!game::shell::SceneParts::Check("RenderLoadProgressBar", {{"ProgressBar", static_cast<bool>(ProgressBar)},
                                                                  {"loadingText", static_cast<bool>(loadingText)}}))
        return;
    // A layout cannot name the image type (its key is the component's), so
    // the bar is made a filled image here.
    ProgressBar->type = engine::Image::Type::Filled;
    StartRoutine(UpdateProgressBar());
}

std::string RenderLoadProgressBar::LoadingText(float ratio) {
    return "正在加载中： " + engine::NumberText::F2(ratio * 100.0f) + "%";
}

void RenderLoadProgressBar::SimulateLoadingTask() const {
    engine::Log::Info("Loading record " + std::to_string(numberRecords + 1) + "/" + std::to_string(maxRecords));
}

engine::Routine RenderLoadProgressBar::UpdateProgressBar() {
    while (true) {
        // The parts may go with a scene switch between two steps.
        if (!ProgressBar || !loadingText) co_return;
        if (numberRecords >= maxRecords) {
            loadingText->SetText("加载完成");
            engine::SceneManager::Load("MainMenu");
            co_return;
        }
        SimulateLoadingTask();
        ++numberRecords;
        progressRatio = static_cast<float>(numberRecords) / static_cast<float>(maxRecords);
        ProgressBar->SetFillAmount(progressRatio);
        loadingText->SetText(LoadingText(progressRatio));
        co_await engine::Wait(kStepSeconds);
    }
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::RenderLoadProgressBar, "RenderLoadProgressBar")
