#include "game/shell/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace Assets::Script {

namespace {
// Our layouts build within one frame: the load stands at 90 % until it is
// allowed to activate, and activating it is the switch to the scene.
class SceneSwitch : public SceneLoader::LoadOperation {
public:
    explicit SceneSwitch(std::string scene) : scene_(std::move(scene)) {}
    float progress() const override { return requested_ ? 1.0f : 0.9f; }
    bool isDone() const override {
        if (allowSceneActivation && !requested_) {
            engine::SceneManager::Load(scene_);
            requested_ = true;
        }
        return requested_;
    }

private:
    std::string scene_;
    mutable bool requested_ = false;
};
}  // namespace

float SceneLoader::ShownProgress(float engineProgress) {
    if (std::isnan(engineProgress)) return 0;
    return std::clamp(engineProgress / 0.9f, 0.0f, 1.0f);
}

void SceneLoader::UpdateProgress(float progress) {
    if (progressBar) progressBar->SetFillAmount(progress);
    if (progressText) progressText->SetText(std::to_string(engine::TruncateToInt(progress * 100.0f)) + "%");
}

void SceneLoader::Start() { LoadTargetScene(); }

void SceneLoader::LoadTargetScene() {
    if (!asyncLoad_) asyncLoad_ = std::make_unique<SceneSwitch>(targetSceneName);
    asyncLoad_->allowSceneActivation = false;
    UpdateProgress(0);
}

void SceneLoader::Update() {
    if (!asyncLoad_ || finished_) return;
    if (asyncLoad_->isDone()) {
        OnSceneLoaded();
        return;
    }
    const float progress = ShownProgress(asyncLoad_->progress());
    UpdateProgress(progress);
    if (progress >= 0.9f) asyncLoad_->allowSceneActivation = true;
}

void SceneLoader::OnSceneLoaded() {
    // The target replaces the active scene when it switches in; nothing is
    // left over to unload.
    finished_ = true;
}

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::SceneLoader, "SceneLoader")
