#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Script {

// A loader a scene may place: loads targetSceneName with its activation held
// back until the load is 90 % done, showing progress on an optional bar and
// an optional label. Our scenes build in one step, so the load reports 90 %
// at once and activating it switches to the target scene (which replaces the
// scene that is active then).
class SceneLoader : public engine::Component {
public:
    // A load in flight, as the engine reports it.
    class LoadOperation {
    public:
        virtual ~LoadOperation() = default;
        virtual float progress() const = 0;  // 0..0.9 while held back, 1 when done
        virtual bool isDone() const = 0;
        bool allowSceneActivation = false;
    };

    std::string targetSceneName = "YourTargetSceneName";
    engine::ComponentRef<engine::Text> progressText;
    engine::ComponentRef<engine::Image> progressBar;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("targetSceneName", &SceneLoader::targetSceneName),
                               engine::json::Field("progressText", &SceneLoader::progressText),
                               engine::json::Field("progressBar", &SceneLoader::progressBar));
    }

    void Start() override;
    void Update() override;

    // Engine progress to shown progress: p / 0.9, held within 0..1.
    static float ShownProgress(float engineProgress);
    void UpdateProgress(float progress);

    // Tests hand in their own operation; by default Start makes one.
    void SetOperation(std::unique_ptr<LoadOperation> operation) { asyncLoad_ = std::move(operation); }
    const LoadOperation* operation() const { return asyncLoad_.get(); }

private:
    void LoadTargetScene();
    void OnSceneLoaded();

    std::unique_ptr<LoadOperation> asyncLoad_;
    bool finished_ = false;
};

}  // namespace Assets::Script
